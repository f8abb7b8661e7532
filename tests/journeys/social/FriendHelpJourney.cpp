#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/production/functional/FunctionalBuildingComponent.h"
#include "game/server/records/MessageNodes.h"
#include "game/social/friends/FriendVisitMenu.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"
#include "tests/support/TwoGames.h"

namespace {

constexpr int kArcade = 20001;
constexpr int kFun = 41001;
constexpr double kWorkSeconds = 3600;

void WithArcade(LocalPlayer& player) {
    auto* arcade = As<Item::BuildingItem>(player.FindOrAddItem(kArcade));
    arcade->SetDefaultLayout({10, 5}, BuildingFacing::LEFT);
    arcade->FindComponent<Item::BuildableBuildingComponent>()->SetBuilt();
}

class FriendHelpJourney : public TwoGames {
protected:
    static FunctionalBuildingComponent* Arcade() { return Player().FindItemComponent<FunctionalBuildingComponent>(); }

    bool HasHelpFrom(const std::string& userId) {
        const std::vector<FunctionalBuildingHelpMessageNode*> help = Arcade()->GetHelpMessages();
        return std::ranges::any_of(help, [&](const auto* message) { return message->helperId == userId; });
    }
};

}  // namespace

TEST_F(FriendHelpJourney, AFriendFoundByCodeHelpsTheArcadeAndItsOwnerSeesHimAndIsPaidOnce) {
    PlayAs(kBen, {.level = 6, .coins = 1000, .items = {{kFun, 30}}, .prepare = WithArcade});
    Game().Tap("Arcade");
    Game().WaitFor("FunctionalBuildingActivationMenu", 1);
    Game().Tap("Stock it");
    Game().WaitUntilGone("FunctionalBuildingActivationMenu", 1);
    FlushJournal();

    PlayAs(kAda, {.level = 6, .items = {{kFun, 10}}});
    VisitByCode(kBen);
    Game().Tap("Arcade");
    Game().Tap("FunctionalBuildingHelpIndicator/Cost/Bubble/Help");
    Game().WaitUntil([this] { return !Game().Wire("ProcessHelpBatch").empty(); }, "the help", 20);
    Game().Wait(2);
    Game().Tap("GoHomeButton");
    WaitForWorld();
    FlushJournal();

    PlayAs(kBen);
    ASSERT_TRUE(HasHelpFrom(UserId(kAda)));
    Game().Skip(kWorkSeconds);
    Game().WaitFor("SocialCollectionIndicator", 1);
    EXPECT_TRUE(Game().Shows("SocialCollectionIndicator/HelpPlayerPortrait"));
    const int coins = Player().Coins();
    Game().Tap("Arcade");
    Game().Wait(3);
    const int paid = Player().Coins();
    EXPECT_GT(paid, coins);
    FlushJournal();

    PlayAs(kAda);
    PlayAs(kBen);
    EXPECT_EQ(Player().Coins(), paid) << "the bonus is paid once";
    EXPECT_FALSE(HasHelpFrom(UserId(kAda)));
}
