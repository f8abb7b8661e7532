/*
 * Plays the guild server in memory, answering requests at once from clubs that get random values
 * when first needed. Clubs sit in one shared map by id, next to the league override and the rank
 * for the next snapshot; playerGuildNode is the player's own club, or null. GetOrMakeGuild finds a
 * club or has MakeGuild invent and store it, and the request methods wrap the result in an answer
 * for their callback. CreateGuild and Join set the player's club, LeaveGuild clears it, and
 * GetPlayerGuildInfo reports it with the override's league.
 */
#include "game/debug/fakes/FakeGuildService.h"

#include <algorithm>

#include "engine/base/Json.h"
#include "engine/base/PerRun.h"
#include "engine/base/Random.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/GuildSettingsDescription.h"
#include "game/guilds/events/GuildEventDescriptions.h"
#include "game/guilds/events/GuildEventPrizeLootDescription.h"
#include "game/guilds/leagues/LeagueDescription.h"
#include "game/guilds/records/GuildNodes.h"
#include "game/guilds/records/GuildSummary.h"
#include "game/items/LocalPlayer.h"
#include "game/items/loot/LootDescription.h"
#include "game/items/loot/LootSubEntryDescription.h"
#include "game/items/loot/LootSubEntryMarkerDescription.h"
#include "game/server/records/GuildEventNodes.h"
#include "game/server/records/ResponseNodes.h"

