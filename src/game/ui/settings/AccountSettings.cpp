/*
 * Switches the sign-in and sign-out buttons of Facebook and Apple to match the login state, and
 * forwards taps to the login services. The entries subscribe to login and logout events when
 * enabled and unsubscribe when disabled; they also refresh on enabling, to catch up with changes
 * made while they were off. A Facebook button that starts a login or logout turns its own collider
 * off, and the next refresh of the FacebookSetting that refers to it turns the collider on again.
 */
#include "game/ui/settings/AccountSettings.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "game/accounts/platforms/AppleSignInSocialPlatformManager.h"
#include "game/accounts/socialnetwork/FacebookAccess.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/ui/dialogs/ConfirmMenu.h"

namespace {

const std::vector<FacebookPermissionType> kReadPermissions = {FacebookPermissionType::public_profile,
                                                              FacebookPermissionType::user_friends};

// Does nothing for a null object or one without a BoxCollider.
void EnableCollider(SceneObject* object, bool enabled) {
    if (auto* collider = object ? object->Get<BoxCollider>() : nullptr) {
        collider->SetEnabled(enabled);
    }
}

/// Shown exactly when `shown`, and taking taps again.
void Show(const Ref<SceneObject>& button, bool shown) {
    if (button) {
        // The collider comes on even for a button that is being hidden, so the button takes taps
        // when it is next shown.
        EnableCollider(button.Get(), true);
        button->SetActive(shown);
    }
}

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// Null when there is no MainController, so callers check the result before they use it.
AppleSignInSocialPlatformManager* AppleSignIn() {
    const MainController* controller = MainController::Instance();
    return controller ? controller->GetAppleSignInSocialPlatformManager() : nullptr;
}

}  // namespace

void FacebookSetting::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields.Add("signInButton", signInButton);
    fields.Add("signOutButton", signOutButton);
}

void FacebookSetting::OnEnabled() {
    FacebookAccess::loginEvent().Subscribe(this, &FacebookSetting::OnLogin);
    FacebookAccess::logoutEvent().Subscribe(this, &FacebookSetting::OnLogout);
    // The events tell of changes alone, so the present state has to be read here.
    Refresh(FacebookAccess::IsSessionValid());
}

void FacebookSetting::OnDisabled() {
    FacebookAccess::loginEvent().Unsubscribe(this, &FacebookSetting::OnLogin);
    FacebookAccess::logoutEvent().Unsubscribe(this, &FacebookSetting::OnLogout);
}

// A login event with false leads here too: sign-in is shown again with its collider on, and the
// player can have another try.
void FacebookSetting::Refresh(bool signedIn) {
    Show(signInButton, !signedIn);
    Show(signOutButton, signedIn);
}

void FacebookLoginButton::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields.Operation("OnClick", &FacebookLoginButton::OnClick);
}

void FacebookLoginButton::OnClick() {
    FacebookAccess::EnsureReadPermissions(kReadPermissions);
    // Blocks a second tap while the login is under way; Show lifts this at the next refresh.
    EnableCollider(Object(), false);
}

void FacebookLogoutButton::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields.Operation("OnClick", &FacebookLogoutButton::OnClick);
}

void FacebookLogoutButton::OnClick() {
    FacebookAccess::Logout();
    EnableCollider(Object(), false);
}

void ConfirmFacebookLogoutButton::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields.Operation("OnClick", &ConfirmFacebookLogoutButton::OnClick);
}

void ConfirmFacebookLogoutButton::OnClick() {
    // Nothing is logged out yet: the dialog hands the player's choice to OnAnswer.
    Menus::confirmMenu->Show(Utils::LocalizationUtils::Get("FacebookLogoutConfirmation"),
                             Bind(this, &ConfirmFacebookLogoutButton::OnAnswer));
}

void ConfirmFacebookLogoutButton::OnAnswer(bool confirmed) {
    // A no leaves both the session and the collider alone, so the button can be tapped again.
    if (!confirmed) {
        return;
    }
    FacebookAccess::Logout();
    EnableCollider(Object(), false);
}

void AppleSignInButton::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields.Add("signInButton", signInButton);
    fields.Add("signOutButton", signOutButton);
    fields.Add("appleSignInPanel", appleSignInPanel);
    fields.Operation("OnClick", &AppleSignInButton::OnClick);
}

void AppleSignInButton::OnEnabled() {
    // Without a manager there is nothing to subscribe to, and Refresh below hides the entry.
    if (AppleSignInSocialPlatformManager* manager = AppleSignIn()) {
        manager->authenticatedEvent.Subscribe(this, &AppleSignInButton::OnAuthenticated);
        manager->LogoutEvent.Subscribe(this, &AppleSignInButton::Refresh);
    }
    Refresh();
}

void AppleSignInButton::OnDisabled() {
    // The manager is looked up afresh rather than kept from OnEnabled, so it is not touched if it
    // has gone in the meantime.
    if (AppleSignInSocialPlatformManager* manager = AppleSignIn()) {
        manager->authenticatedEvent.Unsubscribe(this, &AppleSignInButton::OnAuthenticated);
        manager->LogoutEvent.Unsubscribe(this, &AppleSignInButton::Refresh);
    }
}

void AppleSignInButton::Refresh() {
    const AppleSignInSocialPlatformManager* manager = AppleSignIn();
    // Without a manager or signInWithApple all three objects are hidden. Otherwise the panel is
    // shown with exactly one button: sign-out when ready() is true, sign-in when it is false.
    const bool available = manager && manager->signInWithApple;
    const bool ready = available && manager->ready();
    SetShown(signInButton, available && !ready);
    SetShown(signOutButton, available && ready);
    SetShown(appleSignInPanel, available);
}

void AppleSignInButton::OnClick() {
    if (AppleSignInSocialPlatformManager* manager = AppleSignIn()) {
        // The buttons are not changed here; that waits for authenticatedEvent, which runs Refresh
        // whether the login succeeded or not.
        manager->Login();
    }
}

void AppleSignOutButton::DeclareFields(Fields& fields) {
    MenuElement::DeclareFields(fields);
    fields.Operation("OnClick", &AppleSignOutButton::OnClick);
}

void AppleSignOutButton::OnClick() {
    if (AppleSignInSocialPlatformManager* manager = AppleSignIn()) {
        // AppleSignInButton follows through its subscription to LogoutEvent, so this button need
        // not know it.
        manager->Logout();
    }
}

void RegisterAccountSettings() {
    RegisterComponent<FacebookSetting>("FacebookSetting");
    RegisterComponent<FacebookLoginButton>("FacebookLoginButton");
    RegisterComponent<FacebookLogoutButton>("FacebookLogoutButton");
    RegisterComponent<ConfirmFacebookLogoutButton>("ConfirmFacebookLogoutButton");
    RegisterComponent<AppleSignInButton>("AppleSignInButton");
    RegisterComponent<AppleSignOutButton>("AppleSignOutButton");
}
