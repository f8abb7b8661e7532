/*
 * Plays the social network by posting operations to the game's server, and keeps the session and
 * this phone's users in one JSON file. Log-ins, graph queries, app events and app requests all go
 * through Ask, which adds the session's token and answers later. A log-in with a session goes
 * straight to FinishLogIn; without one, a sheet first asks who it is. Log-ins and app requests
 * share one sheet handle, so opening a sheet closes the former. Changes to the session or the
 * users are saved as they are made.
 */
#include "sdk/socialnetwork/PretendSocialNetwork.h"

#include <algorithm>
#include <utility>

#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/base/PerRun.h"
#include "engine/base/Settings.h"
#include "engine/net/Http.h"
#include "sdk/device/PretendSheet.h"

namespace {

constexpr const char* kServiceName = "SocialNetworkName";

Files::Path SessionFile() {
    return Files::DataFolder() / "social-network.json";
}

const char* MethodName(SocialNetworkHttpMethod method) {
    switch (method) {
        case SocialNetworkHttpMethod::Get:
            return "GET";
        case SocialNetworkHttpMethod::Post:
            return "POST";
        case SocialNetworkHttpMethod::Delete:
            return "DELETE";
    }
    // The switch covers the whole enumeration, so this serves only a value cast from outside it.
    return "GET";
}

// Reads both the session file and the server's log-in answer, so the two must keep the same keys.
// Without a token and a user id that are strings there is no session.
std::optional<SocialNetworkAccessToken> ReadToken(const JsonValue& record) {
    if (!record["access_token"].IsString() || !record["user_id"].IsString()) {
        return std::nullopt;
    }
    SocialNetworkAccessToken token{.userId = record["user_id"].AsString(),
                                   .token = record["access_token"].AsString(),
                                   .expiresAt = record["expiration_timestamp"].AsInt64()};
    for (const JsonValue& permission : record["permissions"].Items()) {
        token.permissions.push_back(permission.AsString());
    }
    return token;
}

std::vector<PretendSocialNetwork::Identity> ReadIdentities(const JsonValue& list) {
    std::vector<PretendSocialNetwork::Identity> identities;
    for (const JsonValue& held : list.Items()) {
        // An entry without an id or a secret could not log in, so it is left out.
        if (held["userId"].IsString() && held["secret"].IsString()) {
            identities.push_back({.userId = held["userId"].AsString(),
                                  .name = held["name"].AsString(),
                                  .secret = held["secret"].AsString()});
        }
    }
    return identities;
}

JsonValue Names(const std::vector<std::string>& names) {
    JsonValue list = JsonValue::Array();
    for (const std::string& name : names) {
        list.Add(name);
    }
    return list;
}

}  // namespace

SocialNetworkSdk& SocialNetworkSdk::Current() {
    return PretendSocialNetwork::Instance();
}

PretendSocialNetwork& PretendSocialNetwork::Instance() {
    return PerRun<PretendSocialNetwork>();
}

PretendSocialNetwork::PretendSocialNetwork() {
    // A missing or malformed file becomes a null value, so the phone starts without a session.
    const JsonValue stored = JsonValue::TryParse(Files::Read(SessionFile()).value_or("")).value_or(JsonValue());
    session = ReadToken(stored);
    identities = ReadIdentities(stored["identities"]);
    // With this setting, log-ins and app requests that would open a sheet are answered as
    // cancelled.
    if (Settings::Get("socialnetwork.picker") == "cancel") {
        sheetMode = SheetMode::Cancel;
    }
}

std::string PretendSocialNetwork::GraphUrl() {
    return StandInServerOrigin() + "/graph/";
}

void PretendSocialNetwork::Ask(const std::string& operation, JsonValue body, Answer answer) {
    // Even a staged failure goes through Later, because callers rely on no answer coming within
    // the call that asks.
    if (failing.contains(operation)) {
        Later([answer = std::move(answer)] { answer({.text = std::nullopt, .error = "The network is unreachable"}); });
        return;
    }
    // The token is read at the time of asking, so a log-in or log-out that follows does not change
    // a request already built.
    body.Set("token", session ? session->token : "");
    HttpRequest request = HttpRequest::Post(GraphUrl() + operation, body.ToString());
    request.SetHeader("X-API-Key", Settings::Get("SERVER_API_KEY"));
    calls.Await(Http::Send(std::move(request)), [answer = std::move(answer)](const HttpCall& call) {
        SocialNetworkResult result;
        result.error = call.Error();
        // An empty body becomes none. A failed call can carry both an error and a text, so callers
        // judge success by the error.
        if (!call.Body().empty()) {
            result.text = call.Body();
        }
        answer(result);
    });
}

