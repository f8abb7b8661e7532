/*
 * Shows speech cards and small speech panels, lets the frames run and checks where they stand, how
 * long they stay and who hears of their removal. Positions are measured on the screen: the world
 * bounds of the card or its speaker are projected through the interface root and reduced to a left
 * and a right edge. The card and the small panel are each shared, so a new speech either takes
 * over what is on show or replaces it.
 */
#include <gtest/gtest.h>

#include "engine/physics/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Widget.h"
#include "game/quests/speech/SmallSpeechPanel.h"
#include "game/quests/speech/SpeechMenu.h"
#include "tests/support/MenuFixture.h"

namespace {

/// From the left edge of the screen to the right, in pixels.
struct Span {
    float left = 0;
    float right = 0;
    float Middle() const { return (left + right) / 2; }
};

class SpeechMenuTest : public MenuFixture {
protected:
    // A 4:3 screen leaves little room beside the card, and half its width is 512.
    SpeechMenuTest() { Screen::SetSize(1024, 768); }

    // Looks the card up afresh each time, since it comes and goes with the speeches. Throwing
    // gives the test a clear message where a missing card would otherwise be used.
    static SceneObject& Card() {
        SceneObject* card = Scenes::Find("SpeechMenu/Front/Normal");
        if (!card) {
            throw std::runtime_error("No speech card is shown");
        }
        return *card;
    }

    static Span OnScreen(const Bounds& world) {
        const InterfaceRoot& root = *InterfaceRoot::All().front();
        return {root.WorldToScreen(world.min).x, root.WorldToScreen(world.max).x};
    }

    // Takes in all corners of the widget, so the span covers the card even if it is tilted.
    static Span CardSpan() {
        Bounds bounds;
        for (const Vec3& corner : Card().Get<Widget>()->WorldCorners()) {
            bounds.Include(corner);
        }
        return OnScreen(bounds);
    }

