#pragma once

#include <optional>
#include <string>

#include "engine/base/Handles.h"
#include "engine/scene/Component.h"
#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"

class GameUser;
class Label;
class LocalPlayer;
class OtherAccountResponseNode;
class SocialPlatformManager;
class UserBadge;

/// A platform user: his name, his picture and the platform's icon.
class SocialPlatformEntry : public Component {
public:
    void DeclareFields(Fields& fields) override;

    /// No user hides the entry.
    void SetContent(GameUser* user, const Template* icon = nullptr);
    void SetFacebookContent(GameUser* user) { SetContent(user, &facebookIconPrefab); }
    void SetAppleSignInContent(GameUser* user) { SetContent(user, &appleSignInIconPrefab); }
    /// With the icon of the phone's game services, if they are Google Play's or Game Center.
    void SetSocialPlatformContent(GameUser* user);
    /// By the kind of the manager, with its local user.
    void SetContentFor(SocialPlatformManager* manager);

private:
    Template facebookIconPrefab;
    Template gameCenterIconPrefab;
    Template googlePlayIconPrefab;
    Template appleSignInIconPrefab;
    Ref<Label> playerName;
    Ref<UserBadge> userBadge;
    Ref<SceneObject> iconContainer;
};

/// A game account: its player's name, level, coins and gems, and when it was last played.
class AccountEntry : public Component {
public:
    void DeclareFields(Fields& fields) override;

    void SetContent(const std::optional<std::string>& firstName, int level, int coins, int cash,
                    const std::optional<std::string>& time, const std::string& userId);
    void SetContent(const OtherAccountResponseNode& answer);
    void SetContent(LocalPlayer& player);
    void SetContent(const AccountEntry& other);

private:
    Ref<Label> titleLabel;
    Ref<Label> nicknameLabel;
    Ref<Label> levelLabel;
    Ref<Label> coinsLabel;
    Ref<Label> cashLabel;
    Ref<Label> updateTimeLabel;

    std::optional<std::string> firstName;
    int level = 0;
    int coins = 0;
    int cash = 0;
    std::optional<std::string> time;
    std::string userId;
};

/// The family of menus that put a switch of account to the player. While one shows, the account manager starts no
/// lookup. Each destroys itself when it closes.
class SwitchAccountMenuBase : public MenuElement {
public:
    static inline bool isDisplaying = false;

    void OnEnabled() override { isDisplaying = true; }
    void OnDisabled() override;

protected:
    void Close();
    static std::string PlatformName(SocialPlatformManager* manager);

    Ref<SocialPlatformManager> socialPlatformManager;
};

/// "Another town is saved for this login": load it, or keep this one.
class SwitchAccountMenu : public SwitchAccountMenuBase {
public:
    static constexpr const char* MENU_TEMPLATE = "UI/Menu/SwitchAccountMenu";
    static constexpr int MIN_PLAYER_LEVEL_FOR_CONFIRM_DIALOG = 4;

    static SwitchAccountMenu* Create(SocialPlatformManager* manager, const OtherAccountResponseNode& answer);

    void DeclareFields(Fields& fields) override;
    void Show(SocialPlatformManager* manager, const OtherAccountResponseNode& answer);

private:
    void OnYes();
    void OnCancel();

    Ref<Label> textLabel;
    Ref<SocialPlatformEntry> socialPlatformEntry;
    Ref<AccountEntry> otherAccountEntry;
    Ptr<OtherAccountResponseNode> node;
};

/// The toggle that the confirmation asks to be turned on.
class SwitchAccountToggleButton : public Component {
public:
    void DeclareFields(Fields& fields) override;

    bool IsOn() const;
    void SetOn(bool on);
    void Toggle() { SetOn(!IsOn()); }

private:
    Ref<SceneObject> bgOn;
    Ref<SceneObject> bgOff;
};

/// "This town has no backup and would be lost": the player turns the toggle on to go ahead.
class SwitchAccountConfirmMenu : public SwitchAccountMenuBase {
public:
    static constexpr const char* MENU_TEMPLATE = "UI/Menu/SwitchAccountConfirmMenu";

    static SwitchAccountConfirmMenu* Create(SocialPlatformManager* manager, const OtherAccountResponseNode& answer);

    void DeclareFields(Fields& fields) override;
    void Show(SocialPlatformManager* manager, const OtherAccountResponseNode& answer);

private:
    void OnToggle();
    void OnConfirm();
    void OnCancel();

    Ref<SwitchAccountToggleButton> toggleButton;
    Ref<SceneObject> toggleNotActiveSign;
    Ref<Label> localAccountLabel;
    Ref<Label> cloudAccountLabel;
    Ptr<OtherAccountResponseNode> node;
};

/// The player keeps this town; the login stays with the other.
class SwitchAccountCancelMenu : public SwitchAccountMenuBase {
public:
    static constexpr const char* MENU_TEMPLATE = "UI/Menu/SwitchAccountCancelMenu";

    static SwitchAccountCancelMenu* Create(SocialPlatformManager* manager);

    void DeclareFields(Fields& fields) override;

private:
    void OnConfirm();
};

/// "This town is saved with another login": start a new game for this one, or not.
class NewGameMenu : public SwitchAccountMenuBase {
public:
    static constexpr const char* MENU_TEMPLATE = "UI/Menu/NewGameMenu";

    static NewGameMenu* Create(SocialPlatformManager* manager);

    void DeclareFields(Fields& fields) override;
    void Show(SocialPlatformManager* manager);

private:
    void OnStartNewGame();
    void OnCancel();

    Ref<Label> titleLabel;
    Ref<Label> textLabel;
    Ref<SocialPlatformEntry> currentEntry;
};

/// Backs the account up with the game services' login, by hand.
class BackupConfirmMenu : public MenuElement {
public:
    static constexpr const char* MENU_TEMPLATE = "UI/Menu/BackupConfirmMenu";

    static BackupConfirmMenu* Create();

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnDisabled() override;

private:
    void OnYes();
    void OnCancel();

    Ref<Label> textLabel;
    Ref<SocialPlatformEntry> socialPlatformEntry;
};

class BackupSuccessMenu : public MenuElement {
public:
    static constexpr const char* MENU_TEMPLATE = "UI/Menu/BackupSuccessMenu";

    static BackupSuccessMenu* Create();

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnDisabled() override;

private:
    void OnConfirm();

    Ref<Label> titleLabel;
    Ref<SocialPlatformEntry> socialPlatformEntry;
};
