#include <gtest/gtest.h>

#include "engine/physics/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Widget.h"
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
    SpeechMenuTest() { Screen::SetSize(1024, 768); }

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

    static Span CardSpan() {
        Bounds bounds;
        for (const Vec3& corner : Card().Get<Widget>()->WorldCorners()) {
            bounds.Include(corner);
        }
        return OnScreen(bounds);
    }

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
        Run(1);
        for (const Span span : {SpeakerSpan(), CardSpan()}) {
            EXPECT_GE(span.left, 0) << "flipped: " << flip;
            EXPECT_LE(span.right, width) << "flipped: " << flip;
        }
        EXPECT_EQ(CardSpan().Middle() > width / 2, !flip) << "the card leans away from its speaker";
    }
    Menus::speechMenu->Show("A word from nobody.", "");
    Run(1);
    EXPECT_NEAR(CardSpan().Middle(), width / 2, 1);
}

}  // namespace
