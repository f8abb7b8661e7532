/*
 * Shows and hides one object for a HUD button, and on a visit hides it and leaves the button
 * unstarted.
 */
#include "game/ui/buttons/HudOfferButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "game/foundation/shell/MainController.h"

bool HudOfferButton::IsActive() const {
    return button && button->IsActiveSelf();
}

void HudOfferButton::SetActive(bool active) {
    if (button) {
        button->SetActive(active);
    }
}

void HudOfferButton::DeclareFields(Fields& fields) {
    fields.Add("button", button);
}

void HudOfferButton::OnStarted() {
    if (MainController::GetCurrentlyViewedPlayer() != MainController::GetLocalPlayer()) {
        SetActive(false);
        return;
    }
    started = true;
    // A subclass that was enabled earlier found IsStarted false, so its refresh is run now, after
    // the flag is set.
    OnEnabled();
}
