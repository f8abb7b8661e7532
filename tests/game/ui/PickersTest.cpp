/*
 * Opens the picker menus and the showcase menus from templates put together in the tests and works
 * them by taps, scrolling and the back key. The pickers are tested through small subclasses that
 * record the chosen item or supply a fixed list, while Open builds the menu with its two tabs
 * around the panels a test hands in. Opening, collapsing and paging take time, so frames are run
 * before the results are read. The last test writes a screenshot to disk and loads it again.
 */
#include <gmock/gmock.h>

#include "engine/base/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/widgets/InterfaceRoot.h"
#include "game/ui/pickers/SelectIngredientMenu.h"
#include "game/ui/pickers/SelectItemMenu.h"
#include "game/ui/showcase/Capture.h"
#include "game/ui/showcase/CarouselInfoMenu.h"
#include "game/ui/showcase/CollectibleSellConfirmMenu.h"
#include "tests/support/MenuFixture.h"

using testing::ElementsAre;
using testing::SizeIs;

namespace {

constexpr int kDish = 42001;
constexpr int kCalculator = 49001;

class TestIngredientMenu : public SelectIngredientMenu {
public:
    // Keeps the tapped item, so that the test can compare it with the one it put into the entry.
    void OnSelectItem(Item::BaseItem* item) override { picked = item; }
    Ptr<Item::BaseItem> picked;
};

class TestItemMenu : public SelectItemMenu {};

class TestItemPanel : public SelectItemPanel {
protected:
    std::vector<Ptr<ItemDescription>> GetSelectableItemDescriptions() override {
        // The same dish forty times: the panel test needs a number of entries, not different ones.
        return std::vector(40, GameData::Find<ItemDescription>(kDish));
    }
};

class Pickers : public MenuFixture {
protected:
    /// A picker with two tabs, which open the panels "Fridge" and "Pantry".
    template <class Menu>
    Menu& Open(const char* menuClass, const std::string& panels) {
        // The class must be registered before CreateMenu builds the template, which names it as an
        // element.
        RegisterComponent<Menu>(menuClass);
        Templates::Define("Picker", fmt::format(R"(<object name="Picker" from="UI/Picker/Menu">
            <{} tabbedMenu="@." content="@Content"/>
            <TabbedPanelMenu tabs="@FridgeTab, @PantryTab"/>
            <object name="Content">{}</object>
            <object name="Content/Tabs">
              <object name="FridgeTab" from="UI/Picker/Tab" panel="@Fridge"/>
              <object name="PantryTab" from="UI/Picker/Tab" panel="@Pantry"/>
            </object>
          </object>)",
                                                menuClass, panels));
        Menu& menu = *ui.CreateMenu<Menu>("Picker");
        Tap("FridgeTab");
        // Gives the panel time to open before a test looks at it.
        Run(0.6f);
        return menu;
    }
};

TEST_F(Pickers, LeaveOutWhatCannotBeTradedAndHandOnWhatIsTapped) {
    GameData::Load(R"(<ingredient id="9001" name="Heirloom" prefab="gift" storageId="142003">
                        <components><stackable id="1"/></components></ingredient>)");
    // The player holds four, yet the Fridge panel lists none of them: its grid has 15 children and
    // no entry among them.
    Item::BaseItem* heirloom = Give(9001, 4);
    auto& menu = Open<TestIngredientMenu>("TestIngredientMenu", R"(
        <object name="Fridge" from="UI/Picker/IngredientPanel" storageCategory="Fridge"/>
        <object name="Pantry" from="UI/Picker/IngredientPanel" storageCategory="Pantry"/>)");
    EXPECT_FALSE(IsShown("SettingsButton"));
    EXPECT_EQ(Scenes::Find("Fridge/List/View/Grid")->ChildCount(), 15);
    EXPECT_THAT(FindAllInScene<SelectIngredientEntry>(), SizeIs(0));

    // As the panel leaves the item out, an entry is put into the first cell by hand to test its
    // count and its tap.
    Instantiate<SelectIngredientEntry>("UI/Picker/IngredientEntry", Scenes::Find("Grid/000"))->SetItem(heirloom);
    EXPECT_EQ(TextOf("IngredientEntry"), "4");
    Tap("IngredientEntry");
    EXPECT_EQ(menu.picked, heirloom);

    Tap("PantryTab");
    // Collapses the tab opened just before. The HUD's settings button, hidden while the picker is
    // open, returns only when the menu is closed.
    menu.CollapsePanel();
    Run(0.6f);
    EXPECT_FALSE(IsShown("Pantry"));
    Tap("Tabs/Close");
    EXPECT_TRUE(IsShown("SettingsButton"));
}

