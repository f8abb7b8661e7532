/*
 * Finds the local player's workstation item, completes its queued products as their end times
 * pass, and runs the menu that pays out help points. On start the manager initialises at once or
 * waits for a level-up that unlocks the feature. Initialize first catches up on products that
 * ended earlier and only then subscribes to the workstation's events. From then on a single task
 * waits for the active product's end, completes it, fires SocialProductCompletedEvent and arms the
 * wait for the next one. The menu reaches the same workstation through the manager's instance.
 */
#include "game/social/workstation/SocialCollectibleManager.h"

#include <algorithm>
#include <set>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/accounts/PlayerInfoCache.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/utils/RandomUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/items/rewards/Rewardlet.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/MessageNodes.h"
#include "game/social/neighbours/NpcDatabase.h"
#include "game/social/portraits/UserBadge.h"
#include "game/social/relationships/RelationshipItem.h"
#include "game/social/workstation/SocialWorkstationItem.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/layouts/LayoutManager.h"

namespace {

RelationshipItem* Relationships() {
    // Null without a local player, so callers test the result before they subscribe or
    // unsubscribe.
    LocalPlayer* player = MainController::GetLocalPlayer();
    return player ? player->FindItemWithType<RelationshipItem>() : nullptr;
}

}  // namespace

SocialWorkstationItemDescription* SocialCollectibleManager::socialWorkstationItemDescription() const {
    // Looked up on first use and then kept. A failed lookup leaves the field null, so the next
    // call tries again.
    if (!description) {
        description = DescriptionDatabase::FindDescription<SocialWorkstationItemDescription>(SOCIAL_WORKSTATION_ID);
    }
    return description;
}

SocialWorkstationItem* SocialCollectibleManager::socialWorkstationItem() {
    // Nothing is cached until both the player and the description exist; a call before that
    // returns null and a later one tries again.
    if (!item) {
        LocalPlayer* player = MainController::GetLocalPlayer();
        SocialWorkstationItemDescription* table = socialWorkstationItemDescription();
        if (player && table) {
            item = As<SocialWorkstationItem>(player->FindOrAddItem(table));
        }
    }
    return item;
}

bool SocialCollectibleManager::IsUnlocked() const {
    const SocialWorkstationItemDescription* table = socialWorkstationItemDescription();
    // A missing description counts as locked.
    return table && table->IsUnlocked();
}

std::vector<std::string> SocialCollectibleManager::GetHelperIds() const {
    std::vector<std::string> ids;
    const UserManager* users = UserManager::Instance();
    if (const PlayerInfoCache* cache = users ? users->GetPlayerInfoCache() : nullptr) {
        // Cached players without a user id are left out, since the id is all that callers receive.
        // Duplicates are not filtered here.
        for (const Ptr<FriendNode>& player : cache->GetAllPlayers()) {
            if (player && player->userId) {
                ids.push_back(*player->userId);
            }
        }
    }
    const std::vector<std::string> npcs = NpcDatabase::Instance().GetFriendBarNpcIds(NowUtc());
    ids.insert(ids.end(), npcs.begin(), npcs.end());
    return ids;
}

void SocialCollectibleManager::OnCreated() {
    RegisterInstance();
}

// Works on the viewed player, not the local one, and does nothing if that player already has an
// item with the mailbox id.
void SocialCollectibleManager::CreateMailboxBuilding() {
    LocalPlayer* viewed = MainController::GetCurrentlyViewedPlayer();
    auto* description = DescriptionDatabase::FindDescription<BuildingItemDescription>(MAILBOX_BUILDING_ID);
    const LayoutManager* layouts = LayoutManager::Instance();
    if (!viewed || !description || !layouts || viewed->FindItem(MAILBOX_BUILDING_ID)) {
        return;
    }
    // The mailbox is the town's, like its pavement: it is put up anew at every start, and never saved.
    const Ptr<Item::BuildingItem> mailbox = description->CreateBuildingItem();
    mailbox->SetOwner(viewed);
    mailbox->CreateBuildingOnMap(/*updatePathFinding=*/true, layouts->ActiveLayoutId());
}

// The mailbox is placed whether or not the feature is unlocked. The level is watched only while it
// is locked, and listensToLevel records that so OnDestroyed knows whether there is a subscription
// to drop.
void SocialCollectibleManager::OnStarted() {
    CreateMailboxBuilding();
    if (IsUnlocked()) {
        Initialize();
    } else if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        player->LevelUpdated.Subscribe(this, &SocialCollectibleManager::OnLevelUpdated);
        listensToLevel = true;
    }
}

