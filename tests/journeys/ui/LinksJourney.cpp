/*
 * Runs tool tip links through the game action queue and checks where they lead, and that they
 * leave neither the queue busy nor the input blocked. Follow does this for links made by the
 * tests, while the last test reaches its link by tapping through the fridge's menu.
 */
#include "game/avatars/shop/AvatarShopMenu.h"
#include "game/items/menus/StorageLinks.h"
#include "game/items/storage/IngredientStorage.h"
#include "game/market/shop/ToolTipOpenBuildingShop.h"
#include "game/production/ProductionLinks.h"
#include "game/quests/actions/BasicGameActions.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/tooltips/ToolTipShowGameActor.h"
#include "tests/support/TownJourney.h"

namespace {

class LinksJourney : public TownJourney {
protected:
    // An action still running after 1.5 seconds fails here. Tests that time what a link shows must
    // count those seconds in.
    void Follow(Ptr<ToolTipLink> link) {
        GameActionQueue::Instance()->QueueAction(Make<OpenToolTipLinkGameActionDescription>(link));
        game.Wait(1.5);
        EXPECT_FALSE(GameActionQueue::Instance()->CurrentGameAction());
        EXPECT_FALSE(UIController::Instance()->IsInputBlockActive());
    }
};

TEST_F(LinksJourney, EachOpensItsMenuAndLetsTheQueueGoOn) {
    EnterWorld({.level = 5});
    Item::IngredientStorage* fridge = Item::IngredientStorage::FindStorage(Player(), 142003);
    const std::pair<Ptr<ToolTipLink>, const char*> links[] = {
        {Make<ToolTipOpenStorageMenu>(fridge), "InventoryMenu"},
        {Make<ToolTipOpenUpgradeInventoryMenu>(fridge, nullptr), "InventoryUpgradeMenu"},
        {Make<ToolTipOpenThoughtsMenu>(), "ThoughtsMenu"},
        {Make<ToolTipOpenBuildingShop>(Kind(kBench)), "ShopMenu"},
        {Make<ToolTipOpenAvatarShop>(), "AvatarShopMenu"},
    };
    for (const auto& [link, menu] : links) {
        Follow(link);
        EXPECT_TRUE(game.Shows(menu)) << menu;
        // Each menu has to be gone before the next link is followed, or it could be mistaken for
        // that link's work.
        game.PressKey(Key::Escape);
        game.WaitUntilGone(menu, 2);
    }
}

TEST_F(LinksJourney, TheArrowOverAnActorGoesAfterTenSecondsOrWhenAMenuOpens) {
    EnterWorld();
    Park(Avatar(), {10, 4});
    Follow(Make<ToolTipShowGameActor>(&Avatar()));
    // With Follow's 1.5 seconds the arrow is 8.5 seconds old here and still shows. The 3 seconds
    // allowed next run to 11.5, past its ten.
    game.Wait(7);
    EXPECT_TRUE(game.Shows("TutorialArrow"));
    game.WaitUntilGone("TutorialArrow", 3);

    Follow(Make<ToolTipShowGameActor>(&Avatar()));
    game.Tap("SettingsButton");
    // This arrow is under two seconds old, so only the menu can have taken it away.
    game.WaitUntilGone("TutorialArrow", 0.2);
}

TEST_F(LinksJourney, AnIngredientsToolTipLeadsOutOfItsMenuToTheProducer) {
    EnterWorld({.items = {{42001, 1}}});
    game.Tap("Fridge");
    game.Tap("Items/000");
    game.Tap("IngredientLinkableToolTip/Open");
    game.WaitFor("FoodBuildingMenu", 3);
    EXPECT_FALSE(game.Shows("InventoryMenu"));
}

}  // namespace
