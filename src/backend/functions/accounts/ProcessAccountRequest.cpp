#include "backend/functions/accounts/ProcessAccountRequest.h"

#include <fmt/core.h>

#include <functional>
#include <optional>
#include <string>

#include "backend/Handlers.h"
#include "backend/functions/platforms/GameServices.h"
#include "backend/store/Accounts.h"
#include "backend/store/SocialNetwork.h"
#include "engine/base/DateTime.h"
#include "engine/base/Digest.h"
#include "engine/base/Random.h"

namespace Backend {
namespace {

constexpr int kInstallationBytes = 16;
// The resources of the game data that an account entry counts.
constexpr int kCoinsId = 11001;
constexpr int kPromoCashId = 11003;
constexpr int kPaidCashId = 11004;
/// As long as a name that the game services give, which is all that a log-in names.
constexpr std::size_t kLongestName = 64;

/// Who the platform says the caller is: its id of him, and the name it shows him by, where it gives one.
struct Identity {
    std::string id;
    std::string name;
};

/// A platform that can vouch for a player, and how its word is checked.
struct Platform {
    /// As the links know it.
    std::string name;
    /// The methods' suffix.
    std::string suffix;
    /// The player as the platform that issued the call's token knows him, once it confirms the token. Refuses the call
    /// otherwise.
    std::function<Identity(Call&)> verify;
};

Identity SocialNetworkUser(Call& call) {
    const std::string userId = call.Text("facebookId");
    const std::optional<std::string> owner =
        SocialNetwork::UserOfToken(call.store, call.Text("accessToken"), call.Now());
    Require(owner == userId, Errors::kNotAllowed, "The social network did not give that token to that user");
    return {.id = userId};
}

/// The name is the one the game services know him by, not whatever the call says.
Identity GameServicesUser(Call& call) {
    const std::string playerId = call.Text("googleId");
    const std::optional<GameServicesPlayer> owner = RedeemGameServicesCode(call.store, call.Text("accessToken"));
    Require(owner && owner->id == playerId, Errors::kNotAllowed,
            "The game services did not give that code to that player");
    return {.id = playerId, .name = owner->name};
}

/// No stand-in of theirs runs on this platform, so nothing they sign can be checked.
Identity Unchecked(Call&) {
    throw Refusal(Errors::kNotAllowed, "That platform cannot vouch for anyone here");
}

/// The session token names him when the game is logged in; otherwise his installation does.
std::optional<Player> CallerOf(Call& call) {
    if (call.player) {
        return call.player;
    }
    if (call.installationId.empty()) {
        return std::nullopt;
    }
    return Player::FindByInstallation(call.store, call.installationId);
}

Player RequireCaller(Call& call) {
    const std::optional<Player> caller = CallerOf(call);
    if (!caller) {
        throw Refusal(Errors::kMissingUser, "The caller has no account");
    }
    return *caller;
}

/// What the server keeps of a log-in, read before anything else of the call: never the token or the code, and only a
/// name and a date that it can use, which the account then shows beside the platform's id where the game reads one.
JsonValue ReadAuth(const Call& call, const Platform& platform) {
    JsonValue auth = JsonValue::Object({{"platform", platform.name}});
    if (const std::optional<std::string> name = call.OptionalText("name"); name && !name->empty()) {
        Require(name->size() <= kLongestName, Errors::kBadParameter,
                fmt::format("\"name\" is {} bytes at most", kLongestName));
        auth.Set("name", *name);
    }
    if (const std::optional<std::string> expiration = call.OptionalText("expirationDate")) {
        const std::optional<DateTime> date =
            expiration->size() <= kLongestName ? DateTime::ParseXml(*expiration) : std::nullopt;
        Require(date.has_value(), Errors::kBadParameter, "\"expirationDate\" is no date");
        auth.Set("expirationDate", date->ToXml());
    }
    return auth;
}

/// The name that the platform vouches for goes before the one that the call gives.
JsonValue StoredAuth(JsonValue auth, const Identity& identity) {
    if (!identity.name.empty()) {
        auth.Set("name", identity.name);
    }
    return auth;
}

/// The count that the player's newest checkpoint holds of one of his resources.
int CountOf(const JsonValue& record, int resourceId) {
    int count = 0;
    const JsonValue* items = record.Find("items");
    if (!items || !items->IsArray()) {
        return 0;
    }
    for (const JsonValue& item : items->Items()) {
        if (item["id"].AsInt() != resourceId || !item["components"].IsArray()) {
            continue;
        }
        for (const JsonValue& component : item["components"].Items()) {
            count += component["count"].AsInt();
        }
    }
    return count;
}

/// The first and last name of the player's own figure, as his public record shows it.
void AddNames(JsonValue& answer, const JsonValue& info) {
    const JsonValue& components = info["gameActor"]["components"];
    if (!components.IsArray()) {
        return;
    }
    for (const JsonValue& component : components.Items()) {
        for (const char* field : {"firstName", "lastName"}) {
            if (component[field].IsString() && !answer.Has(field)) {
                answer.Set(field, component[field]);
            }
        }
    }
}

/// What the log-in menus show of the account that an identity leads to: who plays it, how far, and when last. A
/// public record that carries a field gives it; the game's own record names the figure and counts the resources.
JsonValue OtherAccount(const Player& owner) {
    JsonValue answer = JsonValue::Object({{"other", true}, {"userId", owner.Id()}});
    const JsonValue info = owner.PublicInfo();
    for (const char* field : {"firstName", "lastName", "level", "coins", "cash", "updateTime"}) {
        if (info.Has(field)) {
            answer.Set(field, info[field]);
        }
    }
    AddNames(answer, info);
    const JsonValue record = owner.Record();
    if (!answer.Has("coins")) {
        answer.Set("coins", CountOf(record, kCoinsId));
    }
    if (!answer.Has("cash")) {
        answer.Set("cash", CountOf(record, kPromoCashId) + CountOf(record, kPaidCashId));
    }
    const std::vector<JsonValue> batches = owner.Journal();
    if (!answer.Has("updateTime") && !batches.empty() && batches.back()["sendTime"].IsNumber()) {
        answer.Set("updateTime", DateTime::FromEpochMilliseconds(batches.back()["sendTime"].AsInt64()).ToXml());
    }
    return answer;
}

JsonValue FindLinkedAccount(Call& call, const Platform& platform) {
    const Identity identity = platform.verify(call);
    const std::string& platformId = identity.id;
    const std::optional<PlatformLink> link = PlatformLinks::Find(call.store, platform.name, platformId);
    const std::optional<Player> caller = CallerOf(call);
    // The town's own login, signed in again: the name that the platform now knows him by follows into his record, so
    // that a rename on the platform does not leave the old one standing beside the town.
    if (link && caller && link->userId == caller->Id() && !identity.name.empty() &&
        link->auth["name"].AsString() != identity.name) {
        PlatformLinks::StoreAuth(call.store, platform.name, platformId, StoredAuth(link->auth, identity));
    }
    const std::optional<Player> owner =
        link && (!caller || link->userId != caller->Id()) ? Player::Find(call.store, link->userId) : std::nullopt;
    return owner ? OtherAccount(*owner) : JsonValue::Object({{"other", false}});
}

JsonValue LinkAccount(Call& call, const Platform& platform) {
    const JsonValue auth = ReadAuth(call, platform);
    const Identity identity = platform.verify(call);
    const Player caller = RequireCaller(call);
    const std::optional<PlatformLink> link = PlatformLinks::Find(call.store, platform.name, identity.id);
    Require(!link || link->userId == caller.Id(), Errors::kNotAllowed, "That identity belongs to another account");
    PlatformLinks::Link(call.store, {platform.name, identity.id, caller.Id(), StoredAuth(auth, identity)});
    return JsonValue::Object();
}

/// Logs in to the account that the identity is linked to, or to a new one linked to it, on a new installation.
JsonValue CreateUser(Call& call, const Platform& platform) {
    const JsonValue auth = ReadAuth(call, platform);
    const Identity identity = platform.verify(call);
    const std::string platformId = identity.id;
    const std::string installationId = ToHex(Random::SecureBytes(kInstallationBytes));
    std::optional<Player> player;
    if (const std::optional<PlatformLink> link = PlatformLinks::Find(call.store, platform.name, platformId)) {
        player = Player::Find(call.store, link->userId);
    }
    if (!player) {
        if (!call.newPlayer) {
            throw Refusal(Errors::kUnavailable, "There is no record to start a player from", kPlatformService);
        }
        player = Player::Create(call.store, installationId, *call.newPlayer);
        PlatformLinks::Link(call.store, {platform.name, platformId, player->Id(), StoredAuth(auth, identity)});
    }
    player->MoveToInstallation(installationId);
    return JsonValue::Object({{"sessionToken", player->IssueToken()},
                              {"userId", player->Id()},
                              {"installationId", installationId},
                              {"analyticsId", player->Id()}});
}

/// Only an account that nothing else could bring back is retired, and never the one the identity leads to.
JsonValue DisableAccount(Call& call, const Platform& platform) {
    const std::string platformId = platform.verify(call).id;
    Player caller = RequireCaller(call);
    const std::optional<PlatformLink> link = PlatformLinks::Find(call.store, platform.name, platformId);
    Require(!link || link->userId != caller.Id(), Errors::kNotAllowed, "That is the account the identity leads to");
    Require(PlatformLinks::AllOfPlayer(call.store, caller.Id()).empty(), Errors::kNotAllowed,
            "A linked account is never retired");
    caller.Retire();
    return JsonValue::Object();
}

JsonValue StoreAccountAuth(Call& call, const Platform& platform) {
    const JsonValue auth = ReadAuth(call, platform);
    const Identity identity = platform.verify(call);
    PlatformLinks::StoreAuth(call.store, platform.name, identity.id, StoredAuth(auth, identity));
    return JsonValue::Object();
}

}  // namespace

void RegisterAccountFunctions() {
    const std::string function = "ProcessAccountRequest";
    const Platform platforms[] = {{"facebook", "Facebook", SocialNetworkUser},
                                  {"google", "Google", GameServicesUser},
                                  {"gameCenter", "GameCenter", Unchecked},
                                  {"appleSignIn", "AppleSignIn", Unchecked}};
    for (const Platform& platform : platforms) {
        const auto with = [platform](JsonValue (*handle)(Call&, const Platform&)) {
            return [platform, handle](Call& call) { return handle(call, platform); };
        };
        AddFunction(function, "Find" + platform.suffix + "LinkedAccount", Access::Anyone, with(FindLinkedAccount));
        AddFunction(function, "LinkAccount" + platform.suffix, Access::Anyone, with(LinkAccount));
        AddFunction(function, "Create" + platform.suffix + "User", Access::LogIn, with(CreateUser));
        AddFunction(function, "DisableAccount" + platform.suffix, Access::Anyone, with(DisableAccount));
        AddFunction(function, "StoreAccountAuth" + platform.suffix, Access::Anyone, with(StoreAccountAuth));
    }
}

}  // namespace Backend
