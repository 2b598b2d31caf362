#pragma once
// The game's side of the social platform: it initialises the platform's client (kept for the
// whole run of the app), activates the app and sends app events: "enter_game" when the game
// starts ("open_app_event" when the client was initialised already, "open_app_inapp_event" when
// this start initialised it) and "log_events" after every rewarded video with how it ended.
// It also offers the social operations a scene may bind to buttons (login, logout, sharing the
// game's link, inviting friends, the profile and friends queries); nothing else in the game
// calls them, and their answers are only logged or kept in the records below. The client is our
// local stand-in, which keeps the events and the player's account in the data folder.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/platform/social_platform.h"
#include "engine/scene/component.h"
#include "game/foundation/ads.h"

namespace game {

class Social_Reporter : public eng::Component {
public:
    struct Social_Event_Name {
        enum class EventName { VideoWatched = 0, EnterGame = 1 };
    };
    using EventName = Social_Event_Name::EventName;

    static constexpr const char* kEnterGame = "enter_game";
    static constexpr const char* kLogEvents = "log_events";
    static constexpr const char* kOpenApp = "open_app_event";
    static constexpr const char* kOpenAppInApp = "open_app_inapp_event";
    static constexpr const char* kEnterGameDescription = "Enter game events.";
    static constexpr const char* kVideoWatched = "video_watched_inapp_event";

    // The platform's answers, read by field name.
    struct Invite_Friends_Data {  // an invitation's result
        std::vector<std::string> to;  // the invited ids
        std::string request, callback_id;
        template <class V> void visit(V& v) {
            v("to", to);
            v("request", request);
            v("callback_id", callback_id);
        }
    };
    struct Profile_Id_Data {
        std::string id;
        template <class V> void visit(V& v) { v("id", id); }
    };
    struct Profile_Name_Data {
        std::string name, id;
        template <class V> void visit(V& v) {
            v("name", name);
            v("id", id);
        }
    };
    struct Profile_Picture_Data {
        struct Data {
            int height = 0;
            bool is_silhouette = false;
            std::string url;
            int width = 0;
            template <class V> void visit(V& v) {
                v("height", height);
                v("is_silhouette", is_silhouette);
                v("url", url);
                v("width", width);
            }
        };
        Data data;
        template <class V> void visit(V& v) { v("data", data); }
    };
    struct Friends_Data {
        struct Data {
            int uid = 0;
            template <class V> void visit(V& v) { v("uid", uid); }
        };
        std::vector<Data> data;
        template <class V> void visit(V& v) { v("data", data); }
    };
    using NoArg = eng::StaticEvent<>;
    using InviteTextCallback = std::function<void(bool isSuccess, const std::string& toIds)>;
    using InviteListCallback = std::function<void(bool isSuccess, const std::vector<std::string>& toIds)>;

    static constexpr const char* kReadPermissions[] = {"public_profile", "email"};
    static constexpr const char* kInviteMessage = "Please help me build piers!";
    static constexpr const char* kInviteTitle = "My park need assistance!";
    static constexpr int kInviteMaxRecipients = 5;
    static constexpr int kNewFriends = 5;
    static constexpr int kFriendUidMin = 100000000, kFriendUidEnd = 900000000;
    static constexpr const char* kPlaceholderFriendIds[] = {"100000001", "100000002"};
    static constexpr const char* kIdQuery = "/me?fields=id";
    static constexpr const char* kNameQuery = "/me?fields=name";
    static constexpr const char* kPictureQuery = "/me/picture?redirect=false";
    static constexpr const char* kFriendsQuery = "/me/?fields=friends{name,id,profile_pic}";

    static NoArg onLoginSuccess;

    std::function<void()> loginCallback;  // of the pending login, cleared once logged in
    Invite_Friends_Data inviteFriendsData;
    InviteTextCallback inviteTextCallback;
    InviteListCallback inviteListCallback;
    Profile_Id_Data profileIdData;
    Profile_Name_Data profileNameData;
    Profile_Picture_Data profilePictureData;
    Friends_Data friendsData;

    void OnCreate() override;

    void LogEvent(EventName eventName, const std::string& contentId, const std::string& description, bool isSuccess);
    // Every rewarded video's end, reported with its outcome.
    void Ads_onVideoOutcome(Ads::Video_Outcome outcome);
    static const char* DescriptionOf(Ads::Video_Outcome outcome);
    void InitCallback();
    void OnHideGame(bool isGameShown);

    // --- the offered social operations (social_reporter_account.cpp) ---
    // A login button: logs in unless the player is already.
    void SettingPanel_onLoginBtnTap();
    void Login(std::function<void()> callback);
    void LoginCallback(const eng::SocialPlatform::LoginResult& result);
    bool IsLogin();
    void Logout();
    void Share();
    void ShareCallback(const eng::SocialPlatform::Result& result);
    // Asks up to five friends to play; the answer comes with the invited ids as one text (joined
    // by commas) or as a list.
    void InviteFriends(InviteTextCallback callback);
    void InviteFriends(InviteListCallback callback);
    void InviteFriendsCallback(const eng::SocialPlatform::Result& result);
    // The queries answer into the records; the id comes back empty at once.
    std::string GetProfileId();
    void GetProfileName();
    void GetProfilePicture();
    // Five made-up friends with random uids (a sample for a friends list).
    const Friends_Data& GetNewFriendsList();
    // Queries the installed friends when logged in; answers two placeholder ids at once.
    std::vector<std::string> GetInstalledFriendsList();

private:
    eng::SocialPlatform& Client();
    void EnterGame(const char* contentId);
    // A profile query: logged, its error or answer logged, the answer read into record.
    template <class Record> void Query(const char* query, const char* label, Record Social_Reporter::*field);
    bool IsInviteAllowed();
    void SendInvite();

    eng::Random friendUids_;  // the made-up friends draw from their own stream
};

}  // namespace game
