/*
 * Drives the chef challenge's smaller interface pieces: the HUD button and its badge, the one-use
 * menus and the sliding banners. They keep little state of their own and read the challenge item
 * from the manager when they need it, so a missing manager or item leaves them hidden or empty.
 * The HUD button waits for the unlock, then follows the item's start and end events and the
 * counter's updates. The level-up box goes through the game-action queue: it is queued when the
 * item can level up, takes the level and its loot when the rewards are created, and queues the
 * challenge menu when it is disabled.
 */
#include "game/events/chefchallenge/menus/ChefChallengeSmallMenus.h"

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/events/chefchallenge/ChefChallengeDescriptions.h"
#include "game/events/chefchallenge/ChefChallengeItem.h"
#include "game/events/chefchallenge/ChefChallengeManager.h"
#include "game/events/chefchallenge/ChefChallengeScripts.h"
#include "game/events/chefchallenge/ChefChallengeTask.h"
#include "game/events/chefchallenge/menus/ChefChallengeMenu.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/requirements/PlayerLevelRequirement.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/LocalPlayer.h"
#include "game/items/drops/MysteryBox.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/quests/scripts/ScriptGroupItem.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"

namespace {

// Null when there is no manager or the manager has no item, so callers check the result before
// use.
ChefChallengeItem* ChallengeItem() {
    const ChefChallengeManager* manager = ChefChallengeManager::Instance();
    return manager ? manager->chefChallengeItem() : nullptr;
}

// The menu is a resident that is shown rather than created; when it does not exist the call does
// nothing.
void ShowMenu() {
    if (ChefChallengeMenu* menu = Menus::chefChallengeMenu) {
        menu->Show();
    }
}

}  // namespace

// The HUD button.

void ChefChallengeButton::DeclareFields(Fields& fields) {
    fields.Add("activeContainer", activeContainer);
    fields.Add("inactiveContainer", inactiveContainer);
    fields.Add("content", content);
    fields.Add("notificationsLabel", notificationsLabel);
    fields.Add("taskCompletedCounter", taskCompletedCounter);
    fields.Operation("OnClick", &ChefChallengeButton::OnClick);
}

// There are two ways in. An unlocked challenge is set up at once; a locked one hides the content
// and waits for the player's level to change. Initialize therefore runs once per button, which
// keeps its event subscriptions single.
void ChefChallengeButton::OnStarted() {
    if (ChefChallengeManager::IsChefChallengeUnlocked()) {
        Initialize();
        return;
    }
    MenuUtils::SetActive(content, false);
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        player->LevelUpdated.Subscribe(this, &ChefChallengeButton::OnLevelUpdated);
    }
}

// Runs at each level change while the challenge is locked, and returns early until the unlock
// condition holds.
void ChefChallengeButton::OnLevelUpdated() {
    if (!ChefChallengeManager::IsChefChallengeUnlocked()) {
        return;
    }
    // Unsubscribing comes first, so that later level changes don't run Initialize again and
    // subscribe a second time to the item's events.
    MainController::GetLocalPlayer()->LevelUpdated.UnsubscribeAll(this);
    // This is not the final word: Refresh, called from Initialize, hides the content again when no
    // challenge is running.
    MenuUtils::SetActive(content, true);
    Initialize();
}

// Draws the present state before listening, because the events tell of later changes only. With no
// item, Refresh hides the content and there is nothing to subscribe to.
void ChefChallengeButton::Initialize() {
    Refresh();
    if (ChefChallengeItem* item = ChallengeItem()) {
        item->StartEvent.Subscribe(this, &ChefChallengeButton::Refresh);
        item->EndEvent.Subscribe(this, &ChefChallengeButton::Refresh);
    }
}

// Serves the start and the end event alike: it asks the item whether it is active now instead of
// relying on which event fired.
void ChefChallengeButton::Refresh() {
    const ChefChallengeItem* item = ChallengeItem();
    const bool isActive = item && item->IsActive(NowUtc());
    MenuUtils::SetActive(content, isActive);
    if (taskCompletedCounter) {
        // Dropping the old subscription first keeps a repeated Refresh during a running challenge
        // from stacking handlers, and leaves none once the challenge is inactive.
        taskCompletedCounter->CountUpdatedEvent.UnsubscribeAll(this);
        if (isActive) {
            DrawBadge();
            taskCompletedCounter->CountUpdatedEvent.Subscribe(this, &ChefChallengeButton::DrawBadge);
        }
    }
}

