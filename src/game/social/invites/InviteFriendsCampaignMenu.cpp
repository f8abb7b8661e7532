/*
 * Builds the campaign menu in stages. For a player logged in to the server, the social network's
 * friends must be loaded first, then their game accounts are requested, and the answer may start
 * the campaign before the slots are drawn. Slots are numbered from 0 in the order of the rewards:
 * claimed friends come first, then friends whose reward can be claimed, then locked rewards. The
 * count of friends already claimed in the campaign item decides which slot may be claimed next.
 * After a claim the grid is not rebuilt: the slot tells the menu, which moves the bar and fires an
 * event that enables the next slot's button.
 */
#include "game/social/invites/InviteFriendsCampaignMenu.h"

#include <algorithm>
#include <cmath>

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "game/accounts/PlayerInfoCache.h"
#include "game/accounts/platforms/GameUser.h"
#include "game/accounts/socialnetwork/FacebookAccess.h"
#include "game/accounts/socialnetwork/FacebookSocialPlatformManager.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/items/loot/LootSubEntryDescription.h"
#include "game/items/rewards/LootReward.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/requests/ServerAccess.h"
#include "game/server/requests/ServerRequest.h"
#include "game/social/invites/InviteFriendsCampaign.h"
#include "game/social/portraits/UserBadge.h"
#include "game/ui/flying/FlyIcon.h"
#include "game/ui/menus/MenuUtils.h"

namespace {

constexpr int kEndTimeUnits = 3;
// Names of three digits keep the text order equal to the number order up to slot 999.
constexpr int kSlotDigits = 3;
constexpr int kPercent = 100;

SocialPlatformManager* Network() {
    const MainController* controller = MainController::Instance();
    return controller ? controller->GetFacebookSocialPlatformManager() : nullptr;
}

InviteFriendsItem* Campaign() {
    InviteFriendsManager* manager = InviteFriendsManager::Instance();
    return manager ? manager->inviteFriendsItem() : nullptr;
}

InviteFriendsItemDescription* ActiveCampaign() {
    InviteFriendsManager* manager = InviteFriendsManager::Instance();
    return manager ? manager->activeInviteFriendsItemDescription() : nullptr;
}

// Null when there is no network, when the record has no Facebook id, or when the friend is no
// longer in the player's list. The slots accept null as a user.
GameUser* PlatformUserOf(const FriendNode& node) {
    const SocialPlatformManager* network = Network();
    return network && node.facebookId ? network->localGameUser->GetFriend(*node.facebookId) : nullptr;
}

// The grid is sorted by name, and as text "10" would come before "2". Padding turns 2 into "002"
// and 10 into "010". The max keeps the count of zeros from going negative for a number longer than
// the padding.
std::string SlotName(int slot) {
    std::string name = std::to_string(slot);
    return std::string(std::max(0, kSlotDigits - static_cast<int>(name.size())), '0') + name;
}

}  // namespace

void InviteFriendsCampaignMenu::DeclareFields(Fields& fields) {
    fields.Add("friendsGrid", friendsGrid);
    fields.Add("draggableFriendsPanel", draggableFriendsPanel);
    fields.Add("slotPrefab", slotPrefab);
    fields.Add("loadingBar", loadingBar);
    fields.Add("loadingBarLabel", loadingBarLabel);
    fields.Add("campaignEndTimeLabel", campaignEndTimeLabel);
    fields.Add("connectToFacebookWidget", connectToFacebookWidget);
    fields.Add("inviteFacebookFriendButton", inviteFacebookFriendButton);
    fields.Add("loadingAnimation", loadingAnimation);
}

void InviteFriendsCampaignMenu::Show() {
    if (MenuBase* menu = GetMenuBase()) {
        menu->Activate();
    }
    RefreshProgressBar(0, /*ease=*/false);
}

// An enabling that comes before the start is ignored by OnEnabled, so the start runs that work
// itself. Later enablings subscribe and refresh directly.
void InviteFriendsCampaignMenu::OnStarted() {
    started = true;
    OnEnabled();
}

