// Two days of the server's clock with a player's game looking in before and after: the neighbours level up, their
// stalls sell to the town's characters and put up new goods, one of them buys from the player's stall, they chat,
// ask and give in their club, send a gift of the social network by their own names, and score the club event by the
// orders they serve.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "backend/Server.h"
#include "backend/functions/chat/NeighbourLines.h"
#include "backend/functions/guilds/ClubEvents.h"
#include "backend/neighbours/NeighbourClubs.h"
#include "backend/neighbours/NeighbourTowns.h"
#include "backend/store/Clubs.h"
#include "backend/store/MarketSales.h"
#include "backend/store/Player.h"
#include "backend/store/SocialNetwork.h"
#include "backend/store/Store.h"
#include "engine/base/Random.h"
#include "game/foundation/shell/MainController.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/records/GuildSummary.h"
#include "game/items/LocalPlayer.h"
#include "game/market/trading/MarketView.h"
#include "game/market/trading/TradingManager.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/MarketNodes.h"
#include "game/server/records/MessageNodes.h"
#include "game/social/chat/ChatManager.h"
#include "tests/support/TownRoads.h"
#include "tests/support/Townsfolk.h"
#include "tests/support/TwoGames.h"

namespace {

using Kind = Backend::NeighbourLines::Kind;

constexpr double kMinute = 60;
constexpr double kHour = 60 * kMinute;
/// From the driver's Monday 10:00 into the club event's window, which opens at noon.
constexpr double kToTheClubEvent = 2 * kHour + kMinute;
/// A new member of a club waits so long before he asks it for a gift.
constexpr double kToTheFirstAsk = 2 * kHour;
/// The server runs on to Wednesday morning, before the club event's window closes at 09:00.
constexpr double kServerRuns = 41 * kHour;
/// Other players' calls every few minutes keep every neighbour's town going hour by hour.
constexpr double kCallsApart = 2.5 * kMinute;
constexpr int kCallsAtOnce = 6;
/// The neighbours' towns, all set going as she asked for her gift, stand for an hour: her sale waits through their
/// next hour, before the characters may come for it.
constexpr double kToTheSale = 50 * kMinute;
constexpr int kClubOrderPoints = 60;

/// The kind of each text that a neighbour may write in English.
std::map<std::string, Kind> EnglishLines() {
    std::map<std::string, Kind> lines;
    RandomStream random(1);
    for (const Kind kind : {Kind::Greeting, Kind::AskForHelp, Kind::Thanks, Kind::Cheer}) {
        for (int pick = 0; pick < 100; ++pick) {
            lines[*Backend::NeighbourLines::Pick("English", kind, random)] = kind;
        }
    }
    return lines;
}

bool IsANeighbour(const std::string& userId) {
    return std::ranges::any_of(Backend::ListNeighbours(),
                               [&](const Backend::Neighbour& neighbour) { return neighbour.userId == userId; });
}

class NeighboursLiveJourney : public TwoGames {
protected:
    /// Ada's club, the neighbours' own, as the game has it.
    Guild& Club() {
        GuildManager& clubs = *GuildManager::Instance();
        clubs.GetPlayerGuildInfo();
        Game().WaitUntil([&clubs] { return !clubs.IsGettingPlayerGuildInfo(); }, "the club");
        if (!clubs.PlayerGuild()) {
            throw DriverError("The player is in no club");
        }
        return *clubs.PlayerGuild();
    }

    /// Each listed neighbour's level now, as others see him.
    static std::map<std::string, int> Levels(Backend::Store& store) {
        std::map<std::string, int> levels;
        for (const Backend::Neighbour& neighbour : Backend::ListNeighbours()) {
            levels[neighbour.userId] = Backend::Player::Find(store, neighbour.userId)->PublicInfo()["level"].AsInt();
        }
        return levels;
    }

    /// What has happened on the neighbours' stalls by now.
    void LookAtTheStalls(Backend::Server& server) {
        server.WithStore([&](Backend::Store& store) {
            for (const Backend::Neighbour& neighbour : Backend::ListNeighbours()) {
                for (const Backend::Sale& sale : Backend::MarketSales::OfSeller(store, neighbour.userId)) {
                    neighbourSales.insert(sale.id);
                    if (sale.buyer && sale.buyer->starts_with("npc:")) {
                        boughtByCharacters.insert(sale.id);
                    }
                }
            }
        });
    }