namespace {

// The codes that Join puts on a refused answer, by which a caller can tell the refusals apart.
constexpr int USER_ALREADY_IN_GUILD = 505;
constexpr int GUILD_FULL = 508;
constexpr int USER_ALREADY_IN_ANOTHER_GUILD = 527;
// The highest values for Draw, which includes them: logos run from 0 to 19.
constexpr int kMostLogo = 19;
constexpr int kMostManagers = 4;
constexpr int kMostMemberNumber = 9999;
constexpr int kMostPoints = 99;
constexpr int kMostMedals = 4;
constexpr const char* kLeader = "1234";
constexpr const char* kDefaultName = "Fake Guild ";
constexpr const char* kDefaultDescription = "Fake Description";
constexpr const char* kApplicationGuildName = "Fake Application Guild";

// Reached through static accessors that return references, so the league and the rank can also be
// set from outside a request. A rank of 0 means that none is wanted.
struct FakeGuilds {
    OrderedMap<std::string, Ptr<GuildNode>> guilds;
    int overrideLeagueId = 0;
    int overrideLeagueExp = 0;
    int guildGroupSnapshotRank = 0;
};

FakeGuilds& State() {
    return PerRun<FakeGuilds>();
}

/// Both ends included.
int Draw(int lowest, int highest) {
    // Random::Range leaves its upper end out: Draw(0, 4) calls Range(0, 5) and can give 4.
    return Random::Range(lowest, highest + 1);
}

// Runs the callback before returning, on an answer that is a local of the calling method. A
// receiver that needs it later has to copy it.
template <class Callback, class Answer>
void Answer(Callback& callback, Answer& answer) {
    if (callback) {
        callback(answer);
    }
}

std::string LocalUserId() {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    return player ? player->userId : "";
}

LeagueDescription* RandomLeague() {
    const auto& leagues = LeagueDatabase::Instance().leagueDescriptions();
    // Tested first because an empty list has no index to draw.
    return leagues.empty() ? nullptr
                           : leagues[static_cast<std::size_t>(Random::Range(0, static_cast<int>(leagues.size())))];
}

// The limit is exclusive, hence the minus one: a limit of 5 would draw levels 1 to 4. The caller
// tests the result for null before using it.
LeagueDescription* RandomLowLeague() {
    return LeagueDatabase::Instance().GetLeagueDescription(
        Draw(1, FakeGuildService::MAX_EXCLUSIVE_LEAGUE_LEVEL_SEARCH_FILTER - 1));
}

// Picks a value strictly between the two thresholds: 100 and 200 give 101 to 199. If they leave no
// room, as 100 and 101 do, the max makes the range the single value 101 instead of a reversed one.
int ExpWithin(const LeagueDescription& league) {
    return Draw(league.demoteExpThreshold + 1, std::max(league.demoteExpThreshold + 1, league.promoteExpThreshold - 1));
}

// Null means that no league has this id, which is how ReportAKnownLeagueFor tells a usable id from
// an unset or outdated one.
LeagueDescription* KnownLeague(int leagueId) {
    for (LeagueDescription* league : LeagueDatabase::Instance().leagueDescriptions()) {
        if (league->id == leagueId) {
            return league;
        }
    }
    return nullptr;
}

LeagueDescription* LowestLeague() {
    LeagueDescription* lowest = nullptr;
    for (LeagueDescription* league : LeagueDatabase::Instance().leagueDescriptions()) {
        // The strict comparison keeps the first of several leagues on the same level. The result
        // is null only when there are no leagues.
        if (!lowest || league->level < lowest->level) {
            lowest = league;
        }
    }
    return lowest;
}

/// The server always names a league that the game data know for the player's club, so the one reported for it is
/// the club's own, or the lowest, until one is chosen.
void ReportAKnownLeagueFor(const GuildNode& guild) {
    // A known league already in force, from CreateGuild, an earlier join or a direct write, is
    // kept and not replaced by the new club's.
    if (KnownLeague(FakeGuildService::overrideLeagueId())) {
        return;
    }
    if (KnownLeague(guild.leagueId)) {
        // The id and the experience are set as a pair, since experience from another league could
        // lie outside this one's thresholds.
        FakeGuildService::overrideLeagueId() = guild.leagueId;
        FakeGuildService::overrideLeagueExp() = guild.leagueExp;
    } else if (const LeagueDescription* lowest = LowestLeague()) {
        FakeGuildService::overrideLeagueId() = lowest->id;
        FakeGuildService::overrideLeagueExp() = ExpWithin(*lowest);
    }
}

std::vector<Ptr<GuildMedalNode>> RandomMedals() {
    std::vector<Ptr<GuildMedalNode>> medals;
    for (const LeagueDescription* league : LeagueDatabase::Instance().leagueDescriptions()) {
        // A league gets a medal entry only if one of its guild loots holds a trophy. Loot entries
        // without a sub-entry group are passed over before the group is asked.
        const bool hasTrophy = std::ranges::any_of(league->guildLoots, [](const GuildEventPrizeLootDescription* loot) {
            return std::ranges::any_of(loot->entries, [](const LootEntryDescription* entry) {
                return entry->subEntryGroup &&
                       entry->subEntryGroup->GetEntry<LootSubEntryGuildTrophyDescription>() != nullptr;
            });
        });
        if (!hasTrophy) {
            continue;
        }
        const auto medal = Make<GuildMedalNode>();
        medal->leagueId = league->id;
        // Each count is drawn from 0 to 4 by itself, so an entry may hold no medals at all.
        medal->gold = Draw(0, kMostMedals);
        medal->silver = Draw(0, kMostMedals);
        medal->bronze = Draw(0, kMostMedals);
        medals.push_back(medal);
    }
    return medals;
}

std::string RandomNumberText() {
    return std::to_string(Draw(1, kMostMemberNumber));
}

}  // namespace

OrderedMap<std::string, Ptr<GuildNode>>& FakeGuildService::guilds() {
    return State().guilds;
}

int& FakeGuildService::overrideLeagueId() {
    return State().overrideLeagueId;
}

int& FakeGuildService::overrideLeagueExp() {
    return State().overrideLeagueExp;
}

int& FakeGuildService::guildGroupSnapshotRank() {
    return State().guildGroupSnapshotRank;
}

FakeGuildService::FakeGuildService()
    : guildSettings(DescriptionDatabase::FindDescription<GuildSettingsDescription>()) {}

// Falls back to a default when the game data have no guild settings, so the size checks still have
// a limit.
int FakeGuildService::MaxGuildSize() const {
    return guildSettings ? guildSettings->maxGuildSize : GuildSettingsDescription::MAX_GUILD_SIZE_DEFAULT;
}

// Starts at the number of clubs, which is free while ids were given in turn: "0" to "2" lead to
// "3". With "0" and "2" stored, the size 2 is taken and the answer is "3" as well. Nothing is
// reserved: the same id comes back until a club is stored under it.
std::string FakeGuildService::NextGuildId() const {
    for (int candidate = guilds().Size();; ++candidate) {
        if (!guilds().Contains(std::to_string(candidate))) {
            return std::to_string(candidate);
        }
    }
}

