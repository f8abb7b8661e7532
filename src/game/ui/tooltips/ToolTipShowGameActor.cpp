#include "game/ui/tooltips/ToolTipShowGameActor.h"

#include "engine/scene/Frame.h"
#include "game/actors/GameActor.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"

namespace {

constexpr float kZoomDistance = 60;
constexpr float kArrowSeconds = 10;

Task RemoveWhenSeen(Ref<SceneObject> arrow) {
    const float endTime = Frame::Time() + kArrowSeconds;
    while (arrow && Frame::Time() < endTime && !UIController::Instance()->GetActiveMenu()) {
        co_await NextFrame();
    }
    Destroy(arrow.Get());
}

}  // namespace

void ToolTipShowGameActor::Open() {
    if (gameActor) {
        FocusCamera(gameActor->Object()->Position(), kZoomDistance, Bind(this, &ToolTipShowGameActor::PointAtActor));
    } else {
        FireOpenEvent();
    }
}

void ToolTipShowGameActor::PointAtActor() {
    if (gameActor) {
        // The arrow goes with the actor by itself. The watch is the interface's, since an actor may be switched off.
        UIController::Instance()->StartTask(RemoveWhenSeen(MenuUtils::CreateArrow(gameActor->Object())));
    }
}
