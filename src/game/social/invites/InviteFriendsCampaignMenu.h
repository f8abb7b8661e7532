#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/Menus.h"

class FriendNode;
class GameUser;
class Label;
class LayoutGrid;
class LootReward;
class LootSubEntryDescription;
class ProgressBar;
class ScrollView;
class ServerRequest;
class UserBadge;

/// The open invite-friends campaign: its time left, its progress, and one slot for each reward, claimed, to claim or
/// still locked. The first time it gets the game accounts of the player's friends, and no campaign runs, it starts one.
class InviteFriendsCampaignMenu : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

    void Show();
    void OnRewardClaimed(int slotId);
    void RefreshProgressBar(int count, bool ease);
    void Refresh();

    Event<int> onRewardClaimed;

private:
    void Subscribe();
    void Unsubscribe();
    void ShowLoading();
    void ShowConnectToFacebook();
    void ShowInvite();
    void RefreshCampaignEndTime();
    void OnFriendsLoaded(bool success);
    void OnFacebookLogin(bool loggedIn);
    void OnFacebookLogout();
    void GetFriendFinderInfo();
    void OnGetFriendsInfo(const std::vector<Ptr<FriendNode>>& friendNodes, bool isFresh);
    void CheckForFriendsToClaim();
    void RefreshFriendsGrid();
    int RewardCount() const;

    Ref<LayoutGrid> friendsGrid;
    Ref<ScrollView> draggableFriendsPanel;
    Template slotPrefab;
    Ref<ProgressBar> loadingBar;
    Ref<Label> loadingBarLabel;
    Ref<Label> campaignEndTimeLabel;
    Ref<SceneObject> connectToFacebookWidget;
    Ref<SceneObject> inviteFacebookFriendButton;
    Ref<SceneObject> loadingAnimation;
    bool started = false;
    std::vector<Ptr<FriendNode>> newFriends;
    std::vector<Ptr<FriendNode>> friendsToClaim;
    Ptr<ServerRequest> getFriendsInfoRequest;
};

/// One reward of the campaign.
class InviteFriendsSlot : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

    /// A null user shows the default picture and no name.
    void SetUnlockedContent(GameUser* user, int slot);
    void SetClaimContent(GameUser* user, LootSubEntryDescription* reward, int slot);
    void SetLockedContent(LootSubEntryDescription* reward, int slot, int needed);
    void OnClickClaim();
    /// Only the first slot that waits for its claim.
    bool CanClaim() const;

private:
    void ShowLook(bool unlocked, bool claim, bool locked);
    void ShowReward(LootSubEntryDescription* reward);
    void OnRewardClaimed(int slot);

    Ref<UserBadge> playerPortrait;
    Ref<Label> rewardAmount;
    Ref<SceneObject> rewardIconContainer;
    Ref<SceneObject> lockedGroup;
    Ref<SceneObject> unlockedGroup;
    Ref<SceneObject> claimGroup;
    Ref<SceneObject> claimButtonEnabled;
    Ref<SceneObject> claimButtonDisabled;
    Ref<Label> moreFriendNeedLabel;
    Ptr<LootReward> lootReward;
    Ptr<GameUser> gameUser;
    int slotId = 0;
    int friendsNeeded = 0;
};

/// The claim button of a slot.
class InviteFriendsClaimButton : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnClick();

private:
    Ref<InviteFriendsSlot> inviteFriendsSlot;
};

namespace Menus {
inline constexpr Resident<InviteFriendsCampaignMenu> inviteFriendsCampaignMenu{"InviteFriendsCampaignMenu"};
}