void InviteFriendsCampaignMenu::OnEnabled() {
    if (!started) {
        return;
    }
    Subscribe();
    Refresh();
}

void InviteFriendsCampaignMenu::Subscribe() {
    // Dropping old subscriptions first keeps a second call from leaving each handler registered
    // twice.
    Unsubscribe();
    if (SocialPlatformManager* network = Network()) {
        network->friendsLoadedEvent.Subscribe(this, &InviteFriendsCampaignMenu::OnFriendsLoaded);
    }
    FacebookAccess::loginEvent().Subscribe(this, &InviteFriendsCampaignMenu::OnFacebookLogin);
    FacebookAccess::logoutEvent().Subscribe(this, &InviteFriendsCampaignMenu::OnFacebookLogout);
}

void InviteFriendsCampaignMenu::Unsubscribe() {
    if (SocialPlatformManager* network = Network()) {
        network->friendsLoadedEvent.UnsubscribeAll(this);
    }
    FacebookAccess::loginEvent().UnsubscribeAll(this);
    FacebookAccess::logoutEvent().UnsubscribeAll(this);
}

void InviteFriendsCampaignMenu::OnFrame() {
    RefreshCampaignEndTime();
}

void InviteFriendsCampaignMenu::OnDisabled() {
    // An answer that arrives for a closed menu could start a campaign or fill the grid, so the
    // request is cancelled before anything else is torn down.
    if (getFriendsInfoRequest) {
        getFriendsInfoRequest->Cancel();
        getFriendsInfoRequest = nullptr;
    }
    Unsubscribe();
    if (friendsGrid) {
        MenuUtils::Clear(friendsGrid->Object());
    }
}

// Picks what to show by how far loading has come, the furthest state first. Each branch that
// returns leaves the later checks unread, so their order matters: loaded friends are used even if
// the permission or the session is gone by now.
void InviteFriendsCampaignMenu::Refresh() {
    RefreshCampaignEndTime();
    SocialPlatformManager* network = Network();
    if (network && network->isFriendsLoaded) {
        if (ServerAccess::IsLoggedIn()) {
            ShowLoading();
            GetFriendFinderInfo();
        } else {
            // Without a server login no accounts can be requested, so the grid is drawn from the
            // cached friends and the campaign alone.
            RefreshFriendsGrid();
        }
        return;
    }
    // Without the friends' permission no friends will come: the player is asked to connect again.
    if (network && network->ready() && !FacebookAccess::HasPermission(FacebookPermissionType::user_friends)) {
        ShowConnectToFacebook();
        return;
    }
    if (network && ServerAccess::IsLoggedIn() && FacebookAccess::IsSessionValid()) {
        // The friends are on their way, and their arrival refreshes the menu. A load that failed before the menu
        // opened would leave it waiting for ever, so they are asked for again.
        if (!network->isFriendsLoading) {
            network->LoadFriends();
        }
        ShowLoading();
        return;
    }
    // With no network, login or session to load friends with, the player is asked to connect, and
    // the rewards can still be seen in the grid.
    ShowConnectToFacebook();
    RefreshFriendsGrid();
}

// This and the next two methods each set the same three widgets, so exactly one of them is visible
// whichever was shown before.
void InviteFriendsCampaignMenu::ShowLoading() {
    MenuUtils::SetActive(loadingAnimation, true);
    MenuUtils::SetActive(connectToFacebookWidget, false);
    MenuUtils::SetActive(inviteFacebookFriendButton, false);
}

void InviteFriendsCampaignMenu::ShowConnectToFacebook() {
    MenuUtils::SetActive(connectToFacebookWidget, true);
    MenuUtils::SetActive(loadingAnimation, false);
    MenuUtils::SetActive(inviteFacebookFriendButton, false);
}

