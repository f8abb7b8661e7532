#include "game/debug/tools/IapTesterMenu.h"

#include "engine/base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/TextInput.h"
#include "game/debug/DebugSwitch.h"
#include "game/foundation/platform/RuntimePlatformUtils.h"
#include "game/server/login/UserManager.h"

void IapTesterMenu::DeclareFields(Fields& fields) {
    fields.Add("input", input);
    fields.Add("enabledOKButton", enabledOKButton);
    fields.Add("disabledOKButton", disabledOKButton);
    fields.Operation("TestIAP", &IapTesterMenu::TestIAP);
}

void IapTesterMenu::OnCreated() {
    input->SubmittedEvent.Subscribe(this, &IapTesterMenu::TestIAP);
}

void IapTesterMenu::Show() {
    GetMenuBase()->Activate();
    input->SetFocused(true);
    input->ChangedEvent.Subscribe(this, &IapTesterMenu::RefreshOKButton);
    RefreshOKButton();
}

void IapTesterMenu::OnDisabled() {
    input->ChangedEvent.UnsubscribeAll(this);
}

std::string IapTesterMenu::iapId() const {
    return std::string(Trim(input->Value()));
}

bool IapTesterMenu::IsValidIap() const {
    // TODO(monetization/offers): the timed offers and offer packs, whose store product ids are looked up here. Until
    // there are any, no id names an offer.
    return false;
}

void IapTesterMenu::RefreshOKButton() {
    const bool isValid = IsValidIap();
    enabledOKButton->SetActive(isValid);
    disabledOKButton->SetActive(!isValid);
}

void IapTesterMenu::TestIAP() {
    if (!IsValidIap()) {
        return;
    }
    // TODO(monetization/offers): open the timed offer's menu, or the offer-pack menu for a new pack state, with the
    // analytics action TapEntry.
    GetMenuBase()->Deactivate();
}

void IapTesterButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &IapTesterButton::OnClick);
}

void IapTesterButton::OnCreated() {
    UserManager* users = UserManager::Instance();
    const bool isSandbox =
        RuntimePlatformUtils::MatchCurrentPlatformGroups({RuntimePlatformGroup::IPHONE}) && users && users->IsSandbox();
    if (!isSandbox && !DebugSwitch::IsOn()) {
        Destroy(Object());
    }
}

void IapTesterButton::OnClick() {
    if (MenuBase* menu = GetMenuBase()) {
        menu->Deactivate();
    }
    Menus::iapTesterMenu->Show();
}
