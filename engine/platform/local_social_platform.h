#pragma once
// Our stand-in for the social platform's client: nothing leaves the machine. Init succeeds at once
// and calls back; the platform never hides the game. Each app event is one JSON line appended to
// a file of the data folder:
//   {"event":"enter_game","parameters":{"fb_content_id":"...",...},"version":"0.1.0"}
// with the app's version last.
#include <cstdint>
#include <string>

#include "engine/platform/json_lines_file.h"
#include "engine/platform/social_platform.h"

namespace eng {

class LocalSocialPlatform : public SocialPlatform {
public:
    LocalSocialPlatform(std::string fileName, std::int64_t maxFileBytes, std::string version);

    void Init(InitCallback onInit, HideCallback onHide) override;
    bool IsInitialized() const override { return initialized_; }
    void ActivateApp() override { ++activations_; }
    void LogAppEvent(const std::string& name, const Parameters& parameters) override;

    const JsonLinesFile& file() const { return file_; }
    int activations() const { return activations_; }

private:
    JsonLinesFile file_;
    std::string version_;
    bool initialized_ = false;
    int activations_ = 0;
};

}  // namespace eng
