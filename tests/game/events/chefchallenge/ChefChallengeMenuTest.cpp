#include <fmt/format.h>
#include <gmock/gmock.h>

#include <optional>

#include "engine/base/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widget.h"
#include "game/events/chefchallenge/ChefChallengeItem.h"
#include "game/events/chefchallenge/ChefChallengeManager.h"
#include "game/events/chefchallenge/menus/ChefChallengeMenu.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/items/levels/LevelDescription.h"
#include "game/ui/menus/MenuBase.h"
#include "tests/support/MenuFixture.h"

namespace {

/// Saturday 7 June 2025, two hours into the weekend's show.
const DateTime kDuringTheShow(2025, 6, 7, 12, 0);

/// A level-6 player with a running challenge, and the HUD's chef challenge menu.
class ChefChallengeMenuInput : public MenuFixture {
protected:
    ChefChallengeMenuInput() {
        Clock::Freeze(kDuringTheShow);
        DateTimeManager::Instance()->Invalidate();
        player.SetLevel(GameData::Find<LevelDescription>(12006));
        SceneObject::Create("Chef")->Add<ChefChallengeManager>();
        Run();
        player.GetChefChallengeItem()->Start(NowUtc());
    }
    ~ChefChallengeMenuInput() override { Clock::Reset(); }

    static MenuBase& Menu() { return *static_cast<ChefChallengeMenu*>(Menus::chefChallengeMenu)->GetMenuBase(); }
};

/// How much the widgets above it, up to `top`, fade a part: each by its own alpha. None for a part of the tint.
std::optional<float> FadeOf(const SceneObject& part, const SceneObject& top) {
    float alpha = 1;
    for (const SceneObject* above = &part; above != &top; above = above->Parent()) {
        if (above->Name() == "Tint") {
            return std::nullopt;
        }
        const Widget* widget = above == &part ? nullptr : above->Get<Widget>();
        alpha *= widget ? widget->Alpha() : 1;
    }
    return alpha;
}

TEST_F(ChefChallengeMenuInput, OpeningBlocksTheInputForAMomentAndClosingWithinItFreesIt) {
    Menus::chefChallengeMenu->Show();
    Run();
    EXPECT_TRUE(ui.IsInputBlockActive()) << "taps wait until the menu has come up";
    Run(1);
    EXPECT_FALSE(ui.IsInputBlockActive());

    // Closed by its countdown, a level-up or the player before the wait is over.
    Menu().Deactivate();
    Run();
    Menus::chefChallengeMenu->Show();
    Run();
    ASSERT_TRUE(ui.IsInputBlockActive());
    Menu().Deactivate();
    Run(1);
    EXPECT_FALSE(ui.IsInputBlockActive()) << "a menu closed within its wait left the input blocked";
    EXPECT_FALSE(IsShown("ChefChallengeMenu"));
}

TEST_F(ChefChallengeMenuInput, ADoneOrRestingTaskIsTintedWithoutFadingItsIconTextOrSkipButton) {
    for (const char* card : {"UI/ChefChallenge/CompleteTaskEntry", "UI/ChefChallenge/CooldownTaskEntry"}) {
        const SceneObject& holder = Build(fmt::format(R"(<object from="{}"/>)", card));
        for (const Widget* part : holder.GetAllInChildren<Widget>()) {
            EXPECT_EQ(FadeOf(*part->Object(), holder).value_or(1), 1.0f) << card << ": " << part->Object()->Name();
        }
    }
}

}  // namespace
