#include <gmock/gmock.h>

#include "game/items/LocalPlayer.h"
#include "game/production/functional/FunctionalBuildingComponent.h"
#include "game/server/records/MessageNodes.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"
#include "tests/support/TwoGames.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr int kArcade = 20001;
constexpr int kFun = 41001;
constexpr double kWorkSeconds = 3600;
/// Longer than the neighbours leave between two turns of a player.
constexpr double kAWhile = 13 * 60;
constexpr int kCoinsPerRound = 60;
constexpr int kFirstHelpBonus = 20;

void WithArcade(LocalPlayer& player) {
    auto* arcade = As<Item::BuildingItem>(player.FindOrAddItem(kArcade));
    arcade->SetDefaultLayout({10, 5}, BuildingFacing::LEFT);
    arcade->FindComponent<Item::BuildableBuildingComponent>()->SetBuilt();
}

class TwoGamesJourney : public TwoGames {
protected:
    static FunctionalBuildingComponent* Arcade() { return Player().FindItemComponent<FunctionalBuildingComponent>(); }

    void StockTheArcade() {
        Game().Tap("Arcade");
        Game().WaitFor("FunctionalBuildingActivationMenu", 1);
        Game().Tap("Stock it");
        Game().WaitUntilGone("FunctionalBuildingActivationMenu", 1);
    }
};

}  // namespace

TEST_F(TwoGamesJourney, EachKeepsHisTownAndANeighboursHelpFindsTheRightOne) {
    PlayAs(kAda, {.level = 6, .coins = 1000, .items = {{kFun, 30}}, .prepare = WithArcade});
    StockTheArcade();
    PlayAs(kBen, {.level = 4, .coins = 321});
    EXPECT_NE(UserId(kBen), UserId(kAda));
    EXPECT_EQ(Player().Coins(), 321);
    EXPECT_FALSE(Arcade());

    Game().Skip(kAWhile);
    PlayAs(kAda);
    EXPECT_EQ(Player().userId, UserId(kAda));
    ASSERT_TRUE(Arcade());
    const std::vector<FunctionalBuildingHelpMessageNode*> help = Arcade()->GetHelpMessages();
    ASSERT_THAT(help, SizeIs(1)) << "a neighbour has come by while she was away";
    const std::string helper = *help[0]->helperId;
    EXPECT_TRUE(helper.starts_with("town")) << helper;

    PutDown();
    PlayAs(kAda);
    ASSERT_THAT(Arcade()->GetHelpMessages(), SizeIs(1));
    EXPECT_EQ(*Arcade()->GetHelpMessages()[0]->helperId, helper);
    Game().Skip(kWorkSeconds);
    Game().WaitFor("SocialCollectionIndicator", 1);
    const int coins = Player().Coins();
    Game().Tap("Arcade");
    Game().Wait(3);
    EXPECT_GE(Player().Coins(), coins + kCoinsPerRound + kFirstHelpBonus);
    const int paid = Player().Coins();

    PlayAs(kBen);
    EXPECT_EQ(Player().Coins(), 321);
    EXPECT_THAT(Player().GetMessages<FunctionalBuildingHelpMessageNode>(), IsEmpty());
    PlayAs(kAda);
    EXPECT_EQ(Player().Coins(), paid) << "the bonus is paid once";
    EXPECT_THAT(Arcade()->GetHelpMessages(), IsEmpty());
}
