#pragma once

#include "engine/base/Handles.h"
#include "engine/scene/Component.h"
#include "game/ui/menus/MenuElement.h"

class AppleSignInSocialPlatformManager;
class SceneObject;

// The settings' entries of the social network and of Apple's sign-in. They follow the service while on screen and
// hand its taps to the service's access.

/// Shows the sign-in or the sign-out of the social network, as its session is.
class FacebookSetting : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Refresh(bool signedIn);
    void OnLogin(bool success) { Refresh(success); }
    void OnLogout() { Refresh(false); }

    Ref<SceneObject> signInButton;
    Ref<SceneObject> signOutButton;
};

/// Logs in with the game's read permissions; it takes no further tap until its entry refreshes.
class FacebookLoginButton : public Component {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnClick();
};

class FacebookLogoutButton : public Component {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnClick();
};

/// Logs out once the player has said yes.
class ConfirmFacebookLogoutButton : public Component {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnClick();
    void OnAnswer(bool confirmed);
};

/// Apple's sign-in, where the platform has it: hidden here, where it does not.
class AppleSignInButton : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override { Refresh(); }
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Refresh();
    void OnAuthenticated(bool /*success*/) { Refresh(); }
    void OnClick();

    Ref<SceneObject> signInButton;
    Ref<SceneObject> signOutButton;
    Ref<SceneObject> appleSignInPanel;
};

class AppleSignOutButton : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnClick();
};

void RegisterAccountSettings();
