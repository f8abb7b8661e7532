/*
 * Turns taps and keys into steps back, destroyed menus or configured operations. The buttons first
 * check that going back is possible, then tell their listeners, and only then hide the menu. Key
 * handling goes through WasKeyPressed, so a menu that is not on top ignores the keyboard. Handlers
 * registered as operations can be called by name.
 */
#include "game/ui/menus/MenuNavigation.h"

#include <utility>

#include "engine/templates/Fields.h"
#include "engine/widgets/Pointers.h"
#include "engine/widgets/Widget.h"
#include "game/ui/menus/UIController.h"

namespace {

// The order of the tests matters: the controller is asked about loading only once it is known to
// exist.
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
        // Fetched before the listeners run, so the menu that goes back is the one the button
        // belonged to at the tap.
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

// The list of hidden widgets is also the covered state. If nothing was enabled to hide, the list
// stays empty and the cross still counts as uncovered, so the next call looks again.
void MenuCross::SetCovered(bool covered) {
    if (covered == IsCovered()) {
        return;
    }
    if (!covered) {
        for (const Ref<Widget>& widget : std::exchange(hidden, {})) {
            // A widget may have been destroyed while the cross was covered.
            if (widget) {
                widget->SetEnabled(true);
            }
        }
        return;
    }
    // Only what is drawn now, so that a part its button keeps hidden stays so when the cross comes back.
    for (Widget* widget : Object()->GetAllInChildren<Widget>()) {
        if (widget->IsEnabled()) {
            widget->SetEnabled(false);
            hidden.emplace_back(widget);
        }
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
    // The tap is passed on only after the menu has been told to go back, and is dropped if nothing
    // lies beneath.
    if (SceneObject* ground = Pointers::FallThrough()) {
        ground->Send("OnClick");
    }
}

void CloseMenuBackgroundLayer::OnDragStart() {
    // The drag gets its new target before the menu is hidden, so the rest of the gesture goes to
    // what lies beneath.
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
