/*
 * Opens the menu through the UI controller, drives it by its own handlers, then reads back the
 * visible buttons, the result text and the number of dishes in each order. A search goes through
 * the focused text input and a confirm, and the order test makes one before it adds dishes.
 */
#include "engine/widgets/TextInput.h"
#include "game/debug/tools/NpcProfileTools.h"
#include "game/items/LocalPlayer.h"
#include "game/orders/restaurant/ServingOrderItem.h"
#include "game/ui/menus/UIController.h"
#include "tests/support/MenuFixture.h"

namespace {

class NpcProfileToolsTest : public MenuFixture {
protected:
    NpcProfileToolsTest()
        : menu(
              *ui.CreateMenu<CreateDefaultNpcServingOrderMenu>(Template("UI/Debug/CreateDefaultNpcServingOrderMenu"))) {
        menu.Show();
        Run();
    }

    void Find(std::string_view id) {
        TextInput* input = TextInput::Focused();
        // A failed ASSERT leaves just this helper; the calling test carries on.
        ASSERT_NE(input, nullptr);
        input->SetValue(id);
        menu.OnConfirm();
    }

    std::vector<int> Counts() const {
        std::vector<int> counts;
        for (const Item::ServingOrderItem* order : menu.ServingOrderItems()) {
            counts.push_back(static_cast<int>(order->ingredients.size()));
        }
        return counts;
    }

    CreateDefaultNpcServingOrderMenu& menu;
};

TEST_F(NpcProfileToolsTest, TheButtonsFollowTheTypedIdAndWhatItFinds) {
    EXPECT_TRUE(IsShown("FindOff"));
    Find("42001");
    EXPECT_TRUE(IsShown("Find"));
    EXPECT_TRUE(menu.IngredientFound());
    EXPECT_TRUE(IsShown("Add"));
    for (const char* missing : {"pancakes", "1", "41001"}) {
        Find(missing);
        EXPECT_FALSE(menu.IngredientFound()) << missing;
        EXPECT_EQ(TextOf("Result"), CreateDefaultNpcServingOrderMenu::NOT_FOUND_TEXT);
        EXPECT_TRUE(IsShown("AddOff"));
    }
    TextInput::Focused()->SetValue("");
    EXPECT_TRUE(IsShown("FindOff"));
}

TEST_F(NpcProfileToolsTest, AnOrderTakesFourDishesAndAFreedPlaceIsFilledFirst) {
    Find("42001");
    // Four adds fill the first order and the fifth opens a second, hence {4, 1} and two items with
    // the player.
    for (int dish = 0; dish < 5; ++dish) {
        menu.OnAddIngredient();
    }
    EXPECT_EQ(Counts(), (std::vector{4, 1}));
    EXPECT_EQ(player.FindAllItemsWithType<Item::ServingOrderItem>().size(), 2U);
    Run();
    Tap("00");
    EXPECT_EQ(Counts(), (std::vector{3, 1}));
    // The first order is down to three, so the dish goes there: {4, 1}, where filling the latest
    // order would give {3, 2}.
    menu.OnAddIngredient();
    EXPECT_EQ(Counts(), (std::vector{4, 1}));
}

}  // namespace
