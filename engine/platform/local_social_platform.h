#pragma once
// Our stand-in for the social platform's client: nothing leaves the machine. Init succeeds at once
// and calls back; the platform never hides the game. Each app event is one JSON line appended to
// a file of the data folder:
//   {"event":"enter_game","parameters":{"fb_content_id":"...",...},"version":"0.1.0"}
// with the app's version last.
//
// The player's account is a record in the data folder (kAccountFile): a login answers at once,
// granting the permissions asked, and the record keeps the player logged in across runs. The
// profile queries answer from the record as the service's graph would ("/me?fields=id",
// "/me?fields=name", "/me/picture?redirect=false", the friends query); any other query, or any
// query while logged out, answers with an error. A shared link gets a post id; a friends request
// goes to nobody (the stand-in knows no friends).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/json_lines_file.h"
#include "engine/platform/social_platform.h"

namespace eng {

class LocalSocialPlatform : public SocialPlatform {
public:
    static constexpr const char* kAccountFile = "/social_account.json";
    static constexpr const char* kLocalPlayerId = "local-player";
    static constexpr const char* kLocalPlayerName = "Local Player";

    // The account record: logged in or not, and the profile the queries answer with.
    struct Account {
        bool isLoggedIn = false;
        std::string id, name;
        std::vector<std::string> permissions;
        int shares = 0;  // numbers the post ids
        template <class V> void visit(V& v) {
            v("isLoggedIn", isLoggedIn);
            v("id", id);
            v("name", name);
            v("permissions", permissions);
            v("shares", shares);
        }
    };

    LocalSocialPlatform(std::string fileName, std::int64_t maxFileBytes, std::string version);

    void Init(InitCallback onInit, HideCallback onHide) override;
    bool IsInitialized() const override { return initialized_; }
    void ActivateApp() override { ++activations_; }
    void LogAppEvent(const std::string& name, const Parameters& parameters) override;

    void LogIn(const std::vector<std::string>& readPermissions, LoginCallback onDone) override;
    bool IsLoggedIn() const override;
    void LogOut() override;
    void ShareLink(const std::string& url, const std::string& title, const std::string& description,
                   ResultCallback onDone) override;
    void AppRequest(const std::string& message, const std::string& title, int maxRecipients,
                    ResultCallback onDone) override;
    void GraphGet(const std::string& query, ResultCallback onDone) override;

    const JsonLinesFile& file() const { return file_; }
    int activations() const { return activations_; }
    // The account as the data folder holds it (a missing or damaged record: logged out).
    Account ReadAccount() const;

private:
    void WriteAccount(const Account& account);

    JsonLinesFile file_;
    std::string version_;
    bool initialized_ = false;
    int activations_ = 0;
};

}  // namespace eng
