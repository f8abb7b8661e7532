#pragma once

#include <string>

#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/Menus.h"

class TextInput;

/// Opens an offer by the store product id that the tester types: a timed offer's menu, or else an offer pack's.
class IapTesterMenu : public MenuElement {
public:
    void Show();
    void TestIAP();
    bool IsValidIap() const;
    /// The typed id without the blanks around it.
    std::string iapId() const;
    void RefreshOKButton();

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnDisabled() override;

private:
    Ref<TextInput> input;
    Ref<SceneObject> enabledOKButton;
    Ref<SceneObject> disabledOKButton;
};

namespace Menus {
inline constexpr Resident<IapTesterMenu> iapTesterMenu{"IapTesterMenu"};
}

/// The settings' way into the offer tester. It stays only for a store's sandbox on the phone, or with the developer's
/// tools, and closes its own menu when tapped.
class IapTesterButton : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnClick();
};
