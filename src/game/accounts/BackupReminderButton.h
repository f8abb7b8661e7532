#pragma once

#include "engine/base/Handles.h"
#include "game/ui/buttons/HudOfferButton.h"

class GameLoginDescription;

/// The HUD's reminder that the town is not backed up, once the game data's requirements hold. A link, or a reminder
/// the player turned down, sends it away until the game starts again.
class BackupReminderButton : public HudOfferButton {
public:
    bool IsDefaultActive() const override;

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

    void OnClick();
    void Refresh();

private:
    bool AreRequirementsSatisfied() const;
    bool IsDiscardedOrBackedUp() const;
    void Discard();
    void OnLevelChanged();

    mutable Ptr<GameLoginDescription> gameLoginDescription;
};
