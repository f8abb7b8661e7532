#pragma once

#include "engine/base/Handles.h"
#include "game/ui/buttons/Buttons.h"

/// The base of the HUD's buttons that offer something to the player in his own world until he has it or turns it
/// down: its `button` object is what shows, and on a visit it stays hidden. A subclass does its refresh when enabled,
/// once the first frame has been reached.
class HudOfferButton : public ButtonBase {
public:
    bool IsActive() const override;
    void SetActive(bool active) override;

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;

protected:
    /// False until the first frame, and for good on a visit.
    bool IsStarted() const { return started; }

private:
    Ref<SceneObject> button;
    bool started = false;
};
