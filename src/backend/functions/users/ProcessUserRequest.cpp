#include "backend/functions/users/ProcessUserRequest.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "backend/Handlers.h"
#include "backend/functions/guilds/ClubEvents.h"
#include "backend/functions/guilds/ClubGifts.h"
#include "backend/functions/journal/ProcessValidationBatch.h"
#include "backend/services/Downloads.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"

namespace Backend {
namespace {

constexpr int kRandomFriendCount = 5;
/// As many as a market asks for at once: far more friends than a game has.
constexpr std::size_t kMostNamedPlayers = 1000;
/// Far longer than any "1.52.3".
constexpr std::size_t kLongestVersion = 64;
/// The game stores no more than that many of its batches when it goes to the background.
constexpr int kMostPendingRequests = 10;

/// A first log-in may be sent twice, and must not make two players.
Player FindOrCreatePlayer(const Call& call) {
    if (call.installationId.empty()) {
        throw Refusal(Errors::kBadRequest, "The installation id is missing");
    }
    if (const std::optional<Player> known = Player::FindByInstallation(call.store, call.installationId)) {
        return *known;
    }
    if (!call.newPlayer) {
        throw Refusal(Errors::kUnavailable, "There is no record to start a player from", kPlatformService);
    }
    return Player::Create(call.store, call.installationId, *call.newPlayer);
}

/// A damaged one is passed over, since the game would bring it to every log-in, and so are one of too many commands and
/// those past the most that a game stores. So is one of another session: its player has moved on, or is somebody else.
void AcceptPendingRequests(Call& call) {
    const auto& pendingRequests = call.parameters["pendingRequests"].Items();
    const auto taken = pendingRequests | std::views::take(kMostPendingRequests);
    for (const JsonValue& pending : taken) {
        if (IsBatch(pending) && pending["sessionId"] == call.Caller().SessionId()) {
            AcceptBatch(call, pending);
        }
    }
}

JsonValue GetOrCreateItems(Call& call) {
    // Every friend bar that lists the player carries it.
    const std::string version = call.Text("clientVersion");
    Require(version.size() <= kLongestVersion, Errors::kBadParameter, "The game's version is no version");
    JsonValue answer = JsonValue::Object({{"balanceVersion", PublishedBalanceVersion(call.store)}, {"sandbox", false}});
    // A game that comes with its token keeps it, also when its player has logged in elsewhere since: it carries on
    // here, and the other session ends. Any other is known by its installation, and gets a new token.
    const bool isSessionGoingOn = call.player.has_value();
    if (!isSessionGoingOn) {
        call.player = FindOrCreatePlayer(call);
    }
    AcceptPendingRequests(call);

    Player& player = call.Caller();
    if (isSessionGoingOn) {
        player.StartSession(call.sessionToken);
    } else {
        answer.Set("sessionToken", player.IssueToken());
    }
    player.SetAccountField("gameVersion", version);
    player.TakeMessagesChanged();
    answer.Set("result", player.Record()).Set("sessionId", player.SessionId());
    return answer;
}

JsonValue GetPlayerItems(Call& call) {
    const std::optional<Player> other = Player::Find(call.store, call.Text("otherUserId"));
    if (!other) {
        throw Refusal(Errors::kMissingUser, "There is no such player");
    }
    // A visitor needs to see who has helped already, and nothing else of the mail.
    call.Verbatim("result", other->VisitorsView());
    return JsonValue::Object();
}

/// They stay the same for as long as the caller's session does.
std::vector<Player> RandomPlayers(Call& call, int amount) {
    RandomStream random(call.Caller().SessionSeed());
    return Player::Drawn(call.store, amount, call.Caller().Id(), random);
}

/// Those named by any list of ids in the call, each once: a list that names one player a thousand times would be
/// answered with his info a thousand times.
std::vector<Player> NamedPlayers(const Call& call) {
    constexpr std::pair<const char*, const char*> kIdLists[] = {{"userIds", "userId"},
                                                                {"guildIds", "userId"},
                                                                {"facebookIds", "facebookId"},
                                                                {"googleIds", "googleId"},
                                                                {"gameCenterIds", "gameCenterId"}};
    std::vector<std::pair<const char*, std::vector<std::string>>> lists;
    std::size_t named = 0;
    for (const auto& [parameter, field] : kIdLists) {
        named += lists.emplace_back(field, call.Texts(parameter)).second.size();
    }
    // Each is looked up by the server's one writer, which every other player waits for meanwhile.
    Require(named <= kMostNamedPlayers, Errors::kTooLarge, "Too many players at once");
    std::vector<Player> players;
    for (const auto& [field, ids] : lists) {
        for (const std::string& id : ids) {
            const std::optional<Player> player = Player::FindBy(call.store, field, id);
            if (player &&
                std::ranges::none_of(players, [&](const Player& named) { return named.Id() == player->Id(); })) {
                players.push_back(*player);
            }
        }
    }
    return players;
}

/// A friend bar asks for hundreds at once.
JsonValue FriendsAnswer(Call& call, const std::vector<Player>& players) {
    std::string friends = "[";
    for (const Player& player : players) {
        std::string info = player.PublicInfoText();
        ClubEvents::AddScoreToInfoText(call.store, player.Id(), info);
        ClubGifts::AddGiftToInfoText(call.store, player.Id(), call.Caller().Id(), info);
        // Appended as they are, and the answer moved on: for a friend bar of 500 it is over a megabyte.
        if (friends.size() > 1) {
            friends += ',';
        }
        friends += info;
    }
    friends += ']';
    call.Verbatim("friends", std::move(friends));
    return JsonValue::Object();
}

JsonValue GetRandomPlayersInfo(Call& call) {
    const int amount = call.Int("amount");
    Require(amount > 0, Errors::kBadParameter, "An ask for random players asks for one or more");
    Require(amount <= static_cast<int>(kMostNamedPlayers), Errors::kTooLarge, "Too many players at once");
    return FriendsAnswer(call, RandomPlayers(call, amount));
}

JsonValue GetNamedPlayersInfo(Call& call) {
    return FriendsAnswer(call, NamedPlayers(call));
}

JsonValue GetFriendCodePlayersInfo(Call& call) {
    const std::optional<Player> player = Player::FindBy(call.store, "friendCode", ToUpper(call.Text("friendCode")));
    return FriendsAnswer(call, player ? std::vector{*player} : std::vector<Player>());
}

JsonValue GetFriendBarInfo(Call& call) {
    std::vector<Player> players = NamedPlayers(call);
    JsonValue randomFriendIds = JsonValue::Array();
    for (const Player& player : RandomPlayers(call, kRandomFriendCount)) {
        randomFriendIds.Add(player.Id());
        if (call.parameters["refreshRandomFriends"].AsBool()) {
            players.push_back(player);
        }
    }
    JsonValue answer = FriendsAnswer(call, players);
    answer.Set("randomFriendIds", std::move(randomFriendIds));
    return answer;
}

}  // namespace

void RegisterUserFunctions() {
    const std::string function = "ProcessUserRequest";
    AddFunction(function, "GetOrCreateItems", Access::LogIn, GetOrCreateItems);
    AddFunction(function, "GetPlayerItems", Access::Player, GetPlayerItems);
    AddFunction(function, "GetRandomPlayersInfo", Access::Player, GetRandomPlayersInfo);
    AddFunction(function, "GetPlayersInfo", Access::Player, GetNamedPlayersInfo);
    AddFunction(function, "GetFriendsFinderInfo", Access::Player, GetNamedPlayersInfo);
    AddFunction(function, "GetFriendCodePlayersInfo", Access::Player, GetFriendCodePlayersInfo);
    AddFunction(function, "GetFriendBarInfo", Access::Player, GetFriendBarInfo);
}

}  // namespace Backend