// Builds a new club even if the id is in use, and stores it in that place; GetOrMakeGuild is the
// way to keep an existing club. A playstyle that is not given is drawn, while a language that is
// not given leaves the node's own value.
GuildNode* FakeGuildService::MakeGuild(const std::string& id, const std::string& name, const std::string& description,
                                       std::optional<GuildPlayStyle> playStyle, std::optional<std::string> language) {
    constexpr GuildType kTypes[] = {GuildType::OPEN, GuildType::APPLY, GuildType::INVITE};
    constexpr GuildPlayStyle kStyles[] = {GuildPlayStyle::RELAXED, GuildPlayStyle::ACTIVE, GuildPlayStyle::COMPETITIVE};
    const auto guild = Make<GuildNode>();
    guild->id = id;
    guild->name = name;
    guild->description = description;
    guild->channel = id;
    guild->membershipType = std::string(EnumName(kTypes[Random::Range(0, 3)]));
    const GuildPlayStyle style = playStyle.value_or(kStyles[Random::Range(0, 3)]);
    guild->playstyle = std::string(EnumName(style));
    guild->leader = kLeader;
    guild->logo = Draw(0, kMostLogo);
    guild->logoBg = Draw(0, kMostLogo);
    const int managerCount = Draw(0, kMostManagers);
    for (int manager = 0; manager < managerCount; ++manager) {
        guild->managers.push_back(RandomNumberText());
    }
    // Where the limit allows, managers and members together stay two below it, so the player can
    // still join. With a limit of 30 and 4 managers at most 24 members are drawn, and Join admits
    // while there are fewer than 26. The max covers limits too small for the managers.
    const int memberCount = Draw(0, std::max(0, MaxGuildSize() - managerCount - 2));
    for (int member = 0; member < memberCount; ++member) {
        guild->members.push_back(RandomNumberText());
    }
    guild->points = Draw(0, kMostPoints);
    LocalPlayer* player = MainController::GetLocalPlayer();
    const bool isBeginner = player && player->LevelNumber() < MAX_PLAYER_LEVEL_SEARCH_FILTER;
    // A beginner is offered clubs of the low leagues, except competitive ones, which may be in any
    // league. Without a local player nobody counts as a beginner.
    const LeagueDescription* league =
        style != GuildPlayStyle::COMPETITIVE && isBeginner ? RandomLowLeague() : RandomLeague();
    if (league) {
        guild->leagueId = league->id;
        guild->leagueExp = ExpWithin(*league);
    }
    guild->guildMedals = RandomMedals();
    if (language) {
        guild->langId = *language;
    }
    guild->isNew = Random::Range(0, 2) == 1;
    guilds().Set(id, guild);
    return guild;
}

// An id goes before a name. Without an id, the first stored club of that name is returned, and
// failing that a new id is taken. Style and language shape a new club only: a stored one comes
// back unchanged.
GuildNode* FakeGuildService::GetOrMakeGuild(std::optional<std::string> id, std::optional<std::string> name,
                                            std::optional<GuildPlayStyle> playStyle,
                                            std::optional<std::string> language) {
    if (!id) {
        for (const auto& [key, guild] : guilds()) {
            if (name && guild->name == *name) {
                return guild;
            }
        }
        id = NextGuildId();
    }
    if (const Ptr<GuildNode>* stored = guilds().Find(*id)) {
        return *stored;
    }
    // The default texts end in the id, so id "7" gives "Fake Guild 7".
    return MakeGuild(*id, name.value_or(kDefaultName + *id), kDefaultDescription + *id, playStyle, std::move(language));
}

void FakeGuildService::CreateGuild(const GuildNode& guildNode, Callback<GuildResponseNode> callback) {
    // A copy, so that the id, leader and league set below do not alter the caller's node.
    const auto guild = Make<GuildNode>(guildNode);
    guild->leader = LocalUserId();
    guild->id = NextGuildId();
    guild->channel = FAKE_GUILD_ID;
    // Sorting a copy leaves the database's own order alone. The front is then a league of the
    // lowest level.
    std::vector<LeagueDescription*> leagues(LeagueDatabase::Instance().leagueDescriptions().begin(),
                                            LeagueDatabase::Instance().leagueDescriptions().end());
    std::ranges::stable_sort(leagues, {}, [](const LeagueDescription* league) { return league->level; });
    if (!leagues.empty()) {
        // The override has to name the club's league, because GetPlayerGuildInfo writes it over
        // the club's own at the next request.
        overrideLeagueId() = leagues.front()->id;
        guild->leagueId = leagues.front()->id;
        const auto medal = Make<GuildMedalNode>();
        medal->leagueId = leagues.front()->id;
        guild->guildMedals = {medal};
    }
    guilds().Set(*guild->id, guild);
    // The map and playerGuildNode share one node, so a change made through either shows in both.
    playerGuildNode = guild;
    GuildResponseNode answer;
    answer.guild = guild;
    Answer(callback, answer);
}