// Several level-ups may pass before the unlock, so the subscription stays until the check
// succeeds. It is then dropped, because nothing more depends on the level.
void SocialCollectibleManager::OnLevelUpdated() {
    if (!IsUnlocked()) {
        return;
    }
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        player->LevelUpdated.UnsubscribeAll(this);
    }
    listensToLevel = false;
    Initialize();
}

void SocialCollectibleManager::Initialize() {
    SocialWorkstationItem* workstation = socialWorkstationItem();
    // Without a workstation the flag stays false, so a later call can still initialise. Once it is
    // set, a second call would otherwise subscribe every handler twice.
    if (!workstation || initialized) {
        return;
    }
    initialized = true;
    const DateTime now = NowUtc();
    // One timestamp serves the whole catch-up, so the start and all completions are judged at the
    // same moment. The loop calls the workstation directly, so SocialProductCompletedEvent does
    // not fire for products completed here.
    workstation->StartFirstUnstarted(now);
    // What finished while the game was closed completes in order, each next one from the end of the one before.
    while (workstation->TryCompleteSocialProduct(now)) {
    }
    TryWaitForCollectibleCompletion();
    workstation->SocialProductQueuedEvent.Subscribe(this, &SocialCollectibleManager::OnQueued);
    workstation->SocialProductSkippedEvent.Subscribe(this, &SocialCollectibleManager::TriggerCompletionEvent);
    if (RelationshipItem* relationships = Relationships()) {
        relationships->RelationshipLevelUpEvent.Subscribe(this, &SocialCollectibleManager::OnRelationshipLevelUp);
    }
}

void SocialCollectibleManager::OnDestroyed() {
    if (LocalPlayer* player = MainController::GetLocalPlayer(); player && listensToLevel) {
        player->LevelUpdated.UnsubscribeAll(this);
    }
    if (RelationshipItem* relationships = Relationships()) {
        relationships->RelationshipLevelUpEvent.UnsubscribeAll(this);
    }
    // Tests the cached item instead of calling socialWorkstationItem(), which could look the item
    // up afresh during teardown.
    if (initialized && item) {
        item->SocialProductQueuedEvent.UnsubscribeAll(this);
        item->SocialProductSkippedEvent.UnsubscribeAll(this);
    }
    RemoveInstance();
}

void SocialCollectibleManager::TryWaitForCollectibleCompletion() {
    // Keeps at most one wait alive; two would both report the same completion. When the waiting
    // task itself gets here through TriggerCompletionEvent, it has no steps left to lose.
    StopAllTasks();
    SocialWorkstationItem* workstation = socialWorkstationItem();
    SocialProduct* active = workstation ? workstation->GetActiveUncompleteSocialProduct(NowUtc()) : nullptr;
    if (active) {
        StartTask(WaitForCompletion(active));
    }
}

Task SocialCollectibleManager::WaitForCompletion(Ref<SocialProduct> product) {
    // A product without an end time is not waited for and goes straight on to completion.
    if (const std::optional<DateTime> end = product ? product->GetCompleteTime() : std::nullopt) {
        co_await DateTimeManager::WaitUntilDateTimeUtc(*end);
    }
    // Tested again because the reference may have become empty during the wait.
    if (product) {
        TriggerCompletionEvent(product.Get());
    }
}

void SocialCollectibleManager::TriggerCompletionEvent(SocialProduct* product) {
    // Holds the product while the workstation changes its queue, because the event still needs it
    // afterwards.
    const Ptr<SocialProduct> kept = product;
    if (SocialWorkstationItem* workstation = socialWorkstationItem()) {
        workstation->TryCompleteSocialProduct(NowUtc());
    }
    // Fires after the workstation has been updated, so listeners that read the queue see the new
    // state. It fires whatever TryCompleteSocialProduct returned, and also for skipped products,
    // which arrive here through SocialProductSkippedEvent.
    SocialProductCompletedEvent.Fire(kept.Get());
    TryWaitForCollectibleCompletion();
}

void SocialCollectibleManager::OnQueued(SocialProduct* /*product*/) {
    SocialWorkstationItem* workstation = socialWorkstationItem();
    // A count of 1 means the new product is alone, so no wait is running yet. With 2 or more, the
    // wait for the active product is already running, and TriggerCompletionEvent moves on to the
    // next one.
    if (workstation && workstation->GetUncompleteSocialProductCount(NowUtc()) == 1) {
        TryWaitForCollectibleCompletion();
    }
}

void SocialCollectibleManager::OnRelationshipLevelUp(Relationship* /*relationship*/) {
    // The running task keeps the end time it read when it began; a restart makes it read the time
    // again.
    TryWaitForCollectibleCompletion();
}

// The help-points menu.