void PretendSocialNetwork::Init(const std::string& id, std::function<void()> done) {
    // The id is known at once, but IsInitialized stays false until the queued work has run.
    appId = id;
    Later([this, done = std::move(done)] {
        initialized = true;
        if (done) {
            done();
        }
    });
}

void PretendSocialNetwork::LogAppEvent(const std::string& name, const JsonValue& parameters) {
    // Noted before the request goes out, so the event is listed even if the request fails. Its
    // answer is ignored.
    sent.push_back("EVENT " + name);
    Ask("AppEvent", JsonValue::Object({{"name", name}, {"parameters", parameters}}), [](const SocialNetworkResult&) {});
}

void PretendSocialNetwork::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                    std::function<void(const SocialNetworkLoginResult&)> done) {
    // Read and publish permissions take the same way; the server sees just their names.
    LogIn(permissions, std::move(done));
}

void PretendSocialNetwork::LogInWithPublishPermissions(const std::vector<std::string>& permissions,
                                                       std::function<void(const SocialNetworkLoginResult&)> done) {
    LogIn(permissions, std::move(done));
}

void PretendSocialNetwork::LogIn(std::vector<std::string> permissions,
                                 std::function<void(const SocialNetworkLoginResult&)> done) {
    if (session) {
        // The player is asked only for what he has not granted yet, and grants it.
        FinishLogIn(session->userId, std::move(permissions), std::move(done));
    } else {
        AskWhoLogsIn(std::move(permissions), std::move(done));
    }
}

void PretendSocialNetwork::AskWhoLogsIn(std::vector<std::string> permissions,
                                        std::function<void(const SocialNetworkLoginResult&)> done) {
    // A cancelled log-in carries neither error nor token, so callers must look at the token, not
    // at the error alone.
    const auto cancelled = [done] { done({}); };
    if (sheetMode == SheetMode::Cancel) {
        Later(cancelled);
        return;
    }
    // Closed before its handle is overwritten, as nothing here could reach the old sheet
    // afterwards.
    if (openSheet) {
        openSheet->Close();
    }
    // The callback holds copies of the permissions and of done, since the parameters end with this
    // call and the player may answer much later.
    openSheet = PretendSheet::Show({.serviceTextId = kServiceName,
                                    .titleTextId = "SocialNetworkPickerTitle",
                                    .pickTextId = "SocialNetworkPick",
                                    .extraButtonTextId = "SocialNetworkNewUser",
                                    .emptyTextId = "SocialNetworkNoUsers"},
                                   [this, permissions, done, cancelled](const PretendSheetAnswer& answer) {
                                       switch (answer.kind) {
                                           case PretendSheetAnswer::Kind::Cancelled:
                                               Later(cancelled);
                                               break;
                                           case PretendSheetAnswer::Kind::Extra:
                                               // The button for a new user names no existing one;
                                               // the secret in the server's answer then makes him
                                               // one of this phone's users.
                                               FinishLogIn("", permissions, done);
                                               break;
                                           case PretendSheetAnswer::Kind::Picked:
                                               // Relies on a picked answer naming at least one row.
                                               // This sheet does not ask for many, so the first is
                                               // the user.
                                               FinishLogIn(answer.picked.front(), permissions, done);
                                               break;
                                           case PretendSheetAnswer::Kind::Gone:
                                               // A sheet that went away without an answer is asked
                                               // again, through Later so that the new one does not
                                               // open inside the old one's callback.
                                               Later([this, permissions, done] { AskWhoLogsIn(permissions, done); });
                                               break;
                                       }
                                   });
    // Only the users that this phone holds the secrets of: the network names nobody else.
    for (const Identity& identity : identities) {
        openSheet->AddRow(identity.name, identity.userId);
    }
    // Called even when no user was added, so that the sheet knows the list is complete.
    openSheet->RowsAreIn();
}