void FakeGuildService::GetPlayerGuildInfo(Callback<GuildResponseNode> callback) {
    GuildResponseNode answer;
    if (playerGuildNode) {
        // Written at each request, so a changed override shows without joining anew. It changes
        // the stored club, not a copy.
        playerGuildNode->leagueId = overrideLeagueId();
        playerGuildNode->leagueExp = overrideLeagueExp();
        answer.guild = playerGuildNode;
    } else {
        // Without a club the applications are sent instead. The lambda may fill the local answer
        // by reference because GetGuildApplications runs its callback before it returns; a delayed
        // callback would write to a dead variable.
        GetGuildApplications([&answer](GuildApplicationsResponseNode& applications) {
            answer.guildApplications = applications.guildApplications;
        });
    }
    Answer(callback, answer);
}

void FakeGuildService::GetGuildApplications(Callback<GuildApplicationsResponseNode> callback) {
    GuildApplicationsResponseNode answer;
    answer.guildApplications = {};
    for (int index = 0; index < GET_PLAYER_GUILD_APPLICATIONS_AMOUNT; ++index) {
        // Found by name, so the first call makes "Fake Application Guild0" and its successors, and
        // later calls get the same clubs again.
        const GuildNode* guild = GetOrMakeGuild(std::nullopt, kApplicationGuildName + std::to_string(index));
        const auto application = Make<GuildApplicationNode>();
        application->guildId = guild->id;
        application->userId = LocalUserId();
        answer.guildApplications.push_back(application);
    }
    Answer(callback, answer);
}

void FakeGuildService::GetStrangerGuildInfo(const std::string& /*otherUserId*/,
                                            Callback<GuildSummaryResponseNode> callback) {
    GuildSummaryResponseNode answer;
    // The stranger's club is made anew under the same id each time.
    answer.guild = MakeGuild(FAKE_GUILD_ID, "fake GetStrangerGuildInfo", "fake GetStrangerGuildInfo guild description",
                             std::nullopt, std::nullopt);
    Answer(callback, answer);
}

void FakeGuildService::EditGuild(const GuildNode& guildNode, Callback<GuildResponseNode> callback) {
    GuildResponseNode answer;
    if (playerGuildNode) {
        // Copied field by field, so that the id, leader, members and league stay whatever the
        // caller's node holds. Without a club the answer carries no guild.
        playerGuildNode->name = guildNode.name;
        playerGuildNode->description = guildNode.description;
        playerGuildNode->membershipType = guildNode.membershipType;
        playerGuildNode->playstyle = guildNode.playstyle;
        playerGuildNode->logo = guildNode.logo;
        playerGuildNode->logoBg = guildNode.logoBg;
        playerGuildNode->langId = guildNode.langId;
        answer.guild = playerGuildNode;
    }
    Answer(callback, answer);
}

void FakeGuildService::LeaveGuild(Callback<GuildResponseNode> callback) {
    // Only the pointer is cleared: the club stays in guilds(), and the league override stays in
    // force for the next club joined.
    playerGuildNode = nullptr;
    GuildResponseNode answer;
    Answer(callback, answer);
}