SocialCollectibleHelpExpMenu* SocialCollectibleHelpExpMenu::Create(SceneObject* rewardsDropTarget) {
    UIController* ui = UIController::Instance();
    auto* menu = ui ? ui->CreateMenu<SocialCollectibleHelpExpMenu>(Template(MENU_PREFAB)) : nullptr;
    if (menu) {
        menu->Show(rewardsDropTarget);
    }
    return menu;
}

void SocialCollectibleHelpExpMenu::DeclareFields(Fields& fields) {
    fields.Add("pointsLabel", pointsLabel);
    fields.Add("portraitsGrid", portraitsGrid);
    fields.Add("portraitPrefab", portraitPrefab);
    fields.Add("moreUserPrefab", moreUserPrefab);
    fields.Add("helpIconTransform", helpIconTransform);
    fields.Add("maxPortraitCount", maxPortraitCount);
    fields.Operation("OnCollectButtonClicked", &SocialCollectibleHelpExpMenu::OnCollectButtonClicked);
}

std::vector<SocialProductHelpMessageNode*> SocialCollectibleHelpExpMenu::GetUniqueUserSocialProductHelpMessages()
    const {
    std::vector<SocialProductHelpMessageNode*> unique;
    SocialCollectibleManager* manager = SocialCollectibleManager::Instance();
    SocialWorkstationItem* workstation = manager ? manager->socialWorkstationItem() : nullptr;
    if (!workstation) {
        return unique;
    }
    std::set<std::string> seen;
    for (SocialProductHelpMessageNode* message : workstation->GetSocialProductHelpMessages()) {
        // The insert succeeds only for a helper's first message. Messages without a helper id
        // share one fallback key, so at most one of them is kept.
        if (seen.insert(message->helperId.value_or("")).second) {
            unique.push_back(message);
        }
    }
    return unique;
}

void SocialCollectibleHelpExpMenu::Show(SceneObject* dropTarget) {
    rewardsDropTarget = dropTarget;
    SocialCollectibleManager* manager = SocialCollectibleManager::Instance();
    SocialWorkstationItem* workstation = manager ? manager->socialWorkstationItem() : nullptr;
    if (pointsLabel) {
        pointsLabel->SetText(std::to_string(workstation ? workstation->GetAvailableHelpPoints(NowUtc()) : 0));
    }
    std::vector<SocialProductHelpMessageNode*> messages = GetUniqueUserSocialProductHelpMessages();
    // Shuffled before the cut below, so that when there are more helpers than portraits, which
    // ones appear varies between openings.
    Utils::RandomUtils::ShuffleList(messages);
    if (portraitsGrid) {
        MenuUtils::Clear(portraitsGrid->Object());
        // A negative maximum becomes 0 before the cast, as it would otherwise turn into a huge
        // unsigned number. With 9 helpers and a maximum of 6, six portraits are shown and the
        // extra entry counts 3.
        const std::size_t shown = std::min(messages.size(), static_cast<std::size_t>(std::max(maxPortraitCount, 0)));
        for (std::size_t i = 0; i < shown; ++i) {
            SceneObject* portrait = MenuUtils::CreateFromTemplate(portraitPrefab, portraitsGrid->Object());
            if (auto* badge = portrait ? portrait->GetInChildren<UserBadge>(Inactive::Include) : nullptr) {
                badge->SetUserId(messages[i]->helperId.value_or(""));
            }
        }
        if (messages.size() > shown) {
            SceneObject* more = MenuUtils::CreateFromTemplate(moreUserPrefab, portraitsGrid->Object());
            if (auto* label = more ? more->GetInChildren<Label>(Inactive::Include) : nullptr) {
                // The replacement has to be set before Get builds the text that uses it.
                Utils::LocalizationUtils::SetTempReplacementText("count",
                                                                 static_cast<std::int64_t>(messages.size() - shown));
                label->SetText(Utils::LocalizationUtils::Get("SocialCollectibleHelpMoreUserCount"));
            }
        }
        portraitsGrid->Reposition();
    }
    if (MenuBase* menu = GetMenuBase()) {
        menu->Activate();
    }
}

void SocialCollectibleHelpExpMenu::OnCollectButtonClicked() {
    SocialCollectibleManager* manager = SocialCollectibleManager::Instance();
    SocialWorkstationItem* workstation = manager ? manager->socialWorkstationItem() : nullptr;
    LootRewards rewards;
    // A failed claim returns here, which leaves the menu open and creates no rewardlets.
    if (!workstation || !workstation->TryClaimHelpPoints(NowUtc(), rewards)) {
        return;
    }
    Rewardlet::CreateFromRewards(rewards, rewardsDropTarget.Get());
    if (MenuBase* menu = GetMenuBase()) {
        menu->Deactivate();
    }
}
