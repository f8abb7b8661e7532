#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "game/ui/menus/MenuElement.h"

class ConnectToFacebookButton;
class GameLoginMenuFacebookEntry;
class GameLoginMenuSocialPlatformEntry;
class GameUser;
class GameUserLoader;
class Label;
class SocialPlatformManager;
class UserBadge;
enum class FacebookPermissionType;

/// Shows whether the account is backed up, with an entry for the game services and one for the social network,
/// each with the linked user's name and picture. At most one is open; it follows links and log-ins while open.
class GameLoginMenu : public MenuElement {
public:
    static constexpr const char* MENU_TEMPLATE = "UI/Menu/GameLoginMenu";

    /// Does nothing while one is open.
    static void Create();
    /// Null while none is open.
    static GameLoginMenu* instance();

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    void Refresh();

private:
    void OnAuthenticated(bool success);
    void OnCancel();
    void Subscribe(SocialPlatformManager* manager);
    void Unsubscribe(SocialPlatformManager* manager);

    Ref<SceneObject> backedUpOkGameObject;
    Ref<SceneObject> backedUpWarningGameObject;
    Ref<SceneObject> facebookOnlyOkGameObject;
    Ref<SceneObject> facebookOnlyWarningGameObject;
    Ref<Label> backedUpOkLabel;
    Ref<GameLoginMenuSocialPlatformEntry> socialPlatformEntry;
    Ref<GameLoginMenuFacebookEntry> facebookEntry;
};

/// One line of the log-in menu: who is linked, by name and picture.
class GameLoginMenuSocialPlatformBaseEntry : public Component {
public:
    void DeclareFields(Fields& fields) override;
    virtual void RefreshContent() {}

protected:
    /// With no name, the not-backed-up text; a linked login whose service is signed out on this phone is said to be,
    /// whatever its name; an empty name is one that is not known.
    void ShowName(const std::optional<std::string>& name, bool signedIn);
    /// The name that the town's own login was stored with, while the service is signed in to another one.
    void ShowStoredName(const std::string& name, bool signedIn);
    /// Null hides the badge.
    void ShowPortrait(GameUser* user);
    /// The name of the line's service over its status, so that two lines that are both not connected are told apart.
    void ShowService(const SocialPlatformManager* platform);

    Ref<Label> label;
    Ref<Label> serviceLabel;
    Ref<UserBadge> userBadge;
};

/// The game services' line, with the platform's icon.
class GameLoginMenuSocialPlatformEntry : public GameLoginMenuSocialPlatformBaseEntry {
public:
    void DeclareFields(Fields& fields) override;
    void RefreshContent() override;
    void ShowPlatformIcon();

private:
    Ref<SceneObject> gameCenterIcon;
    Ref<SceneObject> googlePlayIcon;
};

/// The social network's line. A picture that is not cached yet is fetched, and shown when it comes.
class GameLoginMenuFacebookEntry : public GameLoginMenuSocialPlatformBaseEntry {
public:
    void RefreshContent() override;
    void OnDestroyed() override { DropLoader(); }

private:
    void DropLoader();
    void OnUsersLoaded(bool success, GameUserLoader* loader, std::vector<Ptr<GameUser>> users);

    Ptr<GameUserLoader> facebookGameUserLoader;
};

/// A settings entry of the phone's game services under Game Center: hidden under another platform.
class GameCenterSetting : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPauseChanged(bool paused) override;
    virtual void Refresh();

protected:
    Ref<SceneObject> gameCenterLoggedInButton;
    Ref<SceneObject> gameCenterLoginButton;

private:
    void OnAuthenticated() { Refresh(); }
};

/// The log-in menu's Game Center entry: linked, or offering a sign-in or a sync.
class GameLoginGameCenterSetting : public GameCenterSetting {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override { Refresh(); }
    void Refresh() override;

private:
    Ref<SceneObject> syncButton;
};

/// A settings entry of the phone's game services under Google Play: its sign-in and its signed-in buttons.
class GooglePlaySetting : public Component {
public:
    void DeclareFields(Fields& fields) override;
    /// Follows the services' sign-ins and sign-outs while enabled.
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPauseChanged(bool paused) override;
    void HideLoggedInButton();
    /// Looks again at the services half a second later.
    void ShowLoginWhenReady();

private:
    void RefreshButtons();
    Task RefreshLater();

    Ref<SceneObject> googlePlayLoginButton;
    Ref<SceneObject> googlePlayLoggedInButton;
};

/// The log-in menu's Google Play entry: the log-out while the services are signed in to a login and the account has an
/// id there, else the sign-in, so that a player who signed out can sign in again.
class GameLoginGooglePlaySetting : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Refresh();

    Ref<SceneObject> loggedInContent;
    Ref<SceneObject> logoutButton;
};

/// The settings' entry that opens the log-in menu in place of its own, and tells whether the town is backed up.
class GameLoginSetting : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnEnabled() override;

private:
    void Refresh();
    void OnClick();

    Ref<SceneObject> backedUpButton;
    Ref<SceneObject> notBackedUpButton;
    bool isStarted = false;
};

/// Looks the game services' login up by hand.
class SocialPlatformSyncAccountButton : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnClick();
};

/// Signs out of the game services, once the player has said yes.
class ConfirmGooglePlayLogoutButton : public Component {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnClick();
    void OnAnswer(bool confirmed);
};

/// A small connect-to-the-social-network panel that other menus embed. It hides itself once the log-in works.
class ConnectToFacebookWidget : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void Connect(const std::vector<FacebookPermissionType>& permissions);

    Event<> loginStartEvent;

private:
    void OnLogin(bool isLoggedIn);
    void ShowLoginPanel();

    Ref<SceneObject> loginPanel;
    Ref<SceneObject> loadingPanel;
    Ref<ConnectToFacebookButton> connectButton;
};

class ConnectToFacebookButton : public Component {
public:
    void DeclareFields(Fields& fields) override;

    Ref<ConnectToFacebookWidget> facebookWidget;

private:
    void OnClick();
};
