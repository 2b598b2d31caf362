#include "engine/platform/local_social_platform.h"

namespace eng {

LocalSocialPlatform::LocalSocialPlatform(std::string fileName, std::int64_t maxFileBytes, std::string version)
    : file_(std::move(fileName), maxFileBytes), version_(std::move(version)) {}

void LocalSocialPlatform::Init(InitCallback onInit, HideCallback) {
    initialized_ = true;
    if (onInit) onInit();
}

void LocalSocialPlatform::LogAppEvent(const std::string& name, const Parameters& parameters) {
    Json params = Json::object();
    for (const auto& [key, value] : parameters) params[key] = value;
    Json line = Json::object();
    line["event"] = name;
    line["parameters"] = std::move(params);
    line["version"] = version_;
    file_.Append(line);
}

}  // namespace eng
