#pragma once

#include "engine/base/Handles.h"
#include "game/ui/buttons/Buttons.h"

class GameLoginDescription;

/// The HUD's reminder that the town is not backed up, once the game data's requirements hold. A link, or a reminder
/// the player turned down, sends it away until the game starts again.
class BackupReminderButton : public ButtonBase {
public:
    bool IsActive() const override;
    bool IsDefaultActive() const override;
    void SetActive(bool active) override;

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void OnClick();
    void Refresh();

private:
    bool AreRequirementsSatisfied() const;
    bool IsDiscardedOrBackedUp() const;
    void Discard();
    void OnLevelChanged();

    Ref<SceneObject> button;
    bool started = false;
    mutable Ptr<GameLoginDescription> gameLoginDescription;
};