void InviteFriendsCampaignMenu::ShowInvite() {
    MenuUtils::SetActive(loadingAnimation, false);
    MenuUtils::SetActive(inviteFacebookFriendButton, true);
    MenuUtils::SetActive(connectToFacebookWidget, false);
}

// Runs each frame as well as on a refresh, so the menu closes by itself when the window ends while
// the player is looking at it.
void InviteFriendsCampaignMenu::RefreshCampaignEndTime() {
    const InviteFriendsItemDescription* campaign = ActiveCampaign();
    const std::optional<double> left = campaign ? campaign->GetExpireTimeLeftInSeconds(NowUtc()) : std::nullopt;
    if (!left || *left <= 0) {
        // The check of IsShown keeps a menu that is already hidden from being deactivated again.
        if (MenuBase* menu = GetMenuBase(); menu && menu->IsShown()) {
            menu->Deactivate();
        }
        return;
    }
    // The replacement must be set before the text is looked up, because the lookup is what puts it
    // in.
    Utils::LocalizationUtils::SetTempReplacementText(
        "time",
        TimeFormatUtils::FormatTime(static_cast<float>(*left), kEndTimeUnits, /*includeTrailingZeros=*/true,
                                    /*includeSeconds=*/true, Utils::TimeUnitStringFormat::OneLetterAbbreviation));
    MenuUtils::SetText(campaignEndTimeLabel, Utils::LocalizationUtils::Get("InviteFriendsCampaign_TimeLabel"));
}

void InviteFriendsCampaignMenu::OnFriendsLoaded(bool success) {
    if (!success) {
        ShowConnectToFacebook();
    } else if (ServerAccess::IsLoggedIn()) {
        GetFriendFinderInfo();
    }
}

// Acts only on a failed login. After a successful one this handler leaves the menu as it is, and
// OnFriendsLoaded carries on when the friends arrive.
void InviteFriendsCampaignMenu::OnFacebookLogin(bool loggedIn) {
    if (!loggedIn) {
        ShowConnectToFacebook();
    }
}

void InviteFriendsCampaignMenu::OnFacebookLogout() {
    Refresh();
}

// Asks the server which of the player's Facebook friends have game accounts. The request is kept
// so that OnDisabled can cancel it.
void InviteFriendsCampaignMenu::GetFriendFinderInfo() {
    SocialPlatformManager* network = Network();
    UserManager* users = UserManager::Instance();
    if (!network || !users) {
        return;
    }
    std::vector<std::string> ids;
    for (const Ptr<GameUser>& user : network->localGameUser->friends) {
        ids.push_back(user->uid);
    }
    // The callback holds a Ref and tests it, since the menu may be gone by the time the answer
    // comes.
    getFriendsInfoRequest = users->GetCheckedFriendsFinderInfo(
        [self = Ref<InviteFriendsCampaignMenu>(this)](const UserManager::Players& players, bool isFresh) {
            if (self) {
                self->OnGetFriendsInfo(players, isFresh);
            }
        },
        SocialIdKind::Facebook, ids);
}

// With no campaign running, fresh records start one, and a failed start closes the menu instead of
// drawing it. Stale records skip the start but still draw the grid, where without a campaign each
// reward is locked.
void InviteFriendsCampaignMenu::OnGetFriendsInfo(const std::vector<Ptr<FriendNode>>& friendNodes, bool isFresh) {
    getFriendsInfoRequest = nullptr;
    InviteFriendsManager* manager = InviteFriendsManager::Instance();
    // Only fresh records may say who already plays: stale ones would count old players as new.
    if (isFresh && manager && !manager->inviteFriendsItem() && !manager->TryStartCampaign(friendNodes)) {
        if (MenuBase* menu = GetMenuBase()) {
            menu->Deactivate();
        }
        return;
    }
    RefreshFriendsGrid();
    ShowInvite();
}

