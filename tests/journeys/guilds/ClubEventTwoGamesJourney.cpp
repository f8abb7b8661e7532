#include <gmock/gmock.h>

#include <string>

#include "backend/store/Clubs.h"
#include "backend/store/Store.h"
#include "engine/base/Json.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/GameActor.h"
#include "game/actors/GameActorManager.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/events/GuildEventItem.h"
#include "game/guilds/events/GuildEventManager.h"
#include "game/guilds/events/GuildEventOrderItem.h"
#include "game/guilds/events/GuildEventOrdersManager.h"
#include "game/guilds/records/GuildSummary.h"
#include "game/items/LocalPlayer.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/ground/GameGround.h"
#include "tests/support/TwoGames.h"

namespace {

constexpr int kHut = 250303;
constexpr int kBoard = 250310;
/// From the driver's Monday morning into the club event's window, which opens at noon.
constexpr double kToTheWindow = 2 * 3600 + 60;

/// A cook whose club hut stands open, with plenty of the dishes that the club's orders ask for.
PreparedPlayer ClubCook() {
    PreparedPlayer cook{.level = 10, .coins = 5000, .cash = 200};
    for (const int dish : {42001, 42002, 42011, 42012, 42021, 42022, 42031, 42003, 42013, 42023, 42041, 42051}) {
        cook.items.emplace_back(dish, 15);
    }
    cook.prepare = [](LocalPlayer& player) {
        for (Item::BaseItem* item : player.FindAllItems(kHut)) {
            if (auto* construction = item->FindComponent<Item::BuildableBuildingComponent>()) {
                construction->SetBuilt();
            }
        }
    };
    return cook;
}

class ClubEventTwoGamesJourney : public TwoGames {
protected:
    static Building* Board() {
        for (Building* building : BuildingManager::Instance()->Buildings()) {
            if (building->GetBuildingItemDescription()->id == kBoard) {
                return building;
            }
        }
        return nullptr;
    }

    void TapBoard() {
        Building* board = Board();
        ASSERT_NE(board, nullptr);
        const Vec3 place = board->Object()->Position();
        GameGround::Instance()->GetMoveCamera()->CenterZoomRotate(place.x, place.z, {}, {}, {}, 0);
        for (GameActor* actor : GameActorManager::Instance()->GameActors()) {
            actor->SetActive(false);
        }
        Game().Wait(0.2);
        Game().Tap(board->Content());
    }

    void AtRest() { Game().Wait(1.5); }

    /// Asks the server for the club again, as the club's screens do.
    Guild& ClubAsTheServerHasIt() {
        GuildManager::Instance()->GetPlayerGuildInfo();
        Game().WaitUntil([] { return !GuildManager::Instance()->IsGettingPlayerGuildInfo(); }, "the club");
        return *GuildManager::Instance()->PlayerGuild();
    }

    /// Through the start speech and the start menu of a window that is open.
    void StartTheEvent() {
        Game().WaitUntil([] { return Board() != nullptr; }, "the club event's board");
        AtRest();
        if (!Game().Shows("SpeechMenu/Front/Continue")) {
            TapBoard();
        }
        Game().WaitFor("SpeechMenu/Front/Continue");
        Game().Tap("SpeechMenu/Front/Continue");
        Game().WaitFor("GuildEventStartMenu/Play");
        Game().Tap("GuildEventStartMenu/Play");
        AtRest();
    }

    /// Serves the board's second order, which is never the express one, and takes any box it opens. Its points.
    int ServeAnOrder() {
        TapBoard();
        Game().WaitFor("GuildEventBoardMenu/Active/Orders/List/View/Grid/00");
        AtRest();
        GuildEventItem* event = GuildEventManager::Instance()->activeGuildEventItem();
        const int before = event->Points();
        Game().Tap("Grid/01/Content/Serve");
        AtRest();
        if (Game().Shows("GuildEventMysteryBoxMenu")) {
            Game().Tap("GuildEventMysteryBoxMenu");
            Game().Tap("GuildEventMysteryBoxMenu/Collect");
            Game().WaitUntilGone("GuildEventMysteryBoxMenu", 10);
            AtRest();
        }
        if (Game().Shows("GuildEventBoardMenu")) {
            Game().PressKey(Key::Escape);
            AtRest();
        }
        FlushJournal();
        return GuildEventManager::Instance()->activeGuildEventItem()->Points() - before;
    }

    /// The points of the other member's row on the club event's members board.
    std::string OtherMembersPoints() {
        TapBoard();
        Game().WaitFor("GuildEventBoardMenu/Active/Orders/Leaderboard");
        AtRest();
        Game().Tap("GuildEventBoardMenu/Active/Orders/Leaderboard");
        Game().WaitFor("EventGroup/Active/MembersTab");
        AtRest();
        Game().Tap("EventGroup/Active/MembersTab");
        Game().WaitFor("Members/List/View/Grid/EventMemberRow/Points/Label", 20);
        AtRest();
        return Game().TextOf("Members/List/View/Grid/EventMemberRow/Points/Label");
    }
};

}  // namespace

TEST_F(ClubEventTwoGamesJourney, BothMembersScoreForTheClubAndEachSeesTheOthersPoints) {
    PlayAs(kAda, ClubCook());
    std::string clubId;
    WithStore([&](Backend::Store& store) {
        const JsonValue body = JsonValue::Object({{"membershipType", "OPEN"},
                                                  {"playstyle", "RELAXED"},
                                                  {"logo", 2},
                                                  {"logoBg", 5},
                                                  {"leagueId", 495001},
                                                  {"langId", "en"}});
        clubId = Backend::Clubs::Create(store, "Pancake Pals", body, UserId(kAda), 1).value_or("");
    });
    ASSERT_FALSE(clubId.empty());
    EXPECT_EQ(ClubAsTheServerHasIt().guildId, clubId);
    Game().Skip(kToTheWindow);
    StartTheEvent();
    const int adaPoints = ServeAnOrder();
    EXPECT_GT(adaPoints, 0);

    PlayAs(kBen, ClubCook());
    WithStore([&](Backend::Store& store) {
        Backend::Clubs::AddMember(store, clubId, UserId(kBen), Backend::ClubRanks::kMember, 2);
    });
    EXPECT_EQ(ClubAsTheServerHasIt().guildId, clubId);
    StartTheEvent();
    const int benPoints = ServeAnOrder();
    EXPECT_GT(benPoints, 0);
    EXPECT_EQ(ClubAsTheServerHasIt().points, adaPoints + benPoints) << "the club's points are its members'";
    EXPECT_EQ(OtherMembersPoints(), std::to_string(adaPoints)) << "Ben sees what Ada served";

    PlayAs(kAda);
    EXPECT_EQ(ClubAsTheServerHasIt().points, adaPoints + benPoints);
    EXPECT_EQ(OtherMembersPoints(), std::to_string(benPoints)) << "and Ada what Ben served";
}
