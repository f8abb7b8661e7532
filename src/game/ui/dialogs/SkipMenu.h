#pragma once

#include <functional>

#include "game/ui/buttons/DoubleConfirmButton.h"
#include "game/ui/menus/Menus.h"

class CostDescription;
class Label;

/// Offers to finish something now for a price. It calls back before it hides, and takes nothing itself.
class SkipMenu : public MenuElement {
public:
    using Callback = std::function<void()>;

    void Show(CostDescription* cost, Callback skip, Callback cancel = {});
    CostDescription* Cost() const { return costDescription; }
    void SetCost(CostDescription* cost);

    void Skip();
    /// Calls back, and leaves the dialog shown.
    void Cancel();
    bool TryShowNotEnoughToSkip();

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

private:
    Ref<Label> costLabel;
    Ref<SceneObject> costIconContainer;
    Callback onSkip;
    Callback onCancel;
    Ptr<CostDescription> costDescription;
};

/// The yes of the SkipMenu around it.
class SkipConfirmButton : public SpendDoubleConfirmButton {
protected:
    Ptr<CostGroupDescription> GetCost() override;
    bool TryShowNotEnoughMenu() override { return Dialog()->TryShowNotEnoughToSkip(); }
    void OnSpendConfirm() override { Dialog()->Skip(); }

private:
    Ref<SkipMenu> Dialog() const;
};

/// The no of the SkipMenu around it.
class SkipCancelButton : public Component {
public:
    void OnClick();
    void DeclareFields(Fields& fields) override;
};

namespace Menus {
inline constexpr Resident<SkipMenu> skipMenu{"SkipMenu"};
}
