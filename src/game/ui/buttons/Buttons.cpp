/*
 * Implements buttons that switch their look together with their tappability, and buttons that lead
 * to another menu. The first kind shares SetTappable, which toggles the collider, so a greyed
 * button stays visible but takes no taps.
 */
#include "game/ui/buttons/Buttons.h"

#include "engine/physics/BoxCollider.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/menus/WidgetUtils.h"

namespace {

// A button without a BoxCollider is left as it is.
void SetTappable(const Component& button, bool tappable) {
    if (BoxCollider* collider = button.Object()->Get<BoxCollider>()) {
        collider->SetEnabled(tappable);
    }
}

}  // namespace

void BasicButton::DeclareFields(Fields& fields) {
    fields.Add("disabledColor", disabledColor);
    fields.Add("label", text);
    fields.Add("background", background);
    fields.Add("disabledBackground", disabledBackground);
    fields.Operation("ConsumeInput", &BasicButton::ConsumeInput);
}

// Remembers the widget's colour before SetEnabled can tint it, as this is the colour that enabling
// restores.
void BasicButton::OnCreated() {
    if (const Widget* widget = Object()->Get<Widget>()) {
        defaultColor = widget->GetColor();
    }
    if (disabledBackground) {
        disabledBackground->SetActive(false);
    }
}

void BasicButton::SetEnabled(bool enabled) {
    // Disabling also activates the object: a disabled button is shown, not hidden.
    SetActive(true);
    SetTappable(*this, enabled);
    // With a disabledBackground the two backgrounds swap and no tint is applied, so background
    // must be set as well.
    if (disabledBackground) {
        background->SetActive(enabled);
        disabledBackground->SetActive(!enabled);
    } else {
        Utils::WidgetUtils::SetWidgetColor(Object(), enabled ? defaultColor : disabledColor);
    }
}

void ToggleButton::DeclareFields(Fields& fields) {
    fields.Add("counterparts", counterparts);
    fields.Add("selectedBg", selectedBg);
    fields.Add("unselectedBg", unselectedBg);
}

void ToggleButton::OnStarted() {
    isStarted = true;
    RefreshButton();
}

void ToggleButton::OnEnabled() {
    // Skips an enable that comes before OnStarted, which does the first refresh itself.
    if (isStarted) {
        RefreshButton();
    }
}

void ToggleButton::RefreshButton() {
    const bool on = IsOn();
    // The button that is on can't be tapped again.
    SetTappable(*this, !on);
    MenuUtils::SetActive(selectedBg, on);
    MenuUtils::SetActive(unselectedBg, !on);
}

void ToggleButton::RefreshAll() {
    RefreshButton();
    for (ToggleButton* counterpart : counterparts) {
        // Counterparts that are disabled now catch up in their own OnEnabled.
        if (counterpart && counterpart->IsEnabled()) {
            counterpart->RefreshButton();
        }
    }
}

void GreyableButton::DeclareFields(Fields& fields) {
    fields.Add("bgSprite", bgSprite);
    fields.Add("disableSpriteName", disableSpriteName);
    fields.Add("enableSpriteName", enableSpriteName);
}

void GreyableButton::SetEnable(bool enable) {
    // Looked up on first use when the field is unset, so the object then needs a Sprite.
    if (!bgSprite) {
        bgSprite = Object()->Get<Sprite>();
    }
    bgSprite->SetSpriteName(enable ? enableSpriteName : disableSpriteName);
    SetTappable(*this, enable);
}

void GotoMenuButton::DeclareFields(Fields& fields) {
    fields.Add("gotoMenu", gotoMenu);
    fields.Add("hideCurrentMenu", hideCurrentMenu);
    fields.Operation("OnClick", &GotoMenuButton::OnClick);
}

void GotoMenuButton::OnClick() {
    // An empty name or an unknown menu makes the click do nothing.
    if (MenuBase* next = gotoMenu.empty() ? nullptr : GetUIController()->GetMenu(gotoMenu)) {
        next->Activate(GetMenuBase(), hideCurrentMenu);
    }
}

void OpenMenuButton::DeclareFields(Fields& fields) {
    fields.Add("menuTemplate", menuTemplate);
    fields.Operation("OnClick", &OpenMenuButton::OnClick);
}

void OpenMenuButton::OnClick() {
    UIController::Instance()->CreateMenu(menuTemplate)->Activate();
}
