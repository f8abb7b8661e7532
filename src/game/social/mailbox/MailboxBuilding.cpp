/*
 * Runs the mailbox building of a town. The item component creates the scene behaviour: a working
 * one for the player's own town, an empty one for a visited town. On start the working one creates
 * its badges and subscribes to the events of the player, the workstation and the help items; their
 * handlers then keep the badges and the building's model up to date. Two timed waits refresh the
 * help badge when a cooldown ends. Destruction has to undo the subscriptions, and it also clears
 * the shared reference through which other code finds the mailbox.
 */
#include "game/social/mailbox/MailboxBuilding.h"

#include <set>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "game/accounts/PlayerInfoCache.h"
#include "game/accounts/PlayersInfoLoader.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/Appointment.h"
#include "game/items/LocalPlayer.h"
#include "game/items/menus/StorageAlert.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/items/rewards/Loots.h"
#include "game/items/rewards/Rewardlet.h"
#include "game/items/storage/IngredientStorage.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/server/login/UserManager.h"
#include "game/social/friends/FriendButtons.h"
#include "game/social/friends/FriendVisitMenu.h"
#include "game/social/help/HelpExpItem.h"
#include "game/social/help/HelpManager.h"
#include "game/social/neighbours/NpcDatabase.h"
#include "game/social/workstation/SocialCollectibleManager.h"
#include "game/social/workstation/SocialWorkstationItem.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/notifications/IngameBadgeIcon.h"
#include "game/ui/widgets/UIFollow.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/BuildingItemDescription.h"

namespace {

// A static inside a function is built on first use, so it does not depend on the order in which
// files initialise their globals.
Ref<MailboxBuildingLocal>& TheMailbox() {
    static Ref<MailboxBuildingLocal> mailbox;
    return mailbox;
}

}  // namespace

void MailboxBuildingDescription::DeclareFields(XmlFields& fields) {
    ItemComponentDescription::DeclareFields(fields);
    fields.Attribute("activePrefab", activePrefab);
}

Ptr<Item::ItemComponent> MailboxBuildingDescription::CreateComponent() {
    return Make<Item::MailboxBuildingComponent>(this);
}

MailboxBuildingDescription* Item::MailboxBuildingComponent::mailboxBuildingDescription() const {
    return As<MailboxBuildingDescription>(description.Get());
}

// The idle model is that of the building's own description. The result is empty when the building
// or its description is missing, and the code that sets the model takes an empty name as "leave
// the model alone".
std::string Item::MailboxBuildingComponent::prefab() const {
    const BuildingItem* building = GetBuildingItem();
    const BuildingItemDescription* look = building ? building->GetBuildingItemDescription() : nullptr;
    return look ? look->prefab : std::string();
}

std::string Item::MailboxBuildingComponent::activePrefab() const {
    const MailboxBuildingDescription* mailbox = mailboxBuildingDescription();
    return mailbox ? mailbox->activePrefab : std::string();
}

Component* Item::MailboxBuildingComponent::CreateGameObjectComponent(SceneObject* object) {
    const LocalPlayer* owner = Owner();
    // An item without an owner counts as the player's own; just a known owner other than the local
    // player leads to the visit behaviour.
    if (owner && owner != MainController::GetLocalPlayer()) {
        return object->Add<MailboxBuildingVisit>();
    }
    auto* local = object->Add<MailboxBuildingLocal>();
    // RefreshBuildingPrefab and SetActive do nothing while this is null, so it is set as soon as
    // the behaviour exists.
    local->mailboxBuildingComponent = this;
    return local;
}

// The badge of completed products.

void SocialProductCompletedPanel::DeclareFields(Fields& fields) {
    fields.Add("spacing", spacing);
}

// Looks on the panel first, then on its parent, and keeps what it finds. A failed search is not
// remembered, so the next call tries again.
UIFollow* SocialProductCompletedPanel::uiFollow() {
    if (!follow) {
        follow = Object()->Get<UIFollow>();
        if (!follow && Object()->Parent()) {
            follow = Object()->Parent()->Get<UIFollow>();
        }
    }
    return follow;
}

void SocialProductCompletedPanel::OnStarted() {
    cachedTransform = Object();
    Refresh();
}

