/*
 * Answers the social calls locally and at once: each callback runs before its method returns. App
 * events go to a JSON lines file, while the account lives in its own record, which is read afresh
 * for each call and written back after a change, so no copy in memory can go stale. Queries and
 * requests check the login in that record and put either an error or a JSON text in the result.
 */
#include "engine/platform/local_social_platform.h"

#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/json.h"

namespace eng {
namespace {

constexpr const char* kNotLoggedIn = "Not logged in";

}  // namespace

LocalSocialPlatform::LocalSocialPlatform(std::string fileName, std::int64_t maxFileBytes, std::string version)
    : file_(std::move(fileName), maxFileBytes), version_(std::move(version)) {}

void LocalSocialPlatform::Init(InitCallback onInit, HideCallback) {
    // Set before the callback, so onInit already sees the platform as initialized.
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
    // A few a session: each written at once.
    if (file_.Append(line)) file_.Flush();
}

LocalSocialPlatform::Account LocalSocialPlatform::ReadAccount() const {
    Account account;
    const std::optional<std::string> text = Files::Current().ReadText(kAccountFile);
    // A missing file skips the parse and gives the default account, which is logged out. A damaged
    // one gives a fresh Account, so nothing read before the failure is kept.
    if (text && !json::ReadOverwrite(*text, account)) {
        Log::Warning(std::string("Social >> ") + kAccountFile + " is damaged; logged out");
        return Account{};
    }
    return account;
}

void LocalSocialPlatform::WriteAccount(const Account& account) {
    // A failed write is only logged; callers get no sign of it.
    if (!Files::Current().WriteText(kAccountFile, json::Dump(json::ToJson(account))))
        Log::Warning(std::string("Social >> could not write ") + kAccountFile);
}

void LocalSocialPlatform::LogIn(const std::vector<std::string>& readPermissions, LoginCallback onDone) {
    Account account = ReadAccount();
    account.isLoggedIn = true;
    // Id and name are filled in only when empty, so those of an earlier record survive a new
    // login, as does the share count. Permissions are replaced, not merged.
    if (account.id.empty()) account.id = kLocalPlayerId;
    if (account.name.empty()) account.name = kLocalPlayerName;
    account.permissions = readPermissions;
    WriteAccount(account);
    if (onDone) onDone({true, readPermissions});
}

bool LocalSocialPlatform::IsLoggedIn() const { return ReadAccount().isLoggedIn; }

void LocalSocialPlatform::LogOut() {
    Account account = ReadAccount();
    // Only the flag changes: the profile and share count stay, so post ids go on counting after
    // the next login.
    account.isLoggedIn = false;
    WriteAccount(account);
}

void LocalSocialPlatform::ShareLink(const std::string& url, const std::string&, const std::string&,
                                    ResultCallback onDone) {
    Result result;
    if (url.empty()) {
        result.error = "No link to share";
    } else {
        Account account = ReadAccount();
        // Counted and saved before the id is built, so numbers start at 1 and continue across
        // runs: the first share of the default player gives "local-player_1".
        ++account.shares;
        WriteAccount(account);
        result.rawResult = account.id + "_" + std::to_string(account.shares);
    }
    if (onDone) onDone(result);
}

void LocalSocialPlatform::AppRequest(const std::string&, const std::string&, int, ResultCallback onDone) {
    Result result;
    if (!IsLoggedIn()) {
        result.error = kNotLoggedIn;
    } else {
        Json answer = Json::object();
        answer["request"] = "local-request";
        // An empty list of recipients: the request succeeds but reaches nobody.
        answer["to"] = Json::array();
        result.rawResult = json::Dump(answer);
    }
    if (onDone) onDone(result);
}

void LocalSocialPlatform::GraphGet(const std::string& query, ResultCallback onDone) {
    Result result;
    const Account account = ReadAccount();
    Json answer = Json::object();
    if (!account.isLoggedIn) {
        result.error = kNotLoggedIn;
    } else if (query == "/me?fields=id") {
        // Queries are compared as whole strings, so order and punctuation count: the friends query
        // is known only with the slash before its "?".
        answer["id"] = account.id;
    } else if (query == "/me?fields=name") {
        answer["name"] = account.name;
        answer["id"] = account.id;
    } else if (query == "/me/picture?redirect=false") {
        answer["data"] = Json{{"height", 50}, {"is_silhouette", true}, {"url", ""}, {"width", 50}};
    } else if (query == "/me/?fields=friends{name,id,profile_pic}") {
        answer["friends"] = Json{{"data", Json::array()}};
        answer["id"] = account.id;
    } else {
        result.error = "Unknown query: " + query;
    }
    // An error leaves rawResult untouched, so a result carries either an error or an answer.
    if (result.error.empty()) result.rawResult = json::Dump(answer);
    if (onDone) onDone(result);
}

}  // namespace eng
