#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "backend/Handlers.h"
#include "backend/Server.h"
#include "backend/store/Accounts.h"
#include "backend/store/Clubs.h"
#include "backend/store/Player.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "tests/support/OpenClub.h"
#include "tools/fuzz/ServerCalls.h"

namespace {

using namespace Backend;

/// Where the town's record begins: after the parameters' line.
constexpr char kRecordStart = '\n';
constexpr const char* kFindLinkedAccount = "FindFacebookLinkedAccount";

/// Each command of a batch laid over one that names the friend, as the help that a player gives names whom it is for.
JsonValue AboutTheFriend(JsonValue parameters, const std::string& friendId) {
    if (!parameters["batch"].IsArray()) {
        return parameters;
    }
    JsonValue batch = JsonValue::Array();
    for (const JsonValue& given : parameters["batch"].Items()) {
        JsonValue command = JsonValue::Object({{"otherUserId", friendId}});
        for (const JsonMember& member : given.Members()) {
            command.Set(member.key, member.value);
        }
        batch.Add(given.IsObject() ? command : given);
    }
    parameters.Set("batch", batch);
    return parameters;
}

}  // namespace

SERVER_CALLS_FUZZ_HOOKS(1, ServerCalls::FreezeWhileTheEventsRun())

/// Any function of the server, with any parameters, from a player whose checkpoint holds any town, about a friend of
/// his club whose town is the same: the functions that read a town, such as the events' standings, a friend's help
/// slots, the club event's points or the account that an identity leads to, meet whatever a game may have sent. Each
/// call gets an answer, none fails, none changes the friend's record, and the caller can still log in afterwards,
/// unless he gave his account up. The first byte picks the function; up to the first line's end come its parameters,
/// laid over those that get a call past the session's checks, each command of a batch laid over one about the friend,
/// and after it comes the town.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::pair<std::string, std::string>> functions = Backend::AllFunctions();
    if (size == 0 || functions.empty()) {
        return 0;
    }
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t lineEnd = std::min(rest.find(kRecordStart), rest.size());
    const std::string recordText(rest.substr(std::min(lineEnd + 1, rest.size())));
    const std::optional<JsonValue> record = JsonValue::TryParse(recordText);
    if (!record || !record->IsObject()) {
        return 0;
    }
    const auto& [name, method] = functions[data[0] % functions.size()];
    static ServerCalls::SharedServer shared;
    Server& server = shared.Next();
    const std::string run = shared.Run();
    const std::string installation = "device" + run;
    std::string token;
    std::string friendId;
    JsonValue friendBefore;
    JsonValue parameters;
    server.WithStore([&](Store& store) {
        Player player = Player::Create(store, installation, {recordText, JsonValue::Object()});
        token = player.IssueToken();
        Player friendOfHis = Player::Create(store, "friend" + run, {recordText, JsonValue::Object()});
        friendId = friendOfHis.Id();
        // The identity that the caller names leads to the friend's account, whose town the answer then describes.
        const JsonValue identity =
            method == kFindLinkedAccount ? ServerCalls::SocialNetworkIdentity(store, run) : JsonValue::Object();
        if (identity.Has("facebookId")) {
            PlatformLinks::Link(store, {"facebook", identity["facebookId"].AsString(), friendId, JsonValue::Object()});
        }
        friendOfHis = *Player::Find(store, friendId);
        friendBefore = ServerCalls::Untouchable(friendOfHis);
        const std::int64_t now = Clock::UtcNow().EpochMilliseconds();
        const std::string clubId = *Clubs::Create(store, "Pals " + run, OpenClubSettings(), friendId, now);
        Clubs::AddMember(store, clubId, player.Id(), ClubRanks::kMember, now);
        parameters = JsonValue::Object({{"sessionId", player.SessionId()},
                                        {"requestId", 1},
                                        {"otherUserId", friendId},
                                        {"friendId", friendId},
                                        {"userIds", JsonValue::Array({friendId})},
                                        {"guildId", clubId}});
        for (const JsonMember& member : identity.Members()) {
            parameters.Set(member.key, member.value);
        }
    });
    const JsonValue call = AboutTheFriend(ServerCalls::LayOver(parameters, rest.substr(0, lineEnd), method), friendId);
    const JsonValue answer = ServerCalls::Call(server, installation, token, name, call.ToString());
    JsonValue friendAfter;
    server.WithStore([&](Store& store) {
        Player friendOfHis = *Player::Find(store, friendId);
        friendAfter = ServerCalls::Untouchable(friendOfHis);
    });
    const JsonValue logIn = ServerCalls::LogIn(server, installation, token);
    if (!answer.IsObject() || friendAfter != friendBefore || !ServerCalls::LoggedIn(logIn, method, answer) ||
        Log::FailureCount() > 0) {
        std::abort();
    }
    return 0;
}
