/*
 * Shows an arrow and takes over the click handler of Pointers while it does. ListenForClicks keeps
 * the handler that it replaced, and CleanUp, reached from both Finish and OnDestroyed, puts it
 * back. ShowArrowGameAction ends on a click, on its timer, or at once without a target.
 */
#include "game/quests/actions/ShowArrowGameAction.h"

#include "game/ui/menus/MenuUtils.h"

void ArrowGameAction::ListenForClicks() {
    lastOnClickDelegate = Pointers::ReplaceClickHandler(Bind(this, &ArrowGameAction::OnAnyClick));
}

void ArrowGameAction::PointAt(SceneObject* target, float rotation, Vec3 offset) {
    RemoveArrow();
    if (target) {
        arrow = MenuUtils::CreateArrow(target, rotation, offset);
    } else {
        Finish();
    }
}

void ArrowGameAction::RemoveArrow() {
    if (arrow) {
        Destroy(arrow.Get());
    }
    arrow = nullptr;
}

void ArrowGameAction::Finish() {
    CleanUp();
    OnGameActionCompleted();
}

void ArrowGameAction::CleanUp() {
    RemoveArrow();
    // Finish cleans up and then destroys the component, which brings OnDestroyed here again. The
    // emptied optional keeps that second call from putting the old handler back over a newer one.
    if (lastOnClickDelegate) {
        Pointers::ReplaceClickHandler(*lastOnClickDelegate);
        lastOnClickDelegate.reset();
    }
}

ShowArrowGameActionDescription::ShowArrowGameActionDescription(SceneObject* target, float rotation)
    : target(target), rotation(rotation) {}

void ShowArrowGameAction::StartGameAction() {
    const auto* description = GetDescription<ShowArrowGameActionDescription>();
    StartTask(FinishLater());
    ListenForClicks();
    // Comes last, because without a target it finishes the action, and the handler must be stored
    // by then to be put back.
    PointAt(description->target, description->rotation);
}

Task ShowArrowGameAction::FinishLater() {
    co_await Seconds(DEFAULT_ARROW_DURATION);
    Finish();
}