TEST_F(Pickers, PadAnItemListToWholeLinesAndOpenItAtItsStart) {
    RegisterComponent<TestItemPanel>("TestItemPanel");
    Templates::Define("ItemPanel", R"(<object from="UI/Picker/Panel">
        <TestItemPanel grid="@Grid" draggablePanel="@View" entryTemplate="UI/Picker/Entry"
                       emptyEntryTemplate="UI/Picker/EmptyEntry"/>
      </object>)");
    Open<TestItemMenu>("TestItemMenu",
                       R"(<object name="Fridge" from="ItemPanel"/><object name="Pantry" from="ItemPanel"/>)");
    // The 40 entries are filled up with two empty ones to 42, so that the last line is whole.
    EXPECT_EQ(Scenes::Find("Fridge/List/View/Grid")->ChildCount(), 42);

    auto* fridge = Scenes::Find("Fridge")->Get<TestItemPanel>();
    // Read from the open panel, since the start of the list need not be at zero.
    const Vec2 start = fridge->GetScrollPosition();
    fridge->SetScrollPosition(start + Vec2(0, 200));
    // Shows that the scrolling took effect. Without this the last check would also pass on a panel
    // that never moved.
    EXPECT_NE(fridge->GetScrollPosition(), start);
    Tap("PantryTab");
    Tap("FridgeTab");
    EXPECT_EQ(fridge->GetScrollPosition(), start);
}

using Showcase = MenuFixture;

TEST_F(Showcase, ACarouselCentresAPageShrinksTheOthersAndMarksItsDot) {
    Templates::Define("Info", R"(<object from="UI/Carousel/Menu">
        <object name="Pages/View/Grid"><object name="Page" from="UI/Carousel/Page" repeat="3"/></object>
      </object>)");
    // There are just three pages, so the 99 asked for ends at the last one, whose dot is 02.
    const Ref<CarouselInfoMenu> menu = CarouselInfoMenu::Create("Info", 99);
    Run(2);
    EXPECT_TRUE(IsShown("Dots/02/Selected"));
    EXPECT_FALSE(IsShown("Dots/00/Selected"));

    // Dots count from 00 but pages from "Page", "Page2", "Page3", so Page2 belongs to dot 01. With
    // it in the middle, its two neighbours are equally small.
    Tap("Page2");
    Run(2);
    const auto scale = [](const char* page) { return Scenes::Find(page)->LocalScale().x; };
    EXPECT_TRUE(IsShown("Dots/01/Selected"));
    EXPECT_NEAR(scale("Page2"), 1, 0.01);
    EXPECT_LT(scale("Page"), 0.9);
    EXPECT_NEAR(scale("Page"), scale("Page3"), 0.01);

    PressBack();
    EXPECT_FALSE(menu);
}

TEST_F(Showcase, SellingACollectibleIsAskedOnceAndTheMenuIsGone) {
    std::vector<bool> answers;
    const auto ask = [&] {
        // Each call makes a new menu, as an answer closes the one before.
        return CollectibleSellConfirmMenu::Create(*Kind(kCalculator), [&](bool yes) { answers.push_back(yes); });
    };
    const Ref<CollectibleSellConfirmMenu> menu = ask();
    Tap("Yes");
    EXPECT_FALSE(menu);
    ask();
    // Leaving by the back key counts as a no. The exact list also shows that neither menu answered
    // twice.
    PressBack();
    EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(Showcase, ACaptureIsAnOpaquePictureOfTheScreensSize) {
    const Files::Path file = Files::DataFolder() / "shots" / "hud.png";
    // Only the interface's camera is drawn. The alpha of the middle pixel stands for the whole
    // picture being opaque.
    Capture::CaptureScreenshotToPath({ui.UIRoot()->GetCamera()}, file);
    const Image picture = Image::Load(file).value();
    EXPECT_EQ(picture.Width(), Screen::Width());
    EXPECT_EQ(picture.At(picture.Width() / 2, picture.Height() / 2).a, 255);
}

}  // namespace
