#pragma once

#include "game/ui/menus/GameModeMenuElement.h"

class Button;
class ReplaceBuildingMode;

/// The two ways out of the ReplaceBuildingMode. Confirming is possible only where the building fits.
class ReplaceBuildingInstruction : public GameModeMenuElement<ReplaceBuildingMode> {
public:
    void DeclareFields(Fields& fields) override;
    void OnFrame() override;

private:
    bool CanConfirm() const;
    void OnConfirm();
    void OnCancel();

    Ref<Button> confirmButton;
};
