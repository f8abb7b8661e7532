/*
 * Runs invite-friends campaigns, from their descriptions through the player's saved item to the
 * manager that times them. A description gives the time windows, the requirements and an ordered
 * list of rewards; the item remembers when the campaign started, who was a friend then and who has
 * joined since. The manager resumes or ends a saved campaign at start, then alternates between
 * waiting for a window to open and for it to close. Level-ups are listened to only while
 * requirements are unmet.
 */
#include "game/social/invites/InviteFriendsCampaign.h"

#include <algorithm>

#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/gamedata/requirements/RequirementsRef.h"
#include "game/gamedata/time/TimeGroupDescription.h"
#include "game/items/ItemXmlToTypeMappings.h"
#include "game/items/LocalPlayer.h"
#include "game/items/loot/LootSubEntryDescription.h"
#include "game/items/rewards/Loots.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/JsonSaveUtils.h"
#include "game/server/records/SocialNodes.h"
#include "game/social/invites/InviteFriendsButton.h"

namespace {

// No end gives no span, while an end already passed gives a zero span, never a negative one. With
// an end at 12:00, 11:58 leaves two minutes and 12:05 leaves zero.
std::optional<TimeSpan> SpanLeft(std::optional<DateTime> end, DateTime now) {
    if (!end) {
        return std::nullopt;
    }
    return *end > now ? *end - now : TimeSpan();
}

std::optional<double> SecondsLeft(std::optional<TimeSpan> span) {
    return span ? std::optional(span->TotalSeconds()) : std::nullopt;
}

}  // namespace

void InviteFriendsItemDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Child("times", times);
    fields.Child("requirements", "requirementsRef", requirementsRef);
    // The order of the rewards matters: the first new friend earns slot 0, the second slot 1.
    fields.Kinds<LootSubEntryXmlToTypeMappings>("rewards", rewards);
}

Ptr<Item::BaseItem> InviteFriendsItemDescription::CreateItem() {
    return CreateInviteFriendsItem();
}

Ptr<InviteFriendsItem> InviteFriendsItemDescription::CreateInviteFriendsItem() {
    return Make<InviteFriendsItem>(this);
}

Requirements::RequirementGroup* InviteFriendsItemDescription::requirements() const {
    // Null when the description names no requirements, so callers go through
    // IsSatisfiedNullChecked.
    return requirementsRef ? requirementsRef->GetRequirementGroup() : nullptr;
}

std::optional<DateTime> InviteFriendsItemDescription::GetCampaignExpireTime(DateTime now) const {
    // The end of the window that is active at the given time, so the answer depends on the moment
    // asked about and not only on the description.
    return times ? times->GetActiveEndDateTime(now) : std::nullopt;
}

std::optional<TimeSpan> InviteFriendsItemDescription::GetCampaignExpireTimeSpanLeft(DateTime now) const {
    return SpanLeft(GetCampaignExpireTime(now), now);
}

std::optional<double> InviteFriendsItemDescription::GetExpireTimeLeftInSeconds(DateTime now) const {
    return SecondsLeft(GetCampaignExpireTimeSpanLeft(now));
}

Ptr<LootReward> InviteFriendsItemDescription::CreateLootReward(int slot) const {
    // Slots count from 0. With three rewards slot 2 is the last, and slot 3 or an empty entry
    // gives null, which callers must accept as no reward.
    if (slot < 0 || slot >= static_cast<int>(rewards.size()) || !rewards[slot]) {
        return nullptr;
    }
    return rewards[slot]->CreateLootReward();
}

InviteFriendsItemDescription* InviteFriendsItem::inviteFriendsItemDescription() const {
    return As<InviteFriendsItemDescription>(description.Get());
}

void InviteFriendsItem::StartCampaign(LocalPlayer& player, DateTime now, const std::vector<Ptr<FriendNode>>& friends) {
    const InviteFriendsItemDescription* campaign = inviteFriendsItemDescription();
    const std::optional<DateTime> windowStart =
        campaign && campaign->times ? campaign->times->GetActiveStartDateTime(now) : std::nullopt;
    // The window's own start is preferred to the current time. Either way GetCampaignExpireTime
    // can later ask for the window around this moment.
    startTime = windowStart.value_or(now);
    // These friends are the baseline: TryClaimReward refuses them, so only friends who join later
    // earn something. The list has to be complete before it is sent to the server below.
    friendsAtStart.clear();
    for (const Ptr<FriendNode>& friendNode : friends) {
        if (friendNode) {
            friendsAtStart.push_back(friendNode->facebookId.value_or(""));
        }
    }
    newFriends.clear();
    player.AddItem(this);
    ValidationManager::Instance()->StartInviteFriendsCampaign(friendsAtStart);
}

void InviteFriendsItem::StopCampaign() {
    if (LocalPlayer* player = Owner()) {
        player->RemoveItem(this, 1);
    }
    // Sent even when the item has no owner to be removed from.
    ValidationManager::Instance()->StopInviteFriendsCampaign();
}

