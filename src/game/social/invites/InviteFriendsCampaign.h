#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/items/BaseItem.h"

class FriendNode;
class LocalPlayer;
class LootReward;
class LootSubEntryDescription;
class TimeGroupDescription;
namespace Requirements {
class RequirementGroup;
class RequirementsRef;
}  // namespace Requirements

class InviteFriendsItem;

/// <inviteFriends>: a campaign that rewards the player, one reward after the other, for each friend of the social
/// network who starts to play while one of its windows is open.
class InviteFriendsItemDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;

    Requirements::RequirementGroup* requirements() const;
    /// The end of the window open at `now`.
    std::optional<DateTime> GetCampaignExpireTime(DateTime now) const;
    std::optional<TimeSpan> GetCampaignExpireTimeSpanLeft(DateTime now) const;
    std::optional<double> GetExpireTimeLeftInSeconds(DateTime now) const;
    /// Null past the last reward.
    Ptr<LootReward> CreateLootReward(int slot) const;
    Ptr<InviteFriendsItem> CreateInviteFriendsItem();

    Ptr<TimeGroupDescription> times;
    Ptr<Requirements::RequirementsRef> requirementsRef;
    std::vector<Ptr<LootSubEntryDescription>> rewards;
};

/// The player's running campaign: who played already when it started, and whose reward he has claimed.
class InviteFriendsItem : public Item::BaseItem {
public:
    explicit InviteFriendsItem(InviteFriendsItemDescription* description) : BaseItem(description) {}

    InviteFriendsItemDescription* inviteFriendsItemDescription() const;
    /// Journals "StartInviteFriendsCampaign".
    void StartCampaign(LocalPlayer& player, DateTime now, const std::vector<Ptr<FriendNode>>& friends);
    /// Journals "StopInviteFriendsCampaign".
    void StopCampaign();
    /// Pays the next reward for a friend who joined since the start; false for one who played then or was paid.
    bool TryClaimReward(const std::string& friendFacebookId);
    std::optional<DateTime> GetCampaignExpireTime() const;
    std::optional<TimeSpan> GetCampaignExpireTimeSpanLeft(DateTime now) const;
    std::optional<double> GetExpireTimeLeftInSeconds(DateTime now) const;
    bool IsCampaignExpired(DateTime now) const;

    /// The start of the window, not the moment of starting.
    DateTime startTime = DateTime::UnixEpoch();
    std::vector<std::string> friendsAtStart;
    std::vector<std::string> newFriends;

protected:
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;
};

/// Knows when a campaign is on offer, starts and stops it, and waits for the next window's start and end.
class InviteFriendsManager : public Utils::SingletonBehaviour<InviteFriendsManager> {
public:
    static InviteFriendsManager* instance() { return Instance(); }

    void OnStarted() override;
    void OnDestroyed() override;

    InviteFriendsItem* inviteFriendsItem() const { return campaign; }
    /// The first description with an open window; once found, it is kept for the scene's life.
    InviteFriendsItemDescription* activeInviteFriendsItemDescription();
    bool IsCampaignStarted() const { return campaign != nullptr; }
    bool IsCampaignActive() { return activeInviteFriendsItemDescription() != nullptr; }
    bool IsCampaignExpired() const;
    bool AreRequirementSatisfied();
    /// `friendNodes` are the player's friends of the social network who have game accounts.
    bool TryStartCampaign(const std::vector<Ptr<FriendNode>>& friendNodes);
    void StopCampaign();
    void ShowInviteFriendsButton();

    Event<> InviteFriendCampaignStoppedEvent;

private:
    const std::vector<Ptr<InviteFriendsItemDescription>>& Descriptions();
    void CheckForActiveCampaign();
    void OnLevelUpdated();
    void WaitCampaignToExpire();
    void WaitCampaignToBeActive();
    Task WaitToStopCampaign(DateTime time);
    Task WaitToStartCampaign(DateTime time);

    std::optional<std::vector<Ptr<InviteFriendsItemDescription>>> descriptions;
    Ptr<InviteFriendsItemDescription> activeDescription;
    Ptr<InviteFriendsItem> campaign;
};