// Asks GuildManager, not playerGuildNode, whether the player is in a club. An unknown id makes a
// club first, even if the player is then refused.
void FakeGuildService::Join(const std::string& guildId, Callback<GuildResponseNode>& callback) {
    GuildNode* guild = GetOrMakeGuild(guildId);
    GuildResponseNode answer;
    const GuildManager* manager = GuildManager::Instance();
    const auto rejectWith = [&answer](int code) {
        answer.error = Make<ServerErrorNode>();
        answer.error->errorCode = code;
    };
    if (manager && manager->IsPlayerInGuild()) {
        // For a player in club "3", joining "3" gives 505 and joining "4" gives 527.
        rejectWith(manager->PlayerGuild()->guildId != guildId ? USER_ALREADY_IN_ANOTHER_GUILD : USER_ALREADY_IN_GUILD);
    } else if (static_cast<int>(guild->members.size()) < MaxGuildSize() - static_cast<int>(guild->managers.size())) {
        // Members and managers share the limit: at 30 with 4 managers, the 26th member gets in and
        // the 27th does not.
        guild->members.push_back(LocalUserId());
        playerGuildNode = guild;
        // Must come before the override is copied into the club. On a first join it carries the
        // club's own league over, if known, so the copy changes nothing; later the club takes the
        // league in force.
        ReportAKnownLeagueFor(*guild);
        guild->leagueId = overrideLeagueId();
        guild->leagueExp = overrideLeagueExp();
        answer.guild = guild;
    } else {
        rejectWith(GUILD_FULL);
    }
    Answer(callback, answer);
}

void FakeGuildService::JoinGuild(const std::string& guildId, Callback<GuildResponseNode> callback) {
    Join(guildId, callback);
}

void FakeGuildService::AcceptGuildInvite(const std::string& guildId, Callback<GuildResponseNode> callback) {
    Join(guildId, callback);
}

// Records no application: GetGuildApplications answers with its own clubs, whatever was applied
// for.
void FakeGuildService::ApplyToGuild(const std::string& /*guildId*/, Callback<ServerResponseNode> callback) {
    ServerResponseNode answer;
    Answer(callback, answer);
}

void FakeGuildService::GetGuildGroup(Callback<GuildGroupResponseNode> callback) {
    GuildGroupResponseNode answer;
    answer.guildGroupId = "FakeGuildGroupID-01";
    answer.guilds = {};
    for (int index = 0; index < GET_GUILD_GROUP_GUILDS_AMOUNT; ++index) {
        // A copy: the player's club id goes on the answer, never on a stored club.
        answer.guilds.push_back(Make<GuildSummaryNode>(*GetOrMakeGuild(std::to_string(index))));
    }
    if (playerGuildNode) {
        // The upper end is excluded, so the index fits the list filled above. Only the id changes;
        // the copy keeps its other values.
        answer.guilds[static_cast<std::size_t>(Random::Range(0, GET_GUILD_GROUP_GUILDS_AMOUNT))]->id =
            playerGuildNode->id;
    }
    Answer(callback, answer);
}