    // The speaker has no single size of its own here, so the span is the union of everything drawn
    // below Portrait.
    static Span SpeakerSpan() {
        Bounds bounds;
        for (const Renderer* renderer : Card().FindChild("Portrait")->GetAllInChildren<Renderer>()) {
            bounds.Include(renderer->WorldBounds());
        }
        return OnScreen(bounds);
    }
};

TEST_F(SpeechMenuTest, TheCardMakesRoomForItsSpeakerOnANarrowScreen) {
    const float width = static_cast<float>(Screen::Width());
    for (const bool flip : {false, true}) {
        Menus::speechMenu->Show("There you are at last!", "neighbour", SpeechAnimationTrigger::Happy, flip);
        // The second gives the card time to arrive before it is measured.
        Run(1);
        for (const Span span : {SpeakerSpan(), CardSpan()}) {
            EXPECT_GE(span.left, 0) << "flipped: " << flip;
            EXPECT_LE(span.right, width) << "flipped: " << flip;
        }
        // Unflipped, the middle of the card lies right of 512; flipped, it does not.
        EXPECT_EQ(CardSpan().Middle() > width / 2, !flip) << "the card leans away from its speaker";
    }
    Menus::speechMenu->Show("A word from nobody.", "");
    Run(1);
    // This card stands in the middle, between 511 and 513.
    EXPECT_NEAR(CardSpan().Middle(), width / 2, 1);
}

TEST_F(SpeechMenuTest, ANewSpeechKeepsItsSpeakerAndRestartsTheWait) {
    int removals = 0;
    Menus::speechMenu->DeactivateEvent.Subscribe(Menus::speechMenu.Get(), [&removals] { ++removals; });

    Menus::speechMenu->Show("First.", "neighbour", SpeechAnimationTrigger::Happy, false, false, SpeechMenuStyle::Normal,
                            2);
    // The first speech would end at 2 seconds and is replaced at 1.5. The check at 2.5 is past
    // that end, and the second speech, due at 3.5, is gone by the check at 4.
    Run(1.5f);
    // The Ref does not keep the speaker alive; it turns false when the object is destroyed, which
    // the last check depends on.
    const Ref<SceneObject> speaker = Card().FindChild("Portrait")->FindChild("neighbour");
    ASSERT_TRUE(speaker);
    Menus::speechMenu->Show("Second.", "neighbour", SpeechAnimationTrigger::QuestHappy, false, false,
                            SpeechMenuStyle::Normal, 2);
    Run(1);
    EXPECT_TRUE(IsShown("SpeechMenu/Front/Normal")) << "the first speech's wait no longer counts";
    // It is the same object, not a new one of the same name, although the second speech asks for
    // another animation.
    EXPECT_EQ(Card().FindChild("Portrait")->FindChild("neighbour"), speaker.Get());
    EXPECT_EQ(removals, 0) << "a replaced speech is not removed";
    Run(1.5f);
    EXPECT_FALSE(IsShown("SpeechMenu/Front/Normal"));
    EXPECT_EQ(removals, 1);
    EXPECT_FALSE(speaker) << "a hidden card lets its speaker go";
}

TEST_F(SpeechMenuTest, TheSmallPanelIsReusedAndATapRemovesItOnce) {
    int removals = 0;
    SmallSpeechPanel* panel = SmallSpeechPanel::Create("", "Here.", {}, true, "", false);
    ASSERT_TRUE(panel);
    // The same shape at another place reuses the panel, so the pointer stays the same and the text
    // changes.
    EXPECT_EQ(SmallSpeechPanel::Create("", "And here.", {.x = 10, .y = 20}, true, "", false), panel);
    panel->RemoveEvent.Subscribe(Menus::speechMenu.Get(), [&removals] { ++removals; });
    Run(1);
    EXPECT_EQ(TextOf("SmallSpeechPanel/Text"), "And here.");
    Tap("SmallSpeechPanel/Continue");
    EXPECT_EQ(SmallSpeechPanel::Instance(), nullptr);
    EXPECT_EQ(removals, 1);
    // The tap has already removed the panel, so this must not raise the event a second time.
    SmallSpeechPanel::Destroy();
    EXPECT_EQ(removals, 1) << "with no panel there is nothing to remove";
}

TEST_F(SpeechMenuTest, ASmallPanelOfAnotherShapeTakesThePlaceOfTheOneShown) {
    int removals = 0;
    SmallSpeechPanel* wide = SmallSpeechPanel::Create("", "Here.", {}, true, "", false);
    ASSERT_TRUE(wide);
    wide->RemoveEvent.Subscribe(Menus::speechMenu.Get(), [&removals] { ++removals; });
    // Copied now because the wide panel is removed by the next Create and can no longer be asked.
    const Vec2 wideSize = wide->Object()->Get<Widget>()->Size();
    SmallSpeechPanel* upright = SmallSpeechPanel::Create(
        "", "Beside the dishes.", {.x = 300, .y = 40, .shape = SmallSpeechShape::Upright}, true, "", false);
    ASSERT_TRUE(upright);
    // The event has come before any frame has run, so the old panel is removed within Create
    // itself.
    EXPECT_EQ(removals, 1) << "the wide card goes, and whoever waited on it hears so";
    EXPECT_EQ(upright->Shape(), SmallSpeechShape::Upright);
    EXPECT_EQ(SmallSpeechPanel::Instance(), upright);
    Run(1);
    const Vec2 size = upright->Object()->Get<Widget>()->Size();
    EXPECT_GT(size.y, size.x);
    EXPECT_LT(size.x, wideSize.x);
    // The x and y of the placement become the local position, unchanged once the panel has
    // settled.
    EXPECT_EQ(Vec2(upright->Object()->LocalPosition()), Vec2(300, 40));
    EXPECT_EQ(TextOf("SmallSpeechPanel/Text"), "Beside the dishes.");

    SmallSpeechPanel* compact = SmallSpeechPanel::Create(
        "", "In the corner.", {.x = 270, .y = -236, .shape = SmallSpeechShape::Compact}, true, "", false);
    ASSERT_TRUE(compact);
    EXPECT_EQ(compact->Shape(), SmallSpeechShape::Compact);
    Run(1);
    const Vec2 compactSize = compact->Object()->Get<Widget>()->Size();
    // Compact is narrower than the wide panel and lower than the upright one.
    EXPECT_LT(compactSize.x, wideSize.x);
    EXPECT_LT(compactSize.y, size.y);
    EXPECT_EQ(TextOf("SmallSpeechPanel/Text"), "In the corner.");
    // A placement that names no shape means Wide, whatever was shown before.
    EXPECT_EQ(SmallSpeechPanel::Create("", "Back.", {}, true, "", false)->Shape(), SmallSpeechShape::Wide);
}

}  // namespace