bool InviteFriendsItem::TryClaimReward(const std::string& friendFacebookId) {
    // A friend counts once, and not at all if already a friend at the start.
    if (std::ranges::count(newFriends, friendFacebookId) > 0 ||
        std::ranges::count(friendsAtStart, friendFacebookId) > 0) {
        return false;
    }
    // Recorded before the reward is chosen, because the slot is the new size minus one: the first
    // friend makes the size 1 and gets slot 0. The entry also blocks a second claim for the same
    // friend.
    newFriends.push_back(friendFacebookId);
    ValidationManager::Instance()->InviteFriendsCampaignClaimRewards(friendFacebookId);
    const InviteFriendsItemDescription* campaign = inviteFriendsItemDescription();
    const Ptr<LootReward> reward =
        campaign ? campaign->CreateLootReward(static_cast<int>(newFriends.size()) - 1) : nullptr;
    if (LocalPlayer* player = Owner(); player && reward) {
        Make<Loots>(LootRewards{reward})->AddToPlayer(*player, nullptr);
    }
    // True means that the friend was accepted. With two rewards, a third friend is still recorded
    // and reported but brings no loot.
    return true;
}

std::optional<DateTime> InviteFriendsItem::GetCampaignExpireTime() const {
    const InviteFriendsItemDescription* campaign = inviteFriendsItemDescription();
    // Asks with the saved start and not the current time, so the end can still be found after the
    // window has closed.
    return campaign ? campaign->GetCampaignExpireTime(startTime) : std::nullopt;
}

std::optional<TimeSpan> InviteFriendsItem::GetCampaignExpireTimeSpanLeft(DateTime now) const {
    return SpanLeft(GetCampaignExpireTime(), now);
}

std::optional<double> InviteFriendsItem::GetExpireTimeLeftInSeconds(DateTime now) const {
    return SecondsLeft(GetCampaignExpireTimeSpanLeft(now));
}

bool InviteFriendsItem::IsCampaignExpired(DateTime now) const {
    const std::optional<DateTime> end = GetCampaignExpireTime();
    // A campaign whose end cannot be found counts as expired, so OnStarted stops it instead of
    // waiting without a limit. The end itself is already outside the campaign.
    return !end || now >= *end;
}

Ptr<ItemNode> InviteFriendsItem::WriteSaveDataImpl() {
    // These three fields must match those in ReadSaveDataImpl, or a campaign loses its start or
    // its friends on reload.
    auto node = Make<InviteFriendsItemNode>();
    node->startTime = Utils::JsonSaveUtils::WriteDateTime(startTime);
    node->friendsAtStart = friendsAtStart;
    node->newFriends = newFriends;
    return node;
}

void InviteFriendsItem::ReadSaveDataImpl(const ItemNode& record) {
    const auto* node = As<InviteFriendsItemNode>(&record);
    // A record of another type leaves the item as it was.
    if (!node) {
        return;
    }
    startTime = Utils::JsonSaveUtils::ReadDateTime(node->startTime);
    friendsAtStart.assign(node->friendsAtStart.begin(), node->friendsAtStart.end());
    newFriends.assign(node->newFriends.begin(), node->newFriends.end());
}

const std::vector<Ptr<InviteFriendsItemDescription>>& InviteFriendsManager::Descriptions() {
    // An empty search result is kept too, as the optional is then set; the descriptions are
    // searched for once. The reference returned is to the manager's own list.
    if (!descriptions) {
        descriptions = DescriptionDatabase::FindDescriptions<InviteFriendsItemDescription>();
    }
    return *descriptions;
}

InviteFriendsItemDescription* InviteFriendsManager::activeInviteFriendsItemDescription() {
    // Once found, a description is returned without testing its window again. A caller that needs
    // the window to be open now must check times itself, as InviteFriendsButton::OnFrame does.
    if (activeDescription) {
        return activeDescription;
    }
    const DateTime now = NowUtc();
    for (const Ptr<InviteFriendsItemDescription>& description : Descriptions()) {
        // If several windows are open, the first description in the list wins.
        if (description->times && description->times->GetActiveTime(now)) {
            activeDescription = description;
            break;
        }
    }
    return activeDescription;
}

bool InviteFriendsManager::IsCampaignExpired() const {
    // False without a campaign: nothing running is not the same as expired.
    return campaign && campaign->IsCampaignExpired(NowUtc());
}

bool InviteFriendsManager::AreRequirementSatisfied() {
    const InviteFriendsItemDescription* active = activeInviteFriendsItemDescription();
    if (!active) {
        return false;
    }
    return Requirements::IsSatisfiedNullChecked(active->requirements(), nullptr);
}

bool InviteFriendsManager::TryStartCampaign(const std::vector<Ptr<FriendNode>>& friendNodes) {
    InviteFriendsItemDescription* active = activeInviteFriendsItemDescription();
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!active || !AreRequirementSatisfied() || !player) {
        return false;
    }
    // The item is created only after all conditions hold, and the friends passed in become its
    // baseline.
    campaign = active->CreateInviteFriendsItem();
    campaign->StartCampaign(*player, NowUtc(), friendNodes);
    return true;
}