// Splits the cached friends into those already paid and those who can be claimed. With A, B and C
// in the cache, A playing at the start and B and X already paid, newFriends becomes B and a
// placeholder for X, and friendsToClaim becomes C.
void InviteFriendsCampaignMenu::CheckForFriendsToClaim() {
    // Cleared before the early return below, so that no friends of an ended campaign stay in the
    // grid.
    newFriends.clear();
    friendsToClaim.clear();
    const SocialPlatformManager* network = Network();
    const UserManager* users = UserManager::Instance();
    const PlayerInfoCache* cache = users ? users->GetPlayerInfoCache() : nullptr;
    std::vector<Ptr<FriendNode>> friends =
        network && cache ? cache->GetFriends(*network->localGameUser) : std::vector<Ptr<FriendNode>>();
    const InviteFriendsItem* campaign = Campaign();
    if (!campaign) {
        return;
    }
    std::erase_if(friends, [campaign](const Ptr<FriendNode>& node) {
        return node->facebookId && std::ranges::count(campaign->friendsAtStart, *node->facebookId) > 0;
    });
    // The campaign's own order is kept, because a friend's place in this list is the number of his
    // slot.
    for (const std::string& id : campaign->newFriends) {
        const auto found = std::ranges::find_if(
            friends, [&id](const Ptr<FriendNode>& node) { return node->facebookId && *node->facebookId == id; });
        if (found != friends.end()) {
            newFriends.push_back(*found);
            friends.erase(found);
        } else {
            // A paid friend who is missing from the cache still takes a slot. Without the
            // placeholder the later slots would move down by one and no longer agree with the
            // count that CanClaim compares with.
            auto placeholder = Make<FriendNode>();
            placeholder->facebookId = id;
            newFriends.push_back(placeholder);
        }
    }
    friendsToClaim = friends;
}

int InviteFriendsCampaignMenu::RewardCount() const {
    const InviteFriendsItemDescription* campaign = ActiveCampaign();
    return campaign ? static_cast<int>(campaign->rewards.size()) : 0;
}

// Draws the slots in three runs that share one counter. With 5 rewards, 2 friends paid and 1 to
// claim, slots 0 and 1 are unlocked, slot 2 can be claimed, and slots 3 and 4 are locked, needing
// 1 and 2 more friends.
void InviteFriendsCampaignMenu::RefreshFriendsGrid() {
    CheckForFriendsToClaim();
    if (!friendsGrid) {
        return;
    }
    SceneObject* grid = friendsGrid->Object();
    // The old slots must be gone at once, since the new ones go into the same grid and are laid
    // out before this method ends.
    Utils::SceneObjectUtils::DestroyAllChildrenImmediate(grid);
    const auto makeSlot = [&](int slot) -> InviteFriendsSlot* {
        SceneObject* object = MenuUtils::CreateFromTemplate(slotPrefab, grid);
        if (!object) {
            return nullptr;
        }
        object->SetName(SlotName(slot));
        // Inactive objects are searched too, so the slot is found even if the copy is not active
        // yet.
        return object->GetInChildren<InviteFriendsSlot>(Inactive::Include);
    };
    int slot = 0;
    for (const Ptr<FriendNode>& node : newFriends) {
        if (InviteFriendsSlot* made = makeSlot(slot)) {
            made->SetUnlockedContent(PlatformUserOf(*node), slot);
        }
        // Counts on even when no slot could be made, so the following slots keep their right
        // numbers and rewards.
        ++slot;
    }
    // At this point the counter equals the number of friends paid, which is the progress to show.
    RefreshProgressBar(slot, /*ease=*/true);
    const int rewardCount = RewardCount();
    // May be null, but then the reward count is 0 and neither loop below reaches the rewards.
    const InviteFriendsItemDescription* campaign = ActiveCampaign();
    for (const Ptr<FriendNode>& node : friendsToClaim) {
        // Friends beyond the last reward get no slot.
        if (slot >= rewardCount) {
            break;
        }
        if (InviteFriendsSlot* made = makeSlot(slot)) {
            made->SetClaimContent(PlatformUserOf(*node), campaign->rewards[slot], slot);
        }
        ++slot;
    }
    for (int needed = 1; slot + needed - 1 < rewardCount; ++needed) {
        const int number = slot + needed - 1;
        if (InviteFriendsSlot* made = makeSlot(number)) {
            made->SetLockedContent(campaign->rewards[number], number, needed);
        }
    }
    friendsGrid->SetSortByName(true);
    friendsGrid->Reposition();
    if (draggableFriendsPanel) {
        draggableFriendsPanel->ResetPosition();
    }
}

