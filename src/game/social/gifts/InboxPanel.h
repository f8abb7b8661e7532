#pragma once

#include <vector>

#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"

class Gift;
class Label;
class LayoutGrid;
class SocialPlatformManager;
class UserBadge;

/// The gifts that friends sent through the social network, with a button that sends more and one that accepts them
/// all. Until the network's inbox is loaded it offers to connect, and waits for the log-in, the authentication and the
/// inbox.
class InboxPanel : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void Refresh();
    void ShowLoading();
    void ResetPosition();

private:
    /// The network is asked again each time the panel opens, so that a gift sent since shows.
    void AskForNewGifts();
    void RebuildEntries();
    void ShowConnectState();
    void OnFacebookLogin(bool loggedIn);
    void OnAuthenticated(bool success);
    void OnInboxLoaded(bool success);
    void OnConnectClick();
    void UnsubscribeAll();

    Template giftEntryPrefab;
    Template sendGiftsButtonPrefab;
    Template acceptAllButtonPrefab;
    Ref<SceneObject> connectToFacebookButton;
    Ref<SceneObject> loadingAnimation;
    /// The buttons that send to friends on the network or ask them, which need a log-in.
    Ref<SceneObject> sendButtons;
    Ref<LayoutGrid> giftEntryGrid;
    Ref<SocialPlatformManager> socialPlatformManager;
    bool started = false;
};

/// One gift of the inbox: who sent it, and the first reward its loot shows.
class GiftEntry : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;

    Ptr<Gift> gift;

private:
    Ref<UserBadge> playerPortrait;
    Ref<Label> nameLabel;
    Ref<SceneObject> iconContainer;
    Ref<Label> descriptionLabel;
};

/// Claims every gift of the list it was given, then has the panel show what is left.
class AcceptAllButton : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;
    void OnClick();
    /// With none shown, it is greyed out, and a line says that the friends' gifts come here.
    void ShowGiftCount(int count);

    Ref<InboxPanel> inboxPanel;
    /// The network's own list of the player's gifts.
    std::vector<Ptr<Gift>>* gifts = nullptr;

private:
    Ref<SceneObject> nothingWaiting;
};

/// Sends a gift picked at random to whichever friends the player chooses.
class SendMoreGiftsButton : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;
    void OnClick();
};

/// Sends the gift of `giftId` (a gift, or a request for one) to the friends it suits today, or, when none does, to
/// whichever friends the player chooses.
class SendGiftButton : public MenuElement {
public:
    static constexpr int SUGGESTED_RECIPIENTS = 5;

    void DeclareFields(Fields& fields) override;
    void OnClick();

private:
    int giftId = 0;
};

/// Opens the gift inbox, from the friend bar.
class OpenGiftInboxButton : public MenuElement {
public:
    static constexpr const char* MENU_TEMPLATE = "UI/Social/GiftInboxMenu";

    void DeclareFields(Fields& fields) override;
    void OnClick();
};
