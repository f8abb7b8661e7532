#pragma once

#include <set>
#include <string>

#include "engine/templates/Template.h"
#include "game/social/friends/bookmarks/FriendsGridPanel.h"

class Label;
class SocialPlatformManager;

/// The friends of the phone's game services, a page at a time; a friend shows only when the server knows him as a
/// player. A game account linked to another account of the platform than the one signed in lists none of its friends.
class SocialPlatformFriendsGridPanel : public FriendsGridPanel {
public:
    void Show() override;
    void RemoveEventListeners() override;
    void Refresh() override;
    void LoadNextFriends();

    virtual SocialPlatformManager* GetSocialPlatformManager() const;

    void DeclareFields(Fields& fields) override;

private:
    bool MayRequestIds() const;
    Ids NextPage() const;
    void ShowPage(const Ids& page, const Players& records);
    int FriendsLeft() const;

    Template nextButtonPrefab;
    Ptr<ServerRequest> getFriendsFinderInfoRequest;
    std::set<std::string> alreadyRequestedFriendIds;
};

/// The friends of the social network, in the same way.
class FacebookFriendsGridPanel : public SocialPlatformFriendsGridPanel {
public:
    SocialPlatformManager* GetSocialPlatformManager() const override;
};

/// The members of the player's food club.
class NeighbourhoodFriendsGridPanel : public FriendsGridPanel {
public:
    void Show() override;
    void RemoveEventListeners() override;

private:
    void Build();
};

/// Loads the next page of the list above it.
class LoadNextFriendsButton : public MenuElement {
public:
    void SetButton(int friendAmount);
    void OnClick();
    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> amountLabel;
};

/// Shows the list of the game services' friends while the player is signed in there, and a prompt otherwise.
class SocialPlatformFriendsPanel : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Decide();
    void OnAuthenticated(bool /*success*/) { Decide(); }

    Ref<SceneObject> activePanel;
    Ref<SceneObject> inactivePanel;
};

/// The same for the social network, whose prompt also asks for the friends permission when it is missing.
class FacebookFriendsPanel : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Decide();
    /// The prompt's button: logs in, or asks again for the friends permission that the log-in lacks.
    void OnConnectClick();
    void OnFriendsLoaded(bool /*loaded*/) { Decide(); }
    void OnLogin(bool success);

    Ref<SceneObject> activePanel;
    Ref<SceneObject> inactivePanel;
    Ref<Label> facebookLoginLabel;
};

/// Shows the club's members while the player has a club, and a prompt otherwise.
class NeighbourhoodFriendsPanel : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Decide();
    void OnGuildInfo(ServerErrorNode* /*error*/) { Decide(); }

    Ref<SceneObject> activePanel;
    Ref<SceneObject> inactivePanel;
    /// Asks him to join a club, or, below the level that clubs open at, tells him that level.
    Ref<Label> promptLabel;
    bool started = false;
};
