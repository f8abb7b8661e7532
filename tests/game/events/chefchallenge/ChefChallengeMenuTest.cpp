#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "engine/scene/SceneObject.h"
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

}  // namespace