// Rebuilds the badge from nothing on each call: the old icons go, and the completed products of
// this moment are read again. Without a workstation the list is empty, which hides the badge.
void SocialProductCompletedPanel::Refresh() {
    SceneObject* panel = Object();
    for (SceneObject* child : panel->Children()) {
        DestroyNow(child);
    }
    const std::vector<SocialProduct*> completed = socialWorkstationItem
                                                      ? socialWorkstationItem->GetSocialProductsCompleted(NowUtc())
                                                      : std::vector<SocialProduct*>{};
    std::vector<SceneObject*> icons;
    std::vector<std::string> helperIds;
    std::set<std::string> seen;
    const NpcDatabase& npcs = NpcDatabase::Instance();
    // Runs from the last product to the first, so completed products A, B, C give the icons C, B,
    // A. A product without an item reward adds no icon, but its helper is still collected below.
    for (auto product = completed.rbegin(); product != completed.rend(); ++product) {
        LootItemReward* item = (*product)->loots ? (*product)->loots->GetReward<LootItemReward>() : nullptr;
        if (SceneObject* icon = item ? item->CreateIcon(panel) : nullptr) {
            icons.push_back(icon);
        }
        // The insertion succeeds only the first time an id is seen, so a player who helped with
        // three products is listed once. Characters of the neighbourhood are left out, as they are
        // not players whose info could be loaded.
        if (!npcs.IsNpc((*product)->userId) && seen.insert((*product)->userId).second) {
            helperIds.push_back((*product)->userId);
        }
    }
    const UserManager* users = UserManager::Instance();
    const PlayerInfoCache* cache = users ? users->GetPlayerInfoCache() : nullptr;
    if (cache && !helperIds.empty() && cache->HasInvalidatedUserIds(helperIds, NowUtc())) {
        if (PlayersInfoLoaderManager* loader = PlayersInfoLoaderManager::Instance()) {
            loader->RequestFriendNodes(helperIds);
        }
    }
    Utils::SceneObjectUtils::PositionInGrid(icons, {}, spacing, 0, 0);
    // An empty badge would still take the presses meant for what stands behind it.
    if (SceneObject* badge = panel->Parent()) {
        badge->SetActive(!icons.empty());
    }
    if (UIFollow* follows = uiFollow()) {
        follows->ForceRefresh();
    }
}

// The own town's mailbox.

MailboxBuildingLocal* MailboxBuildingLocal::instance() {
    return TheMailbox();
}

void MailboxBuildingLocal::OnCreated() {
    TheMailbox() = this;
}

SocialWorkstationItem* MailboxBuildingLocal::socialWorkstationItem() const {
    SocialCollectibleManager* manager = SocialCollectibleManager::Instance();
    return manager ? manager->socialWorkstationItem() : nullptr;
}

// A missing building or description counts as satisfied, in which case OnStarted does not wait for
// a level.
bool MailboxBuildingLocal::AreShopRequirementsSatisfied() const {
    const Building* building = GetBuilding();
    const BuildingItemDescription* description = building ? building->GetBuildingItemDescription() : nullptr;
    return !description || description->AreRequirementsSatisfied();
}

// When LoadOnStart declines, nothing is created or subscribed, and "started" stays false so that
// OnDestroyed knows there is nothing to undo.
void MailboxBuildingLocal::OnStarted() {
    if (!LoadOnStart()) {
        return;
    }
    started = true;
    SocialWorkstationItem* workstation = socialWorkstationItem();
    SceneObject* badge = IngameBadgeIconManager::CreateIngameBadgeIcon(Template(PRODUCT_COMPLETED_PANEL_PREFAB),
                                                                       Object(), UI_PRODUCTS_ANCHOR_NAME);
    collectiblesCompletedPanel = badge ? badge->GetInChildren<SocialProductCompletedPanel>(Inactive::Include) : nullptr;
    if (collectiblesCompletedPanel) {
        collectiblesCompletedPanel->socialWorkstationItem = workstation;
    }
    RefreshHelpPointsIcon();
    // Comes after the badges are created, because it also makes them look for their anchors again
    // if the model changes.
    RefreshBuildingPrefab();
    if (OpenFriendsMenuButton* button = OpenFriendsMenuButton::Instance()) {
        button->SetMailboxBuildingLocal(this);
    }
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (player) {
        player->MessagesUpdatedEvent.Subscribe(this, &MailboxBuildingLocal::RefreshHelpPointsIcon);
    }
    if (SocialCollectibleManager* manager = SocialCollectibleManager::Instance()) {
        manager->SocialProductCompletedEvent.Subscribe(this, &MailboxBuildingLocal::OnProductCompleted);
    }
    if (workstation) {
        workstation->HelpCooldownModifiedEvent.Subscribe(this, &MailboxBuildingLocal::OnHelpCooldownModified);
    }
    HelpManager* help = HelpManager::Instance();
    HelpExpItem* helpExp = help ? help->GetHelpExpItem() : nullptr;
    if (helpExp) {
        helpExp->HelpRewardClaimedEvent.Subscribe(this, &MailboxBuildingLocal::OnHelpRewardClaimed);
    }
    // A cooldown that began before the subscriptions above has already raised its event. Calling
    // the handlers by hand starts the waits for the time that is left.
    if (workstation && workstation->HasHelpCooldownStarted()) {
        OnHelpCooldownModified();
    }
    if (helpExp && helpExp->cooldown->HasStarted()) {
        OnHelpRewardClaimed();
    }
    if (!AreShopRequirementsSatisfied() && player) {
        player->LevelUpdated.Subscribe(this, &MailboxBuildingLocal::OnLevelUpdated);
        listensToLevel = true;
    }
}