// Puts the answer together as JSON and has the response node parse it, so the keys set here must
// be the ones that node reads.
void FakeGuildService::GetGuildGroupSnapshot(int /*guildEventId*/, std::int64_t /*startTime*/,
                                             Callback<GuildGroupSnapshotResponseNode> callback) {
    constexpr int kMostGuildPoints = 99999;
    constexpr int kMostPlayerPoints = 999;
    constexpr int kMostOrders = 49;
    constexpr int kPlayerOrders = 100;
    std::vector<JsonValue> guildScores;
    for (int index = 0; index < GET_GUILD_GROUP_GUILDS_AMOUNT; ++index) {
        JsonValue score = JsonValue::Parse("{}");
        score.Set("id", JsonValue(std::to_string(index)));
        score.Set("name", JsonValue("Fake Random Guild" + std::to_string(index)));
        score.Set("points", JsonValue(Draw(0, kMostGuildPoints)));
        score.Set("logo", JsonValue(Draw(0, kMostLogo)));
        score.Set("logoBg", JsonValue(Draw(0, kMostLogo)));
        guildScores.push_back(std::move(score));
    }
    // Best score first, so that an index is a rank less one. The player's club is placed after
    // this, or the sort would move it.
    std::ranges::stable_sort(guildScores, std::greater<>(),
                             [](const JsonValue& score) { return score["points"].AsInt(); });
    JsonValue playerScores = JsonValue::Parse("[]");
    for (int index = 0; index < GET_GUILD_GROUP_PLAYERS_AMOUNT; ++index) {
        JsonValue score = JsonValue::Parse("{}");
        score.Set("id", JsonValue(std::to_string(index)));
        score.Set("points", JsonValue(Draw(0, kMostPlayerPoints)));
        score.Set("orders", JsonValue(Draw(0, kMostOrders)));
        playerScores.Add(std::move(score));
    }
    // Refers into playerScores, so its values must be set before that array is moved into the
    // answer.
    JsonValue& own =
        playerScores.EditItems()[static_cast<std::size_t>(Random::Range(0, GET_GUILD_GROUP_PLAYERS_AMOUNT))];
    own.Set("id", JsonValue(LocalUserId()));
    // Above the 49 that the others can draw, so the player has the highest order count, while the
    // points stay random.
    own.Set("orders", JsonValue(kPlayerOrders));
    // The exchange sets the rank back to 0, so it serves one snapshot. Rank 3 gives index 2, a
    // rank past the end gives the last index, and 0 or less gives a random one.
    const int rank = std::exchange(guildGroupSnapshotRank(), 0);
    const int place =
        rank >= 1 ? std::min(rank, GET_GUILD_GROUP_GUILDS_AMOUNT) - 1 : Random::Range(0, GET_GUILD_GROUP_GUILDS_AMOUNT);
    // Only the id is replaced. The points drawn for this place stay, so the list remains sorted.
    guildScores[static_cast<std::size_t>(place)].Set("id", JsonValue(FAKE_GUILD_ID));
    JsonValue answer = JsonValue::Parse("{}");
    JsonValue scores = JsonValue::Parse("[]");
    for (JsonValue& score : guildScores) {
        scores.Add(std::move(score));
    }
    answer.Set("guildScores", std::move(scores));
    answer.Set("playerScores", std::move(playerScores));
    answer.Set("guildId", JsonValue(FAKE_GUILD_ID));
    if (playerGuildNode) {
        // With a club, the league is the one GetPlayerGuildInfo reports, so the two answers agree.
        // Without one a random league is used, and if there are no leagues both keys are left out.
        answer.Set("leagueId", JsonValue(overrideLeagueId()));
        answer.Set("startingLeagueExp", JsonValue(overrideLeagueExp()));
    } else if (const LeagueDescription* league = RandomLeague()) {
        answer.Set("leagueId", JsonValue(league->id));
        answer.Set("startingLeagueExp", JsonValue(ExpWithin(*league)));
    }
    const Ptr<GuildGroupSnapshotResponseNode> snapshot =
        Utils::JsonNode::Create<GuildGroupSnapshotResponseNode>(answer.ToString());
    if (callback) {
        callback(*snapshot);
    }
}

void FakeGuildService::GetRandomGuilds(const std::string& langId, Callback<GuildsResponseNode> callback) {
    GuildsResponseNode answer;
    answer.guilds = {};
    for (int index = 0; index < GET_FAKE_RESULT_GUILDS_AMOUNT; ++index) {
        // The language reaches only clubs made by this call. Clubs "0", "1" and so on that exist
        // already keep theirs, so repeated calls return the same clubs.
        answer.guilds.emplace_back(GetOrMakeGuild(std::to_string(index), std::nullopt, std::nullopt, langId));
    }
    Answer(callback, answer);
}

// Takes matching stored clubs first and invents the missing ones with the wanted style and
// language. Those are stored too, so the same search can find them next time.
void FakeGuildService::FindGuilds(std::optional<GuildPlayStyle> playStyle, const std::string& langId,
                                  Callback<GuildsResponseNode>& callback) {
    GuildsResponseNode answer;
    answer.guilds = {};
    for (const auto& [key, guild] : guilds()) {
        if (static_cast<int>(answer.guilds.size()) >= GET_FAKE_RESULT_GUILDS_AMOUNT) {
            break;
        }
        // No wanted style matches any club. The node keeps its style as text, so the enum is
        // compared by its name.
        const bool sameStyle = !playStyle || guild->playstyle == std::string(EnumName(*playStyle));
        if (guild->langId == langId && sameStyle) {
            answer.guilds.emplace_back(guild);
        }
    }
    // Kept apart from the loop above because MakeGuild adds to the map that loop walks. The id is
    // asked for anew each round, as the club just stored has taken the last one.
    while (static_cast<int>(answer.guilds.size()) < GET_FAKE_RESULT_GUILDS_AMOUNT) {
        const std::string id = NextGuildId();
        answer.guilds.emplace_back(MakeGuild(id, kDefaultName + id, kDefaultDescription + id, playStyle, langId));
    }
    Answer(callback, answer);
}