void PretendSocialNetwork::FinishLogIn(const std::string& userId, std::vector<std::string> permissions,
                                       std::function<void(const SocialNetworkLoginResult&)> done) {
    // Points into the list of users, so it is used up while the body is built and not captured
    // below: Hold may move the list before the answer comes.
    const Identity* held = HeldIdentity(userId);
    Ask("Login",
        JsonValue::Object(
            {{"userId", userId}, {"secret", held ? held->secret : ""}, {"permissions", Names(permissions)}}),
        [this, done](const SocialNetworkResult& result) {
            SocialNetworkLoginResult login{.result = result, .accessToken = std::nullopt};
            const JsonValue answer = JsonValue::TryParse(result.text.value_or("")).value_or(JsonValue());
            // A failed call may still bring a text, so a token is looked for only when there is no
            // error.
            if (result.error.empty()) {
                login.accessToken = ReadToken(answer);
            }
            if (login.accessToken) {
                // Reached only with a valid token, so a failed attempt to widen the permissions
                // leaves the present session as it was.
                session = login.accessToken;
                // A new user's secret comes this once.
                if (answer["secret"].IsString()) {
                    // Hold saves too, so the session has to be set before it, or that write would
                    // still contain the old one.
                    Hold({.userId = session->userId,
                          .name = answer["name"].AsString(),
                          .secret = answer["secret"].AsString()});
                }
                // Needed for a known user, for whom no secret comes and Hold does not run.
                Save();
            }
            // Runs last, so that the caller finds the new session already in place and written.
            done(login);
        });
}

// The pointer holds until the list of users changes, and is null for a user whom this phone does
// not hold.
const PretendSocialNetwork::Identity* PretendSocialNetwork::HeldIdentity(const std::string& userId) const {
    const auto found = std::ranges::find(identities, userId, &Identity::userId);
    return found == identities.end() ? nullptr : &*found;
}

void PretendSocialNetwork::Hold(const Identity& identity) {
    // Removing the old entry first keeps one entry per user and puts the latest at the end: with A
    // and B held, holding A again gives B, A.
    std::erase_if(identities, [&](const Identity& held) { return held.userId == identity.userId; });
    identities.push_back(identity);
    Save();
}

void PretendSocialNetwork::Save() const {
    // Kept as the phone keeps it, in a file that only its owner can read.
    JsonValue stored = JsonValue::Object();
    // After a log-out these keys are left out, and ReadToken then finds no session at the next
    // start.
    if (session) {
        stored.Set("user_id", session->userId);
        stored.Set("access_token", session->token);
        stored.Set("expiration_timestamp", session->expiresAt);
        stored.Set("permissions", Names(session->permissions));
    }
    JsonValue held = JsonValue::Array();
    for (const Identity& identity : identities) {
        held.Add(
            JsonValue::Object({{"userId", identity.userId}, {"name", identity.name}, {"secret", identity.secret}}));
    }
    stored.Set("identities", std::move(held));
    Files::Write(SessionFile(), stored.ToString());
}

void PretendSocialNetwork::LogOut() {
    // The phone still holds the users it may log in as.
    session.reset();
    // Without this write, the next start would read the old session back from the file.
    Save();
}

void PretendSocialNetwork::Graph(const std::string& query, SocialNetworkHttpMethod method,
                                 const std::map<std::string, std::string>& form,
                                 std::function<void(const SocialNetworkResult&)> done) {
    JsonValue fields = JsonValue::Object();
    for (const auto& [name, value] : form) {
        fields.Set(name, value);
    }
    sent.push_back(std::string(MethodName(method)) + " " + query);
    // Whatever the method, the request itself is a POST to the server's Call operation, and the
    // method travels as a field of the body.
    Ask("Call", JsonValue::Object({{"query", query}, {"method", MethodName(method)}, {"form", std::move(fields)}}),
        std::move(done));
}