// A level that does not meet the requirements leaves the subscription in place. The first one that
// does ends it, so the unlock action is queued once.
void MailboxBuildingLocal::OnLevelUpdated() {
    if (!AreShopRequirementsSatisfied()) {
        return;
    }
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        player->LevelUpdated.UnsubscribeAll(this);
    }
    listensToLevel = false;
    if (GameActionQueue* queue = GameActionQueue::Instance()) {
        queue->QueueAction(Make<UnlockFriendsMenuGameActionDescription>());
    }
}

void MailboxBuildingLocal::OnDestroyed() {
    // Another mailbox may have registered itself in OnCreated before this one is destroyed; the
    // comparison keeps its reference intact.
    if (TheMailbox().Get() == this) {
        TheMailbox() = nullptr;
    }
    if (!started) {
        return;
    }
    LocalPlayer* player = MainController::GetLocalPlayer();
    HelpManager* help = HelpManager::Instance();
    // The managers may be gone before this object is. The items that hold the subscriptions are
    // then looked up through the player instead.
    HelpExpItem* helpExp = help ? help->GetHelpExpItem() : (player ? player->FindItemWithType<HelpExpItem>() : nullptr);
    if (helpExp) {
        helpExp->HelpRewardClaimedEvent.UnsubscribeAll(this);
    }
    SocialCollectibleManager* manager = SocialCollectibleManager::Instance();
    if (manager) {
        manager->SocialProductCompletedEvent.UnsubscribeAll(this);
    }
    SocialWorkstationItem* workstation = manager
                                             ? manager->socialWorkstationItem()
                                             : (player ? player->FindItemWithType<SocialWorkstationItem>() : nullptr);
    if (workstation) {
        workstation->HelpCooldownModifiedEvent.UnsubscribeAll(this);
    }
    if (player) {
        player->MessagesUpdatedEvent.UnsubscribeAll(this);
        if (listensToLevel) {
            player->LevelUpdated.UnsubscribeAll(this);
        }
    }
}

// Acts just on a change: the indicator is created when points become available and destroyed when
// they run out. Repeated calls in the same state do nothing, so each event handler may call it
// freely.
void MailboxBuildingLocal::RefreshHelpPointsIcon() {
    const SocialWorkstationItem* workstation = socialWorkstationItem();
    const bool available = workstation && workstation->HasAvailableHelpPoints(NowUtc());
    if (available && !availableHelpPointsIndicator) {
        availableHelpPointsIndicator = IngameBadgeIconManager::CreateIngameBadgeIcon(
            Template(HELP_POINTS_INDICATOR_PREFAB), Object(), UI_HELP_POINTS_ANCHOR_NAME);
    } else if (!available && availableHelpPointsIndicator) {
        Destroy(availableHelpPointsIndicator.Get());
        availableHelpPointsIndicator = nullptr;
    }
}

// Chooses between the idle and the waiting model. The waiting one needs both names to be set and
// at least one completed product: with two products waiting it stays after the first is collected
// and gives way to the idle one after the second.
void MailboxBuildingLocal::RefreshBuildingPrefab() {
    Building* building = GetBuilding();
    if (!building || !mailboxBuildingComponent) {
        return;
    }
    std::string model = mailboxBuildingComponent->prefab();
    const SocialWorkstationItem* workstation = socialWorkstationItem();
    const std::string waiting = mailboxBuildingComponent->activePrefab();
    if (!model.empty() && !waiting.empty() && workstation &&
        !workstation->GetSocialProductsCompleted(NowUtc()).empty()) {
        model = waiting;
    }
    if (!model.empty()) {
        building->SetBuildingPrefab(model);
    }
    // The anchors belong to the model: the badges follow the new one.
    if (UIFollow* follow = collectiblesCompletedPanel ? collectiblesCompletedPanel->uiFollow() : nullptr) {
        follow->InvalidateTarget();
    }
    if (availableHelpPointsIndicator) {
        if (auto* follow = availableHelpPointsIndicator->GetInChildren<UIFollow>(Inactive::Include)) {
            follow->InvalidateTarget();
            follow->ForceRefresh();
        }
    }
}

