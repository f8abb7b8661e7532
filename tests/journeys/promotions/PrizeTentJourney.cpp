#include <fmt/core.h>

#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Overlap.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "game/foundation/settings/Prefs.h"
#include "game/items/LocalPlayer.h"
#include "game/promotions/tent/PrizeTentBuilding.h"
#include "game/promotions/tent/PrizeTentItem.h"
#include "game/promotions/tent/menus/PrizeTentMenu.h"
#include "tests/support/Journey.h"
#include "tools/drive/AtRest.h"
#include "tools/drive/Unfinished.h"
#include "tools/drive/WindowSizes.h"

using testing::ElementsAre;

namespace {

class PrizeTentJourney : public Journey {
protected:
    using Journey::Journey;

    /// The badge's count over the tent.
    int BadgeCount() { return game.Object("PrizeTentBuildingIndicator").Get<PrizeTentBuildingIndicator>()->Count(); }

    /// At each size of the window, a box is bought, looked at before and after it is tapped open, and collected.
    void OpenABoxAtEverySize() {
        EnterWorld({.level = 5, .coins = 2000});
        const Vec2 window = Screen::Size();
        for (const auto& [width, height] : kWindowSizes) {
            Screen::SetSize(width, height);
            const std::string size = fmt::format("{}x{}", width, height);
            game.Tap("PrizeTentBuilding");
            game.WaitFor("PrizeTentMenu/Content/Open", 3);
            game.Tap("PrizeTentMenu/Content/Open");
            game.WaitFor("PrizeTentMysteryBoxOpenMenu/Hint", 3);
            WaitUntilAtRest();
            ExpectNoLayoutFault("the box at " + size);
            game.Tap("PrizeTentMysteryBoxOpenMenu");
            // Held on its way, the box bursts with what it held still rising out of it.
            ASSERT_TRUE(HoldTheBoxOpening(game)) << size;
            KeepShot("promo-tent-opening-" + size);
            EXPECT_LT(game.Object("PrizeTentMysteryBoxOpenMenu/Prizes").LocalScale().x, 0.5) << size;
            // As soon as the box may be collected, what it held is in sight.
            game.WaitFor("PrizeTentMysteryBoxOpenMenu/Collect", 5);
            WaitUntilAtRest();
            WaitUntilStill(game);
            KeepShot("promo-tent-opened-" + size);
            EXPECT_TRUE(game.Shows("PrizeTentMysteryBoxOpenMenu/Prizes/Prize")) << size;
            EXPECT_NEAR(game.Object("PrizeTentMysteryBoxOpenMenu/Prizes").LocalScale().x, 1, 0.01) << size;
            ExpectNoLayoutFault("the open box at " + size);
            game.Tap("PrizeTentMysteryBoxOpenMenu/Collect");
            game.WaitFor("PrizeTentMenu/Content", 10);
            WaitUntilAtRest();
            game.Tap("PrizeTentMenu/Close");
            WaitUntilAtRest();
        }
        Screen::SetSize(static_cast<int>(window.x), static_cast<int>(window.y));
    }

    static void ExpectNoLayoutFault(const std::string& where) {
        for (const Unfinished& found : FindLayoutFaults()) {
            ADD_FAILURE() << where << ": " << found.Describe();
        }
    }

