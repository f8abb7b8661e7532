#include "game/ui/menus/MenuNavigation.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Pointers.h"
#include "game/ui/menus/UIController.h"

namespace {

bool CanGoBack(const MenuElement& button) {
    return button.GetMenuBase() && button.GetUIController() && !button.GetUIController()->IsLoading();
}

}  // namespace

void MenuBackButton::DeclareFields(Fields& fields) {
    fields.Add("onBack", onBack);
    fields.Operation("OnClick", &MenuBackButton::OnClick);
}

void MenuBackButton::OnClick() {
    if (CanGoBack(*this)) {
        MenuBase* menu = GetMenuBase();
        OnNavigateBack.Fire();
        onBack.Invoke();
        menu->BackToPreviousMenu();
    }
}

void MenuBackButton::OnFrame() {
    if (WasKeyPressed(Key::Escape)) {
        OnClick();
    }
}

void MenuDestroyButton::DeclareFields(Fields& fields) {
    fields.Add("destroyOnClose", destroyOnClose);
    fields.Operation("OnClick", &MenuDestroyButton::OnClick);
}

void MenuDestroyButton::OnClick() {
    if (!CanGoBack(*this)) {
        return;
    }
    MenuBase* menu = GetMenuBase();
    OnNavigateBack.Fire();
    menu->BackToPreviousMenu();
    if (destroyOnClose) {
        GetUIController()->DestroyMenu(menu);
    }
}

void DestroyMenuOnDisable::OnDisabled() {
    if (UIController* controller = UIController::Instance()) {
        controller->DestroyMenu(GetMenuBase());
    }
}

void CloseMenuBackgroundLayer::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &CloseMenuBackgroundLayer::OnClick);
    fields.Operation("OnDragStart", &CloseMenuBackgroundLayer::OnDragStart);
}

void CloseMenuBackgroundLayer::OnClick() {
    GetMenuBase()->BackToPreviousMenu();
    if (SceneObject* ground = Pointers::FallThrough()) {
        ground->Send("OnClick");
    }
}

void CloseMenuBackgroundLayer::OnDragStart() {
    Pointers::Current().dragged = Pointers::FallThrough();
    GetMenuBase()->BackToPreviousMenu();
}

void MenuButtonNavigation::DeclareFields(Fields& fields) {
    fields.Add("onClick", onClick);
    fields.Operation("OnClick", &MenuButtonNavigation::OnClick);
}

void MenuKeyboardNavigation::DeclareFields(Fields& fields) {
    fields.Add("key", key);
    fields.Add("onKeyPress", onKeyPress);
}

void MenuKeyboardNavigation::OnFrame() {
    if (WasKeyPressed(key)) {
        onKeyPress.Invoke();
    }
}

void ClickInterceptor::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &ClickInterceptor::OnClick);
}