void InviteFriendsManager::StopCampaign() {
    if (campaign) {
        campaign->StopCampaign();
    }
    // Cleared before the event, so the campaign is already gone when listeners run. The event
    // fires even if there was none.
    campaign = nullptr;
    InviteFriendCampaignStoppedEvent.Fire();
}

void InviteFriendsManager::ShowInviteFriendsButton() {
    if (InviteFriendsButton* button = InviteFriendsButton::Instance()) {
        button->Show();
    }
}

void InviteFriendsManager::OnStarted() {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    // A campaign from an earlier session is found among the player's items. If its window is still
    // open the manager just waits for its end; if not, it is stopped before a new one is looked
    // for.
    campaign = player ? player->FindItemWithType<InviteFriendsItem>() : nullptr;
    if (campaign && !campaign->IsCampaignExpired(NowUtc())) {
        WaitCampaignToExpire();
        return;
    }
    if (campaign) {
        StopCampaign();
    }
    CheckForActiveCampaign();
}

void InviteFriendsManager::OnDestroyed() {
    // The controller may already be gone when the scene is torn down, so it is tested before the
    // player is asked for.
    if (MainController::Instance()) {
        if (LocalPlayer* player = MainController::GetLocalPlayer()) {
            player->LevelUpdated.UnsubscribeAll(this);
        }
    }
    RemoveInstance();
}

void InviteFriendsManager::CheckForActiveCampaign() {
    if (!activeInviteFriendsItemDescription()) {
        WaitCampaignToBeActive();
        return;
    }
    // Only unmet requirements call for listening to levels; OnLevelUpdated takes over from there.
    if (AreRequirementSatisfied()) {
        return;
    }
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        player->LevelUpdated.Subscribe(this, &InviteFriendsManager::OnLevelUpdated);
    }
}

void InviteFriendsManager::OnLevelUpdated() {
    if (!AreRequirementSatisfied()) {
        return;
    }
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        // Unsubscribed as soon as the requirements are met; otherwise further level-ups would show
        // the button again and start another waiting task.
        player->LevelUpdated.Unsubscribe(this, &InviteFriendsManager::OnLevelUpdated);
    }
    if (activeInviteFriendsItemDescription()) {
        ShowInviteFriendsButton();
        WaitCampaignToExpire();
    }
}

void InviteFriendsManager::WaitCampaignToExpire() {
    std::optional<DateTime> expireTime;
    // A started campaign is timed by its own saved window, otherwise the open description's window
    // counts. Without an end no task starts.
    if (campaign) {
        expireTime = campaign->GetCampaignExpireTime();
    } else if (InviteFriendsItemDescription* active = activeInviteFriendsItemDescription()) {
        expireTime = active->GetCampaignExpireTime(NowUtc());
    }
    if (expireTime) {
        StartTask(WaitToStopCampaign(*expireTime));
    }
}

Task InviteFriendsManager::WaitToStopCampaign(DateTime time) {
    co_await DateTimeManager::WaitUntilDateTimeUtc(time);
    // Tested after the wait, since a campaign may have started or stopped meanwhile. Either way
    // the search for the next window goes on.
    if (campaign) {
        StopCampaign();
    }
    WaitCampaignToBeActive();
}

void InviteFriendsManager::WaitCampaignToBeActive() {
    const DateTime now = NowUtc();
    InviteFriendsItemDescription* chosen = nullptr;
    std::optional<DateTime> chosenStart;
    for (const Ptr<InviteFriendsItemDescription>& description : Descriptions()) {
        const std::optional<DateTime> start =
            description->times ? description->times->GetUpcomingStartDateTime(now) : std::nullopt;
        // Picks the earliest upcoming start. While no start is known the next description replaces
        // the choice; after that only an earlier start does. Starts of none, day 10, day 3 and
        // none end with day 3.
        if (!chosen || !chosenStart || (start && *start < *chosenStart)) {
            chosen = description;
            chosenStart = start;
        }
    }
    // With no upcoming window nothing is scheduled, and the cycle of waits ends here.
    if (chosenStart) {
        StartTask(WaitToStartCampaign(*chosenStart));
    }
}

Task InviteFriendsManager::WaitToStartCampaign(DateTime time) {
    co_await DateTimeManager::WaitUntilDateTimeUtc(time);
    // Requirements are judged when the window opens, not when the wait began. If they are unmet,
    // OnLevelUpdated shows the button and starts the wait for the end later.
    if (activeInviteFriendsItemDescription() && AreRequirementSatisfied()) {
        ShowInviteFriendsButton();
        WaitCampaignToExpire();
    } else if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        player->LevelUpdated.Subscribe(this, &InviteFriendsManager::OnLevelUpdated);
    }
}