// Two friends of three rewards give 0.667, shown as 67 percent. The clamp keeps the bar at full if
// more friends were paid than there are rewards now.
void InviteFriendsCampaignMenu::RefreshProgressBar(int count, bool /*ease*/) {
    const int rewardCount = RewardCount();
    // A campaign without rewards shows no progress.
    const float progress = rewardCount > 0 ? std::clamp(static_cast<float>(count) / rewardCount, 0.0F, 1.0F) : 0;
    if (loadingBar) {
        loadingBar->SetValue(progress);
    }
    Utils::LocalizationUtils::SetTempReplacementText("percent",
                                                     static_cast<std::int64_t>(std::lround(progress * kPercent)));
    MenuUtils::SetText(loadingBarLabel, Utils::LocalizationUtils::Get("InviteFriendsCampaign_ProgressBar"));
}

// Called by the slot after its claim went through, so the campaign's list already decides the new
// progress and which slot is next.
void InviteFriendsCampaignMenu::OnRewardClaimed(int slotId) {
    const InviteFriendsItem* campaign = Campaign();
    RefreshProgressBar(campaign ? static_cast<int>(campaign->newFriends.size()) : 0, /*ease=*/true);
    onRewardClaimed.Fire(slotId);
}

void InviteFriendsSlot::DeclareFields(Fields& fields) {
    fields.Add("playerPortrait", playerPortrait);
    fields.Add("rewardAmount", rewardAmount);
    fields.Add("rewardIconContainer", rewardIconContainer);
    fields.Add("lockedGroup", lockedGroup);
    fields.Add("unlockedGroup", unlockedGroup);
    fields.Add("claimGroup", claimGroup);
    fields.Add("claimButtonEnabled", claimButtonEnabled);
    fields.Add("claimButtonDisabled", claimButtonDisabled);
    fields.Add("moreFriendNeedLabel", moreFriendNeedLabel);
}

void InviteFriendsSlot::OnEnabled() {
    Menus::inviteFriendsCampaignMenu->onRewardClaimed.Subscribe(this, &InviteFriendsSlot::OnRewardClaimed);
}

void InviteFriendsSlot::OnDisabled() {
    // Once the game stops playing, the resident menu is not looked up any more.
    if (MainController::IsPlaying()) {
        Menus::inviteFriendsCampaignMenu->onRewardClaimed.UnsubscribeAll(this);
    }
}

// Callers pass exactly one true flag. slotId must be set before the call, because CanClaim reads
// it to choose between the enabled and the disabled claim button. The amount is hidden once the
// reward has been claimed.
void InviteFriendsSlot::ShowLook(bool unlocked, bool claim, bool locked) {
    MenuUtils::SetActive(unlockedGroup, unlocked);
    MenuUtils::SetActive(claimGroup, claim);
    MenuUtils::SetActive(lockedGroup, locked);
    MenuUtils::SetActive(rewardAmount ? rewardAmount->Object() : nullptr, !unlocked);
    MenuUtils::SetActive(claimButtonEnabled, claim && CanClaim());
    MenuUtils::SetActive(claimButtonDisabled, claim && !CanClaim());
}