// The two containers are opposites that depend on the count, not on whether the challenge runs. A
// count of 2 shows the active one with the text "2"; a count of 0 shows the inactive one and
// leaves the label's text untouched.
void ChefChallengeButton::DrawBadge() {
    const int count = taskCompletedCounter ? taskCompletedCounter->Count() : 0;
    MenuUtils::SetActive(activeContainer, count > 0);
    MenuUtils::SetActive(inactiveContainer, count <= 0);
    if (count > 0 && notificationsLabel) {
        notificationsLabel->SetText(std::to_string(count));
    }
}

void ChefChallengeButton::OnClick() {
    ShowMenu();
}

// Undoes whatever was subscribed, on either path through OnStarted. Each source is looked up and
// checked again, since it may be gone by the time the button is destroyed.
void ChefChallengeButton::OnDestroyed() {
    if (ChefChallengeManager::Instance()) {
        if (ChefChallengeItem* item = ChallengeItem()) {
            item->StartEvent.UnsubscribeAll(this);
            item->EndEvent.UnsubscribeAll(this);
        }
    }
    if (taskCompletedCounter) {
        taskCompletedCounter->CountUpdatedEvent.UnsubscribeAll(this);
    }
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        player->LevelUpdated.UnsubscribeAll(this);
    }
}

void ShowChefChallengeMenuButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &ShowChefChallengeMenuButton::OnClick);
}

// Unlike the HUD button, this one does nothing while another menu is active.
void ShowChefChallengeMenuButton::OnClick() {
    const UIController* ui = UIController::Instance();
    if (ui && !ui->GetActiveMenu()) {
        ShowMenu();
    }
}

// The one-use menus.

ChefChallengeInfoMenu* ChefChallengeInfoMenu::Create() {
    return UIController::Instance()->CreateMenu<ChefChallengeInfoMenu>(TEMPLATE);
}

ChefChallengeLockedMenu* ChefChallengeLockedMenu::Create() {
    auto* menu = UIController::Instance()->CreateMenu<ChefChallengeLockedMenu>(TEMPLATE);
    menu->Show();
    return menu;
}

void ChefChallengeLockedMenu::DeclareFields(Fields& fields) {
    fields.Add("levelLabel", levelLabel);
}

// Reads the required level from the challenge's description, not from the running item, so the
// menu works without one. If the description has no player level requirement, the label is hidden.
void ChefChallengeLockedMenu::Show() {
    const auto* challenge =
        DescriptionDatabase::FindDescription<ChefChallengeItemDescription>(ZarvoConstants::CHEF_CHALLENGE_ID);
    const Requirements::PlayerLevelRequirement* level =
        challenge && challenge->requirements
            ? challenge->requirements->FindRequirement<Requirements::PlayerLevelRequirement>()
            : nullptr;
    MenuUtils::SetActive(levelLabel ? levelLabel->Object() : nullptr, level != nullptr);
    if (level && levelLabel) {
        // The replacement has to be set before the text is fetched, so that the level is there to
        // be filled in.
        Utils::LocalizationUtils::SetTempReplacementText(ID_LEVEL, level->level);
        levelLabel->SetText(Utils::LocalizationUtils::Get(ID_UNLOCK_AT_LEVEL));
    }
}

// Returns true only when it queued an action. An item that can level up may be reported
// repeatedly, so an action of this type already in the queue stops a second box for the same
// level.
bool ChefChallengeLevelUpMenu::TryQueueCreate() {
    const ChefChallengeItem* item = ChallengeItem();
    GameActionQueue* queue = GameActionQueue::Instance();
    if (!item || !queue || !item->CanLevelUp() ||
        queue->HasActionTypeInQueue<CreateChefChallengeLevelUpMenuGameActionDescription>()) {
        return false;
    }
    queue->QueueAction(Make<CreateChefChallengeLevelUpMenuGameActionDescription>(Template(TEMPLATE)));
    return true;
}

void ChefChallengeLevelUpMenu::DeclareFields(Fields& fields) {
    // The base declares its own fields here; without this call they would be left out.
    MysteryBoxBaseMenu::DeclareFields(fields);
    fields.Add("levelLabel", levelLabel);
    fields.Add("iconContainer", iconContainer);
}