    std::set<std::int64_t> neighbourSales;
    std::set<std::int64_t> boughtByCharacters;
};

}  // namespace

TEST_F(NeighboursLiveJourney, TheNeighboursLiveOnTheServersClockAndAGameSeesWhatTheyDid) {
    // Monday morning. Ada, a club cook, joins the neighbours' club.
    PlayAs(kAda, TownRoads::ClubCook());
    std::string harvestTable;
    std::map<std::string, int> listed;
    WithStore([&](Backend::Store& store) {
        harvestTable = Backend::Clubs::FindByName(store, Backend::NeighbourClubs::kClubName)->id;
        listed = Levels(store);
        for (const Backend::Neighbour& neighbour : Backend::ListNeighbours()) {
            for (const Backend::Sale& sale : Backend::MarketSales::OfSeller(store, neighbour.userId)) {
                neighbourSales.insert(sale.id);
            }
        }
    });
    const std::set<std::int64_t> seeded = neighbourSales;
    ASSERT_FALSE(seeded.empty());
    TownRoads::JoinClub(Game(), harvestTable);

    // At noon the club event opens, and she serves an order of it. Later she asks her club for a gift and puts her
    // flour on her stall.
    Game().Skip(kToTheClubEvent);
    TownRoads::StartClubEvent(Game());
    const int adaPoints = TownRoads::ServeClubOrder(Game());
    ASSERT_GT(adaPoints, 0);
    // A new member may ask two hours later.
    Game().Skip(kToTheFirstAsk);
    TownRoads::HearSpeechesOut(Game());
    TownRoads::OpenChat(Game());
    Game().Tap("ChatMenu/Content/Tabs/GiftsTab");
    Game().Wait(1);
    Game().Tap("Ask your club");
    Game().WaitFor("CreateGuildGiftRequestIngredientMenu/Ask/Ask");
    Game().Wait(1);
    Game().Tap("CreateGuildGiftRequestIngredientMenu/Ask/Ask");
    Game().WaitUntilGone("CreateGuildGiftRequestIngredientMenu");
    Game().PressKey(Key::Escape);
    Game().Wait(0.5);
    Game().Skip(kToTheSale);
    TownRoads::OpenMarket(Game());
    TownRoads::PutOnStall(Game());
    ASSERT_EQ(TradingManager::instance()->playerMarketView().activeSales.size(), 1u);
    TownRoads::CloseMarket(Game());
    const std::string ada = UserId(kAda);

    // She puts her game down, and the server lives on for two days while others play.
    std::optional<Townsfolk> townsfolk;
    LetTheServerRun(kServerRuns, kCallsApart, [&](Backend::Server& server) {
        if (!townsfolk) {
            townsfolk.emplace(server);
        }
        for (int call = 0; call < kCallsAtOnce; ++call) {
            townsfolk->Call();
        }
        LookAtTheStalls(server);
    });
    EXPECT_FALSE(boughtByCharacters.empty()) << "the town's characters buy from the neighbours' stalls";
    EXPECT_GT(neighbourSales.size(), seeded.size() + 20) << "and the neighbours put new goods up, hour by hour";

    // On Wednesday morning she takes her game up again.
    PlayAs(kAda);
    TownRoads::HearSpeechesOut(Game());

    // The neighbours wrote in their club's chat, lines of each kind from the game's texts, each in his own name.
    TownRoads::WaitForChat(Game());
    const std::map<std::string, Kind> english = EnglishLines();
    std::set<Kind> kinds;
    std::set<std::string> writers;
    for (const ChatMessage& line : ChatManager::Instance()->GetMessages(Club().channel)) {
        if (line.sender && IsANeighbour(*line.sender)) {
            writers.insert(*line.sender);
            const auto known = english.find(line.Text().value_or(""));
            ASSERT_NE(known, english.end()) << line.Text().value_or("");
            kinds.insert(known->second);
        }
    }
    EXPECT_GE(writers.size(), 3u);
    EXPECT_EQ(kinds.size(), 4u) << "greetings, asking for help, thanks and cheering the event";
    TownRoads::OpenChat(Game());
    Game().Wait(1);
    KeepShot("neighbours-club-chat");
    Game().PressKey(Key::Escape);
    Game().Wait(0.5);

    // They gave to her request, each no more than his share.
    std::map<std::string, int> given;
    for (const GuildGiftHelpMessageNode* gift : Player().GetMessages<GuildGiftHelpMessageNode>()) {
        given[gift->helperId.value_or("")] += gift->count;
    }
    EXPECT_FALSE(given.empty()) << "the neighbours give to a club mate's request";
    for (const auto& [helper, count] : given) {
        EXPECT_TRUE(IsANeighbour(helper)) << helper;
        EXPECT_LE(count, 3) << helper;
    }

    // One of them bought from her stall while she was away.
    TownRoads::OpenMarket(Game());
    Game().Tap("My stall");
    Game().Wait(1);
    int boughtByNeighbours = 0;
    for (const Ptr<SaleNode>& sale : TradingManager::instance()->playerMarketView().completeSales) {
        boughtByNeighbours += sale->buyer && IsANeighbour(sale->buyer->userId.value_or("")) ? 1 : 0;
    }
    EXPECT_GT(boughtByNeighbours, 0);
    KeepShot("neighbours-bought-from-her-stall");
    TownRoads::CloseMarket(Game());

    // Their club event points are those of the orders they served, and the club's are hers and theirs.
    std::int64_t neighboursPoints = 0;
    int neighboursOrders = 0;
    std::map<std::string, int> grown;
    std::vector<std::string> giftSenders;
    WithStore([&](Backend::Store& store) {
        const std::optional<Backend::ClubEvents::Run> run = Backend::ClubEvents::NewestRun(store, harvestTable);
        ASSERT_TRUE(run.has_value());
        const JsonValue scores = Backend::ClubEvents::MemberScores(store, harvestTable, *run);
        for (const JsonValue& score : scores.Items()) {
            if (IsANeighbour(score["id"].AsString())) {
                EXPECT_EQ(score["points"].AsInt(), score["orders"].AsInt() * kClubOrderPoints);
                neighboursPoints += score["points"].AsInt();
                neighboursOrders += score["orders"].AsInt();
            }
        }
        grown = Levels(store);
        for (const Backend::SocialNetwork::AppRequest& gift :
             Backend::SocialNetwork::AppRequestsTo(store, Townsfolk::kNetworkId)) {
            giftSenders.push_back(
                Backend::SocialNetwork::FindUser(store, gift.sender)->profile["first_name"].AsString());
        }
    });
    EXPECT_GT(neighboursOrders, 10) << "six of them over two days of the event";
    EXPECT_EQ(Club().points, adaPoints + neighboursPoints);

    // A gift of the social network comes from a neighbour by his own name.
    ASSERT_FALSE(giftSenders.empty());
    for (const std::string& name : giftSenders) {
        EXPECT_TRUE(std::ranges::any_of(Backend::ListNeighbours(), [&](const Backend::Neighbour& neighbour) {
            return neighbour.gameActor["components"][0]["firstName"].AsString() == name;
        })) << name;
    }

    // Some of them levelled up over the days; a visit finds the one who grew most at his new level.
    std::string visited;
    int most = 0;
    for (const auto& [neighbour, level] : grown) {
        EXPECT_GE(level, listed.at(neighbour));
        EXPECT_LE(level, listed.at(neighbour) + 1) << "a level takes a day or more";
        if (level - listed.at(neighbour) > most) {
            most = level - listed.at(neighbour);
            visited = neighbour;
        }
    }
    ASSERT_FALSE(visited.empty()) << "nobody levelled up in two days";
    UserManager::Instance()->ReloadGameForPlayer(visited, VisitFriendSource::Friend_Bar);
    Game().WaitUntil([] { return MainController::IsVisitingFriend(); }, "the neighbour's town");
    WaitForWorld();
    Game().Wait(2);
    EXPECT_EQ(MainController::GetCurrentlyViewedPlayer()->LevelNumber(), grown.at(visited));
    KeepShot("neighbour-grown-a-level");
    Game().Tap("GoHomeButton");
    WaitForWorld();
}
