#include <set>

#include "engine/render/Image.h"
#include "engine/render/Pictures.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/DrawOrder.h"
#include "game/items/LocalPlayer.h"
#include "game/items/levels/LevelDescription.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/UIController.h"
#include "tests/support/Journey.h"
#include "tools/drive/WindowSizes.h"

namespace {

/// A town dimmed by the shade is at most this bright, against what it was.
constexpr float kDimmed = 0.7f;

/// The mean brightness of a strip down the left edge, which the fridge and the quest menu leave uncovered.
float LeftEdgeBrightness() {
    constexpr int kStripWidth = 24;
    const Image picture = Pictures::OfScreen();
    float sum = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < kStripWidth; ++x) {
            const Pixel pixel = picture.At(x, y);
            sum += static_cast<float>(pixel.r + pixel.g + pixel.b);
        }
    }
    return sum / static_cast<float>(3 * kStripWidth * picture.Height());
}

/// The menus' crosses in their corners of which the player sees anything.
std::set<std::string> DrawnCrosses() {
    std::set<std::string> crosses;
    for (const DrawOrder::Entry& entry : DrawOrder::Current()->Entries()) {
        if (!entry.widget || entry.alpha <= 0 || entry.panelAlpha <= 0) {
            continue;
        }
        for (const SceneObject* object = entry.object; object; object = object->Parent()) {
            if (object->Name() == "Close" && object->Parent() && object->Parent()->Get<MenuBase>()) {
                crosses.insert(object->Path());
                break;
            }
        }
    }
    return crosses;
}

class ShadeJourney : public Journey {
protected:
    void ExpectDimmedBy(const char* menu) {
        EXPECT_LT(LeftEdgeBrightness(), townBrightness * kDimmed) << menu << " as it comes up";
        WaitUntilAtRest();
        EXPECT_LT(LeftEdgeBrightness(), townBrightness * kDimmed) << menu;
    }

    void ExpectTownInFullLight() {
        WaitUntilAtRest();
        EXPECT_GT(LeftEdgeBrightness(), townBrightness * kDimmed);
    }

    void EarnALevelAndItsQuest() {
        Player().AddExp(Player().Level()->exp - Player().Exp());
        game.WaitFor("LevelUpMenu");
        while (game.Shows("LevelUpMenu")) {
            game.Wait(0.5);
            if (game.CanTap("LevelUpMenu/Confirm")) {
                game.Tap("LevelUpMenu/Confirm");
            }
        }
        game.WaitFor("New quest!");
        WaitUntilAtRest();
    }

    float townBrightness = 0;
};

TEST_F(ShadeJourney, AMenuThatFadesTheBackgroundDimsTheTownBehindItUntilItCloses) {
    EnterWorld({.isStoryDone = false});
    EarnALevelAndItsQuest();
    townBrightness = LeftEdgeBrightness();

    // The fridge's menu stays in the interface, and a quest's is made afresh each time.
    for (int opening = 0; opening < 2; ++opening) {
        game.Tap("Fridge");
        ExpectDimmedBy("the fridge");
        game.Tap("InventoryMenu/Close");
        ExpectTownInFullLight();

        game.Tap("QuestButton/Content");
        game.Tap("Cards/00");
        ExpectDimmedBy("a quest");
        game.Tap("QuestMenu/Close");
        ExpectTownInFullLight();
    }
}

/// A dialog that play opens over a menu dims it, and the player sees one cross, the dialog's, never two side by side;
/// the menu's own comes back as the dialog goes. The bingo fair's come last, once the clock has reached its Wednesday.
TEST_F(ShadeJourney, ADialogOverAMenuShowsOneCrossAtEverySize) {
    struct Stacked {
        const char* menu;
        const char* dialog;
    };
    const Stacked stacked[] = {
        {"UI/Menu/PetActivationMenu", "UI/Menu/PetSwapColorConfirmMenu"},
        {"UI/Resident/GuildMenu", "UI/Guild/GuildInboxMenu"},
        {"UI/Bingo/BingoEventMenu", "UI/Bingo/BingoEventProgressMenu"},
    };
    constexpr double kToTheFair = 2 * 24 * 3600 + 300;
    EnterWorld({.level = 15});
    UIController& interface = *UIController::Instance();
    for (const Stacked& pair : stacked) {
        if (std::string_view(pair.menu).starts_with("UI/Bingo")) {
            game.Skip(kToTheFair);
            game.WaitFor("SpeechMenu/Front/Continue");
            game.Tap("SpeechMenu/Front/Continue");
            game.WaitFor("BingoEventStartMenu/Play");
            game.Tap("BingoEventStartMenu/Play");
        }
        MenuBase* menu = interface.CreateMenu(pair.menu);
        WaitUntilAtRest();
        const std::set<std::string> menusOwn = DrawnCrosses();
        ASSERT_EQ(menusOwn.size(), 1u) << pair.menu;
        MenuBase* dialog = interface.CreateMenu(pair.dialog);
        const std::string dialogsOwn = dialog->Object()->Path() + "/Close";
        for (const auto& [width, height] : kWindowSizes) {
            Screen::SetSize(width, height);
            WaitUntilAtRest();
            EXPECT_EQ(DrawnCrosses(), std::set<std::string>{dialogsOwn})
                << pair.dialog << " over " << pair.menu << " at " << width << "x" << height;
        }
        interface.DestroyMenu(dialog);
        WaitUntilAtRest();
        EXPECT_EQ(DrawnCrosses(), menusOwn) << pair.menu << " once " << pair.dialog << " has gone";
        interface.DestroyMenu(menu);
        WaitUntilAtRest();
    }
}

}  // namespace
