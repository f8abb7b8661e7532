#include "tools/drive/AtRest.h"

#include "engine/animation/Tween.h"
#include "engine/base/Clock.h"
#include "engine/scene/Scenes.h"
#include "game/foundation/shell/GameConstants.h"
#include "game/foundation/shell/LoadingOptimizer.h"
#include "game/foundation/shell/MainController.h"
#include "game/social/friends/FriendVisitMenu.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/ScreenFade.h"
#include "game/ui/menus/UIController.h"
#include "tools/drive/Driver.h"

namespace {

/// The friend bar makes its entries one a frame and keeps the first ones hidden until enough are there: until it is
/// complete, what it offers is not what it will offer.
bool IsFriendBarFilling() {
    const FriendVisitMenu* bar = Menus::friendVisitMenu;
    return bar && bar->Object()->IsActiveInScene() && !bar->IsBarComplete();
}

}  // namespace

void WaitUntilAtRest(Driver& game) {
    // A tap may start a menu from a task or the queue of game actions, a few frames after its release.
    constexpr double kFirstSeconds = 0.1;
    game.Wait(kFirstSeconds);
    // The screen's own fades count too, and so does a list still filling: the arrival in the world fades in from black,
    // and a picture taken before it is over shows every menu greyed.
    const auto isAtRest = [] {
        const UIController* interface = UIController::Instance();
        const ScreenFade* fade = ScreenFade::Instance();
        return !interface || (!interface->IsInputBlockActive() &&
                              !interface->GetTopMenu([](const MenuBase& menu) { return menu.IsFadingIn(); }) &&
                              !(fade && Tweens::IsTweening(fade->Object())) && !IsFriendBarFilling());
    };
    // A menu that has just come up starts its components in the next frame.
    constexpr int kFramesAtRest = 2;
    const DateTime deadline = Clock::UtcNow().AddSeconds(Driver::kPatienceSeconds);
    for (int framesAtRest = 0; framesAtRest < kFramesAtRest && Clock::UtcNow() < deadline;) {
        game.Step();
        framesAtRest = isAtRest() ? framesAtRest + 1 : 0;
    }
}

bool IsInTown() {
    return Scenes::CurrentName() == GameConstants::MAIN_SCENE_NAME && MainController::IsPlaying() &&
           !LoadingOptimizer::Instance()->IsLoadingMainScene();
}