// Only displays the box and the level. The level-up itself happens in CreateRewards, so the item
// still stands at the level whose box is shown.
void ChefChallengeLevelUpMenu::OnEnabled() {
    const ChefChallengeItem* item = ChallengeItem();
    if (!item || !iconContainer) {
        return;
    }
    MenuUtils::Clear(iconContainer);
    // A missing level description gives id 0, and each later step passes a null on, so without a
    // box the asset ends up null.
    const int boxId = item->LevelDescription() ? item->LevelDescription()->mysteryBoxId : 0;
    auto* box = DescriptionDatabase::FindDescription<MysteryBoxItemDescription>(boxId);
    SceneObject* asset = box ? box->CreateAsset(iconContainer) : nullptr;
    // The search includes inactive children, so an asset that starts switched off is still found.
    mysteryBoxAsset = asset ? asset->GetInChildren<MysteryBoxAsset>(Inactive::Include) : nullptr;
    // The challenge's menu counts the levels passed, and the box is that of the one just passed: its star reads what
    // the menu will read once the box is collected.
    if (levelLabel) {
        levelLabel->SetText(std::to_string(item->Level()));
    }
}

// TryLevelUp both advances the item and fills the list. Without an item the list is returned
// empty.
LootRewards ChefChallengeLevelUpMenu::CreateRewards() {
    LootRewards rewards;
    if (ChefChallengeItem* item = ChallengeItem()) {
        item->TryLevelUp(NowUtc(), rewards);
    }
    return rewards;
}

// Disabling ends this menu for good, as it is destroyed and not kept for reuse. The challenge menu
// is queued rather than shown directly, so it takes its turn among the other actions, and only
// while the game is playing.
void ChefChallengeLevelUpMenu::OnDisabled() {
    if (UIController* ui = GetUIController(); ui && GetMenuBase()) {
        ui->DestroyMenu(GetMenuBase());
    }
    if (GameActionQueue* queue = GameActionQueue::Instance(); queue && MainController::IsPlaying()) {
        queue->QueueAction(Make<ShowChefChallengeMenuGameActionDescription>());
    }
}

ChefChallengeTutorialGiftMenu* ChefChallengeTutorialGiftMenu::Create(ScriptGroupItem* scriptGroupItem) {
    auto* menu = UIController::Instance()->CreateMenu<ChefChallengeTutorialGiftMenu>(TEMPLATE);
    // Set after creation, so code that runs while the menu is being created still sees no script
    // group.
    menu->scriptGroupItem = scriptGroupItem;
    return menu;
}

LootRewards ChefChallengeTutorialGiftMenu::CreateRewards() {
    LootRewards rewards;
    if (scriptGroupItem) {
        scriptGroupItem->TryClaimLoots(rewards);
    }
    return rewards;
}

// The banners.

void ChefChallengeTaskCompleteNotification::DeclareFields(Fields& fields) {
    fields.Add("heatPointsLabel", heatPointsLabel);
    fields.Add("iconContainer", iconContainer);
}

// Data of another type is ignored and leaves the banner as it was. The heat is read once and not
// followed afterwards.
void ChefChallengeTaskCompleteNotification::SetNotificationData(Managed* data) {
    auto* task = As<ChefChallengeTask>(data);
    if (!task) {
        return;
    }
    if (heatPointsLabel) {
        heatPointsLabel->SetText(std::to_string(task->GetHeatPoints()));
    }
    if (iconContainer) {
        MenuUtils::Clear(iconContainer);
        task->CreateIcon(iconContainer);
    }
}

void ChefChallengeTaskInProgressNotification::DeclareFields(Fields& fields) {
    fields.Add("descriptionLabel", descriptionLabel);
    fields.Add("iconContainer", iconContainer);
}

void ChefChallengeTaskInProgressNotification::SetNotificationData(Managed* data) {
    // Kept as a member so that OnDestroyed can unsubscribe from the same task.
    task = As<ChefChallengeTask>(data);
    if (!task) {
        return;
    }
    if (descriptionLabel) {
        descriptionLabel->SetText(task->GetDescriptionText());
    }
    if (iconContainer) {
        MenuUtils::Clear(iconContainer);
        task->CreateIcon(iconContainer);
    }
    task->CountUpdatedEvent.Subscribe(this, &ChefChallengeTaskInProgressNotification::OnCountUpdated);
}

// Takes the whole description text from the task again, so the counts passed in are not needed.
void ChefChallengeTaskInProgressNotification::OnCountUpdated(ChefChallengeTask* updated, int /*oldCount*/,
                                                             int /*newCount*/) {
    if (descriptionLabel) {
        descriptionLabel->SetText(updated->GetDescriptionText());
    }
}

// The task can outlive the banner, so the handler must be removed before the banner is gone. The
// task is null when the data was of another type.
void ChefChallengeTaskInProgressNotification::OnDestroyed() {
    if (task) {
        task->CountUpdatedEvent.UnsubscribeAll(this);
    }
}
