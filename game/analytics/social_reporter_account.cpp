// The social operations the reporter offers to the scenes' buttons: the player's login, sharing
// the game's link, inviting friends and the profile and friends queries. Their answers are only
// logged or kept in the reporter's records.
#include <iterator>

#include "engine/core/log.h"
#include "engine/platform/json.h"
#include "engine/scene/ref.h"
#include "game/analytics/report_settings.h"
#include "game/analytics/social_reporter.h"

namespace game {

using Result = eng::SocialPlatform::Result;

// One list of listeners shared by every reporter, as it is static: LoginCallback invokes it on
// each successful login, before that login's own callback.
Social_Reporter::NoArg Social_Reporter::onLoginSuccess;

void Social_Reporter::SettingPanel_onLoginBtnTap() {
    if (IsLogin()) {
        eng::Log::Info("Already login.");
        return;
    }
    Login(nullptr);
}

// Starts the platform's login and leaves the rest to LoginCallback. An empty callback, such as the
// settings button passes, does not clear one kept from an earlier call: that one still runs at the
// next successful login.
void Social_Reporter::Login(std::function<void()> callback) {
    eng::Log::Info("Social_Reporter >> Login");
    if (callback) loginCallback = std::move(callback);
    // The answer comes through a lambda that holds a Ref and tests it before use, so an answer
    // that finds the Ref empty is dropped. The other requests that touch the reporter do the same.
    Client().LogIn({std::begin(kReadPermissions), std::end(kReadPermissions)},
                   [self = eng::Ref<Social_Reporter>(this)](const eng::SocialPlatform::LoginResult& r) {
                       if (self) self->LoginCallback(r);
                   });
}

// A login that was not completed returns before anything is invoked and leaves loginCallback
// stored, so a later success still runs it.
void Social_Reporter::LoginCallback(const eng::SocialPlatform::LoginResult& result) {
    eng::Log::Info("Social_Reporter >> LoginCallback");
    if (!result.isLoggedIn) {
        eng::Log::Info("User cancelled login");
        return;
    }
    for (const std::string& permission : result.grantedPermissions) eng::Log::Info("Permission grant: " + permission);
    onLoginSuccess.Invoke();
    if (loginCallback) {
        // The callback is moved to a local and the field emptied before the call, so the callback
        // may itself call Login with a new one. Clearing the field afterwards would wipe that new
        // callback. The explicit nullptr is needed because a moved-from std::function is not
        // guaranteed to be empty.
        const std::function<void()> callback = std::move(loginCallback);
        loginCallback = nullptr;
        callback();
    }
}

bool Social_Reporter::IsLogin() { return Client().IsLoggedIn(); }

void Social_Reporter::Logout() {
    if (!IsLogin()) {
        eng::Log::Info("Already logout");
        return;
    }
    Client().LogOut();
}

void Social_Reporter::Share() {
    eng::Log::Info("Social_Reporter >> Share");
    Client().ShareLink(Report_Settings::Read().shareLink, "", "", [self = eng::Ref<Social_Reporter>(this)](const Result& r) {
        if (self) self->ShareCallback(r);
    });
}

void Social_Reporter::ShareCallback(const Result& result) {
    // A cancel wins over an error text when both are set. With neither, an empty raw answer still
    // counts as a success.
    if (result.cancelled || !result.error.empty()) {
        eng::Log::Info("ShareLink Error: " + (result.cancelled ? std::string("cancelled") : result.error));
    } else if (result.rawResult.empty()) {
        eng::Log::Info("ShareLink success!");
    } else {
        eng::Log::Info(result.rawResult);
    }
}

// Both InviteFriends overloads ask this before they store anything, so an invitation refused for
// want of a login leaves the stored callbacks as they were and never calls the one it was given.
bool Social_Reporter::IsInviteAllowed() {
    eng::Log::Info("Social_Reporter >> InviteFriends");
    if (IsLogin()) return true;
    eng::Log::Info("Social_Reporter >> InviteFriends >> Need login");
    return false;
}

void Social_Reporter::InviteFriends(InviteTextCallback callback) {
    if (!IsInviteAllowed()) return;
    inviteTextCallback = std::move(callback);
    // Only one form of callback may be set at a time. If the other were left from an earlier
    // invitation, InviteFriendsCallback would call it too.
    inviteListCallback = nullptr;
    SendInvite();
}

void Social_Reporter::InviteFriends(InviteListCallback callback) {
    if (!IsInviteAllowed()) return;
    inviteListCallback = std::move(callback);
    inviteTextCallback = nullptr;
    SendInvite();
}

void Social_Reporter::SendInvite() {
    Client().AppRequest(kInviteMessage, kInviteTitle, kInviteMaxRecipients,
                        [self = eng::Ref<Social_Reporter>(this)](const Result& r) {
                            if (self) self->InviteFriendsCallback(r);
                        });
}

// Neither callback runs after a wholly empty answer or an error, and inviteFriendsData then keeps
// its former content. A cancel does reach the caller, as false with no ids.
void Social_Reporter::InviteFriendsCallback(const Result& result) {
    if (result.rawResult.empty() && result.error.empty() && !result.cancelled) {
        eng::Log::Info("InviteFriendsCallback >> result.RawResult null.");
        return;
    }
    eng::Log::Info("Invite Result: " + result.rawResult);
    if (!result.error.empty()) {
        eng::Log::Info("Invite error: " + result.error);
        return;
    }
    // The raw text is searched as well as the flag, so an answer containing the word "cancelled"
    // counts as a cancel even when the flag is not set.
    const bool isSuccess = !result.cancelled && result.rawResult.find("cancelled") == std::string::npos;
    // Emptied before the outcome is looked at, so a cancel cannot hand the caller the ids of an
    // earlier invitation.
    inviteFriendsData = {};
    if (isSuccess) {
        eng::Log::Info("Invite success");
        if (!eng::json::ReadOverwrite(result.rawResult, inviteFriendsData))
            eng::Log::Warning("Social_Reporter >> the invitation's answer is not readable");
    } else {
        eng::Log::Info("Invite cancelled");
    }
    // The ids go to the caller only when somebody was invited.
    if (inviteFriendsData.to.empty() && isSuccess) return;
    if (inviteListCallback) inviteListCallback(isSuccess, inviteFriendsData.to);
    if (inviteTextCallback) {
        std::string ids;
        // The comma goes in front of each id once the text has content: "12" and "34" give
        // "12,34", with none at the end.
        for (const std::string& id : inviteFriendsData.to) ids += (ids.empty() ? "" : ",") + id;
        inviteTextCallback(isSuccess, ids);
    }
}

// Sends a graph query and reads its JSON answer into the record that field points to. The label is
// captured as a bare pointer, so it must outlive the request, as the string literals passed here
// do. A failed request keeps the previous record.
template <class Record>
void Social_Reporter::Query(const char* query, const char* label, Record Social_Reporter::*field) {
    Client().GraphGet(query, [self = eng::Ref<Social_Reporter>(this), label, field](const Result& r) {
        if (!self) return;
        // The member pointer is applied only here, after self was tested. A reference to the
        // record taken when the query was sent could dangle by now.
        Record& record = self.get()->*field;
        if (!r.error.empty()) {
            eng::Log::Info(std::string(label) + " >> Error: " + r.error);
            return;
        }
        eng::Log::Info(std::string(label) + " >> Result: " + r.rawResult);
        // Reset first, so a field this answer leaves out does not keep its value from an earlier
        // one.
        record = {};
        if (!eng::json::ReadOverwrite(r.rawResult, record))
            eng::Log::Warning(std::string(label) + " >> the answer is not readable");
    });
}

// The returned string never carries the id: the answer goes to profileIdData through Query.
std::string Social_Reporter::GetProfileId() {
    eng::Log::Info("Social_Reporter >> GetProfileId");
    Query(kIdQuery, "Get Profile ID", &Social_Reporter::profileIdData);
    return {};
}

void Social_Reporter::GetProfileName() {
    eng::Log::Info("Social_Reporter >> GetProfileName");
    Query(kNameQuery, "Get Profile Name", &Social_Reporter::profileNameData);
}

// The picture's description only: the game downloads nothing, so no picture is made from it.
void Social_Reporter::GetProfilePicture() {
    eng::Log::Info("Social_Reporter >> GetProfilePicture");
    Query(kPictureQuery, "Get Profile Picture", &Social_Reporter::profilePictureData);
}

// Refills friendsData on each call and returns a reference to it, so a list held from an earlier
// call changes with the next one; copy it to keep it. Nothing removes an id drawn twice.
const Social_Reporter::Friends_Data& Social_Reporter::GetNewFriendsList() {
    friendsData.data.clear();
    for (int i = 0; i < kNewFriends; ++i) friendsData.data.push_back({friendUids_.Range(kFriendUidMin, kFriendUidEnd)});
    return friendsData;
}

std::vector<std::string> Social_Reporter::GetInstalledFriendsList() {
    eng::Log::Info("Social_Reporter >> GetInstalledFriendsList");
    if (IsLogin()) {
        // This lambda touches no member, so unlike the others it needs no Ref to the reporter.
        Client().GraphGet(kFriendsQuery, [](const Result& r) {
            eng::Log::Info(r.error.empty() ? "Get GetInstalledFriendsList >> Result: " + r.rawResult
                                           : "Get GetInstalledFriendsList >> Error: " + r.error);
        });
    } else {
        eng::Log::Info("Social_Reporter >> GetInstalledFriendsList >> Need login");
    }
    return {std::begin(kPlaceholderFriendIds), std::end(kPlaceholderFriendIds)};
}

}  // namespace game