void FakeGuildService::SearchForGuilds(const std::string& /*searchText*/, const std::string& langId,
                                       Callback<GuildsResponseNode> callback) {
    // The search text does not narrow the result; only the language does.
    FindGuilds(std::nullopt, langId, callback);
}

void FakeGuildService::FindGuildsByPlaystyle(GuildPlayStyle playStyle, const std::string& langId,
                                             Callback<GuildsResponseNode> callback) {
    FindGuilds(playStyle, langId, callback);
}

// Shared by the five requests on members, applications and ranks. It answers with the club under
// FAKE_GUILD_ID, made if needed, and not with playerGuildNode; no member list or rank is changed.
void FakeGuildService::AnswerFixedGuild(Callback<GuildResponseNode>& callback) {
    GuildResponseNode answer;
    answer.guild = GetOrMakeGuild(FAKE_GUILD_ID);
    Answer(callback, answer);
}

void FakeGuildService::AcceptApplication(const std::string& /*otherUserId*/, Callback<GuildResponseNode> callback) {
    AnswerFixedGuild(callback);
}

void FakeGuildService::DeclineApplication(const std::string& /*otherUserId*/, Callback<GuildResponseNode> callback) {
    AnswerFixedGuild(callback);
}

void FakeGuildService::KickMember(const std::string& /*otherUserId*/, Callback<GuildResponseNode> callback) {
    AnswerFixedGuild(callback);
}

void FakeGuildService::ChangeMembershipRank(const std::string& /*otherUserId*/, GuildMembershipRankType /*newRank*/,
                                            Callback<GuildResponseNode> callback) {
    AnswerFixedGuild(callback);
}

void FakeGuildService::ChangeOwnRank(GuildMembershipRankType /*newRank*/, Callback<GuildResponseNode> callback) {
    AnswerFixedGuild(callback);
}

void FakeGuildService::GetHallOfFame(Callback<HallOfFameResponseNode> callback) {
    HallOfFameResponseNode answer;
    answer.entries = {};
    for (int index = 0; index < GET_HALL_OF_FAME_ENTRIES_AMOUNT; ++index) {
        const auto entry = Make<TopGuildNode>();
        entry->name = "Fake Winner Club" + std::to_string(index);
        entry->logo = Draw(0, kMostLogo);
        entry->logoBg = Draw(0, kMostLogo);
        // Without events in the game data, eventId keeps its initial value. The test also keeps
        // Draw from a range that ends at -1.
        if (const auto events = DescriptionDatabase::FindDescriptions<GuildEventDescription>(); !events.empty()) {
            entry->eventId = events[static_cast<std::size_t>(Draw(0, static_cast<int>(events.size()) - 1))]->id;
        }
        answer.entries.push_back(entry);
    }
    Answer(callback, answer);
}

void FakeGuildService::GetTopEventGuilds(int /*eventId*/, std::int64_t /*startTime*/,
                                         Callback<GuildEventTopGuildsResponseNode> callback) {
    constexpr int kMostTopPoints = 999999;
    GuildEventTopGuildsResponseNode answer;
    answer.guilds = {};
    for (int index = 0; index < GET_TOP_GUILDS_AMOUNT; ++index) {
        const auto entry = Make<TopGuildNode>();
        entry->name = "Fake Top Club " + std::to_string(index);
        entry->points = Draw(0, kMostTopPoints);
        entry->logo = Draw(0, kMostLogo);
        entry->logoBg = Draw(0, kMostLogo);
        answer.guilds.push_back(entry);
    }
    // The names were numbered before the sort, so "Fake Top Club 0" need not come first.
    std::ranges::stable_sort(answer.guilds, std::greater<>(), [](const TopGuildNode* entry) { return entry->points; });
    Answer(callback, answer);
}

void FakeGuildService::InviteToGuild(const std::string& /*otherUserId*/, Callback<GuildResponseNode> callback) {
    GuildResponseNode answer;
    // Null while the player has no club, which the callback has to allow for. No invitation is
    // recorded.
    answer.guild = playerGuildNode;
    Answer(callback, answer);
}

void FakeGuildService::DeclineGuildInvite(const std::string& /*guildId*/, ErrorCallback callback) {
    if (callback) {
        // Null takes the place of an error. Nothing is removed, as no invitations are kept here.
        callback(nullptr);
    }
}
