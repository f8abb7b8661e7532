#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/Handlers.h"
#include "backend/Server.h"
#include "backend/store/ChatHistory.h"
#include "backend/store/Clubs.h"
#include "backend/store/MarketSales.h"
#include "backend/store/Player.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "tests/support/OpenClub.h"
#include "tools/fuzz/ServerCalls.h"

namespace {

using namespace Backend;

/// The caller and those around him: two mates of his club and the leader of another.
struct Town {
    std::string caller;
    std::string mate;
    std::string junior;
    std::string rival;
    std::string clubId;
    std::string rivalClubId;
};

/// What the caller may never change of the others, whatever he calls: their records but for the messages that reach
/// them, their sales, the rival club's channel, and the rank and place of whoever is not below him.
struct Untouchable {
    std::map<std::string, JsonValue> records;
    std::map<std::string, std::size_t> sales;
    std::vector<std::string> rivalChannel;
    std::map<std::string, ClubMember> notBelow;
    std::map<std::string, ClubMember> below;
    int callerRank = 0;
};

constexpr int kRanks[] = {ClubRanks::kMember, ClubRanks::kManager, ClubRanks::kLeader};

std::string Make(Store& store, const std::string& installation) {
    Player player = Player::Create(store, installation, {"{}", JsonValue::Object()});
    return player.Id();
}

Town Settle(Store& store, int callerRank, const std::string& run) {
    Town town{.caller = Make(store, "device" + run),
              .mate = Make(store, "mate" + run),
              .junior = Make(store, "junior" + run),
              .rival = Make(store, "rival" + run)};
    const JsonValue body = OpenClubSettings();
    const std::int64_t now = Clock::UtcNow().EpochMilliseconds();
    const std::string founder = callerRank == ClubRanks::kLeader ? town.caller : town.mate;
    town.clubId = *Clubs::Create(store, "Pals " + run, body, founder, now);
    if (callerRank != ClubRanks::kLeader) {
        Clubs::AddMember(store, town.clubId, town.caller, callerRank, now);
    } else {
        Clubs::AddMember(store, town.clubId, town.mate, ClubRanks::kManager, now);
    }
    Clubs::AddMember(store, town.clubId, town.junior, ClubRanks::kMember, now);
    town.rivalClubId = *Clubs::Create(store, "Rivals " + run, body, town.rival, now);
    for (const std::string& seller : {town.mate, town.rival}) {
        const JsonValue sale = JsonValue::Object(
            {{"id", 1}, {"itemId", 30001}, {"count", 2}, {"price", 10}, {"slotId", 0}, {"startTime", now}});
        MarketSales::Add(store, seller, 0, sale, now);
    }
    ChatHistory::Post(store, ChatHistory::ClubChannel(town.clubId), town.mate,
                      JsonValue::Object({{"message", JsonValue::Object({{"text", "hello"}})}}), now);
    ChatHistory::Post(store, ChatHistory::ClubChannel(town.rivalClubId), town.rival,
                      JsonValue::Object({{"message", JsonValue::Object({{"text", "ours"}})}}), now);
    return town;
}

Untouchable Take(Store& store, const Town& town, int callerRank) {
    Untouchable kept{.callerRank = callerRank};
    for (const std::string& other : {town.mate, town.junior, town.rival}) {
        JsonValue record = Player::Find(store, other)->Record();
        record.Remove("messages");
        kept.records[other] = std::move(record);
        kept.sales[other] = MarketSales::OfSeller(store, other).size();
        if (const std::optional<ClubMember> membership = Clubs::MembershipOf(store, other)) {
            (membership->clubId == town.clubId && membership->rank < callerRank ? kept.below : kept.notBelow)[other] =
                *membership;
        }
    }
    for (const ChatPost& post : ChatHistory::Last(store, ChatHistory::ClubChannel(town.rivalClubId), 50)) {
        kept.rivalChannel.push_back(post.body.ToString());
    }
    return kept;
}

bool Same(const ClubMember& a, const std::optional<ClubMember>& b) {
    return b && a.clubId == b->clubId && a.rank == b->rank;
}

/// Whether the call kept to what the caller may do.
bool KeptTo(Store& store, const Town& town, const Untouchable& before) {
    const Untouchable after = Take(store, town, before.callerRank);
    if (after.records != before.records || after.sales != before.sales || after.rivalChannel != before.rivalChannel) {
        return false;
    }
    for (const auto& [userId, membership] : before.notBelow) {
        if (!Same(membership, Clubs::MembershipOf(store, userId))) {
            return false;
        }
    }
    for (const auto& [userId, membership] : before.below) {
        const std::optional<ClubMember> now = Clubs::MembershipOf(store, userId);
        // Whoever was below him may go, or rise as far as his rank: a leader who hands his club over makes another.
        if (now && (now->clubId != town.clubId || now->rank > before.callerRank)) {
            return false;
        }
    }
    // A club with members has one leader.
    for (const std::string& clubId : {town.clubId, town.rivalClubId}) {
        const std::vector<ClubMember> members = Clubs::Members(store, clubId);
        const auto leaders = std::count_if(members.begin(), members.end(),
                                           [](const ClubMember& m) { return m.rank == ClubRanks::kLeader; });
        if (!members.empty() && leaders != 1) {
            return false;
        }
    }
    return true;
}

}  // namespace

SERVER_CALLS_FUZZ_HOOKS(3, ServerCalls::FreezeWhileTheEventsRun())

/// Any function of the server, with any parameters, from a member, a manager or the leader of a club, beside a mate
/// above or beside him, a junior member and the leader of another club, each with a sale on his stall and a post on his
/// club's channel: each call gets an answer, none fails, and none takes more than the caller's rank allows. The first
/// byte picks the function, the second the caller's rank, the third whom the call is about, and the rest are its
/// parameters, laid over those that get a call past the session's checks.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::pair<std::string, std::string>> functions = Backend::AllFunctions();
    if (size < 3 || functions.empty()) {
        return 0;
    }
    const int callerRank = kRanks[data[1] % std::size(kRanks)];
    static ServerCalls::SharedServer shared;
    Server& server = shared.Next();
    const std::string run = shared.Run();
    Town town;
    std::string token;
    Untouchable before;
    JsonValue parameters;
    server.WithStore([&](Store& store) {
        town = Settle(store, callerRank, run);
        Player caller = *Player::Find(store, town.caller);
        token = caller.IssueToken();
        before = Take(store, town, callerRank);
        const std::string others[] = {town.mate, town.junior, town.rival};
        const std::string& other = others[data[2] % std::size(others)];
        parameters = JsonValue::Object({{"sessionId", caller.SessionId()},
                                        {"requestId", 1},
                                        {"otherUserId", other},
                                        {"userIds", JsonValue::Array({other})},
                                        {"guildId", data[2] % 2 == 0 ? town.clubId : town.rivalClubId},
                                        {"channel", ChatHistory::ClubChannel(town.rivalClubId)}});
    });
    const auto& [name, method] = functions[data[0] % functions.size()];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 3), size - 3);
    const std::string installation = "device" + run;
    const JsonValue answer = ServerCalls::Call(server, installation, token, name,
                                               ServerCalls::LayOver(parameters, bytes, method).ToString());
    bool kept = false;
    server.WithStore([&](Store& store) { kept = KeptTo(store, town, before); });
    const JsonValue logIn = ServerCalls::LogIn(server, installation, token);
    if (!answer.IsObject() || !kept || !logIn.Has("result") || Log::FailureCount() > 0) {
        std::abort();
    }
    return 0;
}
