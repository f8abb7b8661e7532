#include "engine/render/Image.h"
#include "engine/render/Pictures.h"
#include "game/items/LocalPlayer.h"
#include "game/items/levels/LevelDescription.h"
#include "tests/support/Journey.h"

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

}  // namespace