// Sets the model without looking at the products, so the next RefreshBuildingPrefab may replace
// it.
void MailboxBuildingLocal::SetActive(bool active) {
    Building* building = GetBuilding();
    if (!building || !mailboxBuildingComponent) {
        return;
    }
    const std::string model = active ? mailboxBuildingComponent->activePrefab() : mailboxBuildingComponent->prefab();
    if (!model.empty()) {
        building->SetBuildingPrefab(model);
    }
}

void MailboxBuildingLocal::OnProductCompleted(SocialProduct* /*product*/) {
    // The model goes first, since that invalidates the badge's follow target; the panel's Refresh
    // then forces the badge to follow the new one.
    RefreshBuildingPrefab();
    if (collectiblesCompletedPanel) {
        collectiblesCompletedPanel->Refresh();
    }
}

// Sleeps until the given UTC time and then checks the help points again. The time is taken by
// value, so the suspended coroutine holds its own copy.
Task MailboxBuildingLocal::WaitAndRefresh(DateTime until) {
    co_await DateTimeManager::WaitUntilDateTimeUtc(until);
    RefreshHelpPointsIcon();
}

void MailboxBuildingLocal::OnHelpCooldownModified() {
    // The end of the cooldown may have moved. If it goes from 12:00 to 11:30, the wait for 12:00
    // is stopped and one for 11:30 takes its place, so one wait at most runs for this cooldown.
    helpWindowWait.Stop();
    if (const SocialWorkstationItem* workstation = socialWorkstationItem()) {
        helpWindowWait = StartTask(WaitAndRefresh(workstation->GetHelpCooldownCompleteTime()));
    }
}

void MailboxBuildingLocal::OnHelpRewardClaimed() {
    // This cooldown has a handle of its own, so restarting its wait leaves that of the workstation
    // running.
    helpExpCooldownWait.Stop();
    HelpManager* help = HelpManager::Instance();
    if (const HelpExpItem* helpExp = help ? help->GetHelpExpItem() : nullptr) {
        helpExpCooldownWait = StartTask(WaitAndRefresh(helpExp->cooldown->GetCompleteTime()));
    }
}

// Tries one thing per click, in a fixed order: help points, then the first completed product, then
// the friend menu. Every path reports the click as handled. The time is read once, so that the
// product is chosen and collected for the same moment.
bool MailboxBuildingLocal::ProcessClick() {
    const DateTime now = NowUtc();
    SocialWorkstationItem* workstation = socialWorkstationItem();
    if (workstation && workstation->HasAvailableHelpPoints(now)) {
        SocialCollectibleHelpExpMenu::Create(Object());
        return true;
    }
    SocialCollectibleManager* manager = SocialCollectibleManager::Instance();
    SocialProduct* head = workstation ? workstation->GetFirstSocialProductCompleted(now) : nullptr;
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (manager && manager->IsUnlocked() && head && player) {
        // A product that gives no item needs no room.
        const int storageId = head->GetProductStorageId();
        Item::IngredientStorage* storage =
            storageId ? Item::IngredientStorage::FindStorage(*player, storageId) : nullptr;
        // With room for 2 and a product of 3, the alert appears and the product stays where it is;
        // with room for exactly 3 it is collected.
        if (storage && storage->GetCapacityLeft() < head->GetProductCount()) {
            Menus::storageAlert->Show(storage, nullptr);
            return true;
        }
        LootRewards rewards;
        // When collecting fails, the click falls through to the friend menu.
        if (workstation->TryCollectSocialProduct(now, rewards)) {
            Rewardlet::CreateFromRewards(rewards, Object());
            // The collected product may have been the last, so both the model and the badge are
            // worked out again.
            RefreshBuildingPrefab();
            if (collectiblesCompletedPanel) {
                collectiblesCompletedPanel->Refresh();
            }
            return true;
        }
    }
    Menus::friendVisitMenu->Show();
    return true;
}

// Reports completion in the same call, with or without a button, so a missing HUD does not hold
// the action up.
void UnlockFriendsMenuGameAction::StartGameAction() {
    if (OpenFriendsMenuButton* button = OpenFriendsMenuButton::Instance()) {
        button->RefreshContent();
    }
    OnGameActionCompleted();
}