    void BuyABox() {
        game.Tap("PrizeTentMenu/Content/Open");
        game.WaitFor("PrizeTentMysteryBoxOpenMenu", 3);
        game.Tap("PrizeTentMysteryBoxOpenMenu");
        game.WaitFor("PrizeTentMysteryBoxOpenMenu/Collect", 5);
        game.Tap("PrizeTentMysteryBoxOpenMenu/Collect");
        game.WaitFor("PrizeTentMenu/Content", 10);
        WaitUntilAtRest();
    }
};

TEST_F(PrizeTentJourney, ABoxIsLookedAtOnceAndBoughtUntilItIsSoldOut) {
    EnterWorld({.level = 5, .coins = 2000});
    KeepShot("promo-town2");
    TakeCommands();
    EXPECT_EQ(BadgeCount(), 1);
    game.Tap("PrizeTentBuilding");
    game.WaitFor("PrizeTentMenu/Content/Open", 3);
    KeepShot("promo-tent");
    EXPECT_THAT(TakeMethods(), ElementsAre("AddViewedMysteryBox"));

    EXPECT_FALSE(game.Shows("PrizeTentMenu/Content/Wheel/WheelRewardEntry/Tick"));
    BuyABox();
    // The prize just won is ticked on the wheel: the box will not give it again.
    EXPECT_TRUE(game.Shows("PrizeTentMenu/Content/Wheel/WheelRewardEntry/Tick"));
    BuyABox();
    BuyABox();
    EXPECT_THAT(TakeMethods(), ElementsAre("PurchaseMysteryBox", "PurchaseMysteryBox", "PurchaseMysteryBox"));
    EXPECT_TRUE(game.Shows("PrizeTentMenu/Content/SoldOut"));
    EXPECT_FALSE(game.Shows("PrizeTentMenu/Content/Open"));
    KeepShot("promo-tent-soldout");
    game.Tap("PrizeTentMenu/Close");
    WaitUntilAtRest();
    EXPECT_EQ(BadgeCount(), 0);
}

TEST_F(PrizeTentJourney, ABoxJustTappedShowsItsPrizeInFrontOfItAtEverySize) {
    OpenABoxAtEverySize();
}

/// Spanish says "tap it to open it" at greater length.
class SpanishPrizeTentJourney : public PrizeTentJourney {
protected:
    SpanishPrizeTentJourney() : PrizeTentJourney(LaunchOptions{.language = "Spanish"}) {}
};

TEST_F(SpanishPrizeTentJourney, ABoxAndItsHintToTapItKeepClearOfTheHudsButtonsAtEverySize) {
    OpenABoxAtEverySize();
}

/// The prizes circle the box, in front of it, beside it and over it. Wherever the wheel has turned, every prize keeps
/// off the box, off the others and off the bubble that asks to confirm the price: none is ever hidden. A picture shows
/// the wheel as the box is chosen, every prize in sight.
TEST_F(PrizeTentJourney, TheWheelsPrizesKeepOffTheBoxAndOffEachOtherAtEverySize) {
    EnterWorld({.level = 6, .coins = 2000, .cash = 100});
    Prefs::SetValue(PrefName::ConfirmCashSpend, true);
    const Vec2 window = Screen::Size();
    for (const auto& [width, height] : kWindowSizes) {
        Screen::SetSize(width, height);
        const std::string size = fmt::format("{}x{}", width, height);
        game.Tap("PrizeTentBuilding");
        game.WaitFor("PrizeTentMenu/Content/Open", 3);
        game.Tap("Baker's Box");
        WaitUntilAtRest();
        const PrizeTentMenu& menu = *game.Object("PrizeTentMenu").GetInChildren<PrizeTentMenu>();
        const SceneObject& wheel = game.Object("PrizeTentMenu/Content/Wheel");
        const int boxDepth = game.Object("PrizeTentMenu/Content/Box").Get<Widget>()->Depth();
        ASSERT_EQ(menu.RewardEntries().size(), 3u) << size;
        // The price asks for a second tap, and its bubble stands over the button while the wheel turns.
        game.Tap("PrizeTentMenu/Content/Open");
        game.WaitFor("DoubleConfirmToolTip", 2);
        WaitUntilAtRest();
        const Rect box = *WidgetBounds(game.Object("PrizeTentMenu/Content/Box/Box/Chest"));
        const Rect bubble = *WidgetBounds(game.Object("DoubleConfirmToolTip"));
        // The wheel turns once in twelve seconds.
        for (int moment = 0; moment < 60; ++moment) {
            game.Wait(0.2);
            std::vector<Rect> others;
            for (const PrizeTentMenuWheelRewardEntry* prize : menu.RewardEntries()) {
                const Rect icon = *WidgetBounds(*prize->Object()->FindChild("Icon"));
                const bool isBehind = prize->Object()->Position().z > wheel.Position().z;
                EXPECT_EQ(prize->Object()->Get<Widget>()->Depth() < boxDepth, isBehind) << size << " at " << moment;
                EXPECT_GT(prize->Object()->Get<Widget>()->Depth(), 0) << size << " at " << moment;
                EXPECT_FALSE(OverlapsBy(icon, box, kLeastOverlap)) << size << " at " << moment;
                EXPECT_FALSE(OverlapsBy(icon, bubble, kLeastOverlap)) << size << " at " << moment;
                for (const Rect& other : others) {
                    EXPECT_FALSE(OverlapsBy(icon, other, kLeastOverlap)) << size << " at " << moment;
                }
                others.push_back(icon);
            }
        }
        WaitUntilStill(game);
        KeepShot("promo-tent-wheel-" + size);
        for (const PrizeTentMenuWheelRewardEntry* prize : menu.RewardEntries()) {
            EXPECT_FALSE(OverlapsBy(*WidgetBounds(*prize->Object()->FindChild("Icon")), box, kLeastOverlap)) << size;
        }
        ExpectNoLayoutFault("the wheel at " + size);
        game.Tap("PrizeTentMenu/Close");
        WaitUntilAtRest();
    }
    Screen::SetSize(static_cast<int>(window.x), static_cast<int>(window.y));
}

/// The offer chosen in the list stands in the glow of a chosen card, a band round its tint that no hairline could be;
/// the others wear none.
TEST_F(PrizeTentJourney, TheChosenBoxGlowsRoundItsTintAndTheOthersDoNot) {
    // The least band of glow that shows on each side of the tint.
    constexpr float kBand = 9;
    EnterWorld({.level = 6, .coins = 2000});
    game.Tap("PrizeTentBuilding");
    game.WaitFor("PrizeTentMenu/Content/Open", 3);
    game.Tap("Baker's Box");
    WaitUntilStill(game);
    KeepShot("promo-tent-chosen");
    SceneObject& menuObject = game.Object("PrizeTentMenu");
    const PrizeTentMysteryBoxEntry* chosen = menuObject.GetInChildren<PrizeTentMenu>()->SelectedEntry();
    ASSERT_NE(chosen, nullptr);
    const std::vector<PrizeTentMysteryBoxEntry*> entries = menuObject.GetAllInChildren<PrizeTentMysteryBoxEntry>();
    ASSERT_EQ(entries.size(), 2u);
    for (const PrizeTentMysteryBoxEntry* entry : entries) {
        const SceneObject& mark = *entry->Object()->FindChild("Selected");
        ASSERT_EQ(mark.IsActiveInScene(), entry == chosen) << entry->Object()->Path();
    }
    const SceneObject& mark = *chosen->Object()->FindChild("Selected");
    EXPECT_EQ(mark.GetInChildren<Sprite>()->SpriteName(), "selected_card");
    const Rect glow = *WidgetBounds(mark);
    const Rect tint = *WidgetBounds(*chosen->Object()->FindChild("Tint"));
    EXPECT_GE(tint.x - glow.x, kBand);
    EXPECT_GE(tint.y - glow.y, kBand);
    EXPECT_GE(glow.Max().x - tint.Max().x, kBand);
    EXPECT_GE(glow.Max().y - tint.Max().y, kBand);
    ExpectNoLayoutFault("the chosen box");
}

TEST_F(PrizeTentJourney, ALockedTentSaysWhenItOpens) {
    EnterWorld({.level = 3});
    game.Tap("PrizeTentBuilding");
    game.WaitFor("PrizeTentLockedMenu", 3);
    EXPECT_EQ(game.TextOf("PrizeTentLockedMenu/Level"), "Unlocks at level 4");
}

}  // namespace