void PretendSocialNetwork::Graph(const std::string& query, SocialNetworkHttpMethod method, const HttpForm& form,
                                 std::function<void(const SocialNetworkResult&)> done) {
    std::map<std::string, std::string> fields;
    for (const HttpForm::Field& field : form.Fields()) {
        // File contents can be any bytes, which JSON text cannot carry, so they go as Base64: the
        // bytes "Man" become "TWFu". If a name repeats, the last field wins.
        fields[field.name] = field.fileName.empty() ? field.value : ToBase64(field.value);
    }
    Graph(query, method, fields, std::move(done));
}

void PretendSocialNetwork::AppRequest(const std::string& message, std::optional<SocialNetworkRequestAction> /*action*/,
                                      const std::string& /*objectId*/,
                                      const std::optional<std::vector<std::string>>& to,
                                      const std::vector<std::string>& filters, const std::string& data,
                                      const std::string& title,
                                      std::function<void(const SocialNetworkRequestDialogResult&)> done) {
    // Serves both given and picked recipients. It copies what it needs, because a sheet may call
    // it after AppRequest has returned.
    const auto send = [this, message, data, title, done](const std::vector<std::string>& recipients) {
        Ask("AppRequest",
            JsonValue::Object({{"to", Names(recipients)}, {"message", message}, {"data", data}, {"title", title}}),
            [done](const SocialNetworkResult& result) {
                SocialNetworkRequestDialogResult dialog{.error = result.error};
                const JsonValue answer = JsonValue::TryParse(result.text.value_or("")).value_or(JsonValue());
                dialog.requestId = answer["request"].AsString();
                std::vector<std::string> sentTo;
                for (const JsonValue& recipient : answer["to"].Items()) {
                    sentTo.push_back(recipient.AsString());
                }
                dialog.to = sentTo;
                done(dialog);
            });
    };
    // Given recipients go out without a sheet, even in the cancel mode. An empty list counts as no
    // list and leads to the sheet.
    if (to && !to->empty()) {
        send(*to);
        return;
    }
    if (sheetMode == SheetMode::Cancel) {
        Later([done] { done({.cancelled = true}); });
        return;
    }
    if (openSheet) {
        openSheet->Close();
    }
    openSheet = PretendSheet::Show({.serviceTextId = kServiceName,
                                    .titleTextId = "SocialNetworkRecipientsTitle",
                                    .pickTextId = "SocialNetworkChoose",
                                    .extraButtonTextId = "SocialNetworkSend",
                                    .picksMany = true,
                                    // Without a log-in the network has no friends to offer, and says why.
                                    .emptyTextId = session ? "SocialNetworkNoFriends" : "SocialNetworkNotLoggedIn"},
                                   [this, send, done](const PretendSheetAnswer& answer) {
                                       // Sending with nobody picked counts as cancelling, and so
                                       // does a sheet that went away; unlike the log-in, this one
                                       // is not asked again.
                                       if (answer.kind == PretendSheetAnswer::Kind::Picked && !answer.picked.empty()) {
                                           send(answer.picked);
                                       } else {
                                           Later([done] { done({.cancelled = true}); });
                                       }
                                   });
    // Nobody is logged in, so no friends are fetched; the list is declared complete at once and
    // the sheet stays to say why it is empty.
    if (!session) {
        openSheet->RowsAreIn();
        return;
    }
    std::string query = "/me/friends?fields=id,first_name,last_name,picture";
    for (const std::string& filter : filters) {
        // Other filters are dropped. With "app_users" the query ends in
        // "picture&filter=app_users".
        if (filter == "app_users" || filter == "app_non_users") {
            query += "&filter=" + filter;
        }
    }
    // Naming the map type chooses the overload for plain fields over the one for HttpForm.
    Graph(query, SocialNetworkHttpMethod::Get, std::map<std::string, std::string>(),
          [this](const SocialNetworkResult& result) {
              const JsonValue answer = JsonValue::TryParse(result.text.value_or("")).value_or(JsonValue());
              // The friends arrive later, and the sheet may be gone by then.
              if (!openSheet) {
                  return;
              }
              for (const JsonValue& user : answer["data"].Items()) {
                  openSheet->AddRow(user["name"].AsString(), user["id"].AsString());
              }
              // Also reached after a failed query, which adds no rows, so that the sheet does not
              // wait for more.
              openSheet->RowsAreIn();
          });
}