// The reward is kept for OnClickClaim, which makes the flying icon from it. A null reward leaves
// an empty amount and no icon.
void InviteFriendsSlot::ShowReward(LootSubEntryDescription* reward) {
    lootReward = reward ? reward->CreateLootReward() : nullptr;
    MenuUtils::SetText(rewardAmount, lootReward ? std::to_string(lootReward->GetCount()) : "");
    MenuUtils::Clear(rewardIconContainer);
    if (lootReward && rewardIconContainer) {
        lootReward->CreateIcon(rewardIconContainer);
        // Set after the icon is created, so that the new objects get the layer too.
        MenuUtils::SetUILayer(rewardIconContainer);
    }
}

void InviteFriendsSlot::SetUnlockedContent(GameUser* user, int slot) {
    gameUser = user;
    slotId = slot;
    ShowLook(true, false, false);
    if (playerPortrait) {
        // A friend who has left the list shows the default picture.
        playerPortrait->SetGameUser(user);
    }
}

void InviteFriendsSlot::SetClaimContent(GameUser* user, LootSubEntryDescription* reward, int slot) {
    gameUser = user;
    slotId = slot;
    ShowLook(false, true, false);
    if (playerPortrait) {
        playerPortrait->SetGameUser(user);
    }
    ShowReward(reward);
}

void InviteFriendsSlot::SetLockedContent(LootSubEntryDescription* reward, int slot, int needed) {
    gameUser = nullptr;
    slotId = slot;
    friendsNeeded = needed;
    ShowLook(false, false, true);
    if (playerPortrait) {
        playerPortrait->SetGameUser(nullptr);
    }
    ShowReward(reward);
    Utils::LocalizationUtils::SetTempReplacementText("number", needed);
    MenuUtils::SetText(moreFriendNeedLabel, Utils::LocalizationUtils::Get("InviteFriendsCampaign_MoreFriendNeeded"));
}

// Rewards are paid in order, so with 2 friends paid only slot 2 passes. Once it is claimed the
// count is 3, and slot 3 is next.
bool InviteFriendsSlot::CanClaim() const {
    const InviteFriendsItem* campaign = Campaign();
    return campaign && slotId == static_cast<int>(campaign->newFriends.size());
}

void InviteFriendsSlot::OnClickClaim() {
    InviteFriendsItem* campaign = Campaign();
    // TryClaimReward pays the reward, so it stands last and runs only when the other checks have
    // passed.
    if (!campaign || !gameUser || !CanClaim() || !campaign->TryClaimReward(gameUser->uid)) {
        return;
    }
    if (lootReward && rewardIconContainer && !rewardIconContainer->Children().empty()) {
        // The flight starts from the icon in the slot, so it is created while the claim look is
        // still showing.
        FlyIcon::CreateFromReward(lootReward, rewardIconContainer->Children().front());
    }
    ShowLook(true, false, false);
    Menus::inviteFriendsCampaignMenu->OnRewardClaimed(slotId);
}

void InviteFriendsSlot::OnRewardClaimed(int /*slot*/) {
    // The event reaches all slots that still listen. A locked slot may have the next number as
    // well, but its disabled claim button is hidden, so it stays locked.
    if (CanClaim() && claimButtonDisabled && claimButtonDisabled->IsActiveSelf()) {
        // A slot that has been enabled needs no further claim events.
        Menus::inviteFriendsCampaignMenu->onRewardClaimed.UnsubscribeAll(this);
        MenuUtils::SetActive(claimButtonDisabled, false);
        MenuUtils::SetActive(claimButtonEnabled, true);
    }
}

void InviteFriendsClaimButton::DeclareFields(Fields& fields) {
    fields.Add("inviteFriendsSlot", inviteFriendsSlot);
    fields.Operation("OnClick", &InviteFriendsClaimButton::OnClick);
}

void InviteFriendsClaimButton::OnClick() {
    // A slot's copies are renamed, so the button finds its slot among its parents.
    if (!inviteFriendsSlot) {
        inviteFriendsSlot = Object()->GetInParents<InviteFriendsSlot>();
    }
    if (inviteFriendsSlot) {
        inviteFriendsSlot->OnClickClaim();
    }
}
