/*
 * Runs the chef challenge menu: its active and inactive panels, one entry per task slot, the skip
 * buttons and the task tooltip. The menu redraws from the challenge item, on the item's events and
 * once a frame for the clocks. An entry passes a tap to its task and, if the task accepts it,
 * fires TaskReadyToBeReplacedEvent. The menu answers by playing the entry's animation, destroying
 * it and building a new entry for whatever task the slot then holds. Entries therefore never
 * change their kind in place.
 */
#include "game/events/chefchallenge/menus/ChefChallengeMenu.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "engine/animation/ClipPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/events/chefchallenge/ChefChallengeDescriptions.h"
#include "game/events/chefchallenge/ChefChallengeItem.h"
#include "game/events/chefchallenge/ChefChallengeManager.h"
#include "game/events/chefchallenge/LootHeatReward.h"
#include "game/events/chefchallenge/menus/ChefChallengeSmallMenus.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/time/TimeGroupDescription.h"
#include "game/items/Appointment.h"
#include "game/items/costs/CashCostDescription.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/quests/actions/BasicGameActions.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/quests/scripts/InputScriptDescriptions.h"
#include "game/ui/dialogs/ConfirmMenu.h"
#include "game/ui/flying/FlyIcon.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/widgets/ComingEventPanel.h"
#include "game/ui/widgets/LoadingBar.h"

namespace {

// Rounds up, so 0.2 seconds still shows as 1 and 0 is reached only when no time is left.
int SecondsUp(float seconds) {
    return static_cast<int>(std::ceil(seconds));
}

std::string Countdown(int seconds) {
    return TimeFormatUtils::FormatCountdown(seconds);
}

// A missing cost gives a null group, not a group with a null entry in it.
Ptr<CostGroupDescription> GroupOf(const Ptr<CostDescription>& cost) {
    return cost ? Make<CostGroupDescription>(CostGroupDescription::Costs{cost}) : nullptr;
}

// Turns off all tap areas under the object, so a button cannot be pressed again while its entry
// animates away.
void MakeUntappable(SceneObject& object) {
    for (BoxCollider* collider : object.GetAllInChildren<BoxCollider>()) {
        collider->SetEnabled(false);
    }
}

}  // namespace

// The menu.

void ChefChallengeMenu::DeclareFields(Fields& fields) {
    fields.Add("activePanel", activePanel);
    fields.Add("inactivePanel", inactivePanel);
    fields.Add("durationLabel", durationLabel);
    fields.Add("heatPointsLabel", heatPointsLabel);
    fields.Add("inactiveLabel", inactiveLabel);
    fields.Add("levelLabel", levelLabel);
    fields.Add("completeTaskEntryTemplate", completeTaskEntryTemplate);
    fields.Add("activeTaskEntryTemplate", activeTaskEntryTemplate);
    fields.Add("cooldownTaskEntryTemplate", cooldownTaskEntryTemplate);
    fields.Add("heatBar", heatBar);
    fields.Add("heatFlyIconTarget", heatFlyIconTarget);
    fields.Add("tasksGrid", tasksGrid);
    fields.Operation("OnInfoButtonClick", &ChefChallengeMenu::OnInfoButtonClick);
}

ChefChallengeItem* ChefChallengeMenu::ChallengeItem() const {
    const ChefChallengeManager* manager = ChefChallengeManager::Instance();
    return manager ? manager->chefChallengeItem() : nullptr;
}

void ChefChallengeMenu::Show() {
    GetMenuBase()->Activate();
}

// Without a challenge item nothing is subscribed, drawn or blocked. Otherwise the menu draws
// itself and then holds back input while it fades in.
void ChefChallengeMenu::OnEnabled() {
    ChefChallengeItem* item = ChallengeItem();
    if (!item) {
        return;
    }
    item->HeatPointsUpdatedEvent.Subscribe(this, &ChefChallengeMenu::OnHeatPointsUpdated);
    item->LeaderboardQualifiedEvent.Subscribe(this, &ChefChallengeMenu::OnLeaderboardQualified);
    item->StartEvent.Subscribe(this, &ChefChallengeMenu::Refresh);
    Refresh();
    const float fadeIn = GetMenuBase() ? GetMenuBase()->FadeInDuration() : 0;
    // An earlier guard has to end first, or it would wake during the new wait and give input back
    // too soon.
    inputGuard.Stop();
    // A menu without a fade-in still gets the default wait.
    inputGuard = StartTask(GuardInput(fadeIn > 0 ? fadeIn : DEFAULT_WAIT_TIME_TO_ENABLE_INPUT));
}

void ChefChallengeMenu::OnDisabled() {
    // A menu that closes within the guard's wait must not leave the player's input blocked.
    inputGuard.Stop();
    // A stopped guard never reaches its own unblocking, so it is done here.
    UnblockInput();
    DestroyEntries();
    if (ChefChallengeManager::Instance()) {
        if (ChefChallengeItem* item = ChallengeItem()) {
            item->HeatPointsUpdatedEvent.UnsubscribeAll(this);
            item->LeaderboardQualifiedEvent.UnsubscribeAll(this);
            item->StartEvent.UnsubscribeAll(this);
        }
    }
}

Task ChefChallengeMenu::GuardInput(float seconds) {
    isInputBlocked = true;
    DisableInputsScriptDescription::Execute();
    co_await Seconds(seconds);
    UnblockInput();
}

// Gives input back only if this menu took it. The flag makes a second call harmless, as when the
// guard has finished and the menu is disabled later.
void ChefChallengeMenu::UnblockInput() {
    if (isInputBlocked) {
        isInputBlocked = false;
        EnableInputsScriptDescription::Execute(false, false);
    }
}

// Chooses the panel and remembers the choice in isActive, which OnFrame relies on. It also runs on
// StartEvent, so a menu left open on the inactive panel switches over when a challenge begins.
void ChefChallengeMenu::Refresh() {
    const ChefChallengeItem* item = ChallengeItem();
    isActive = item && item->IsActive(NowUtc());
    MenuUtils::SetActive(activePanel, isActive);
    MenuUtils::SetActive(inactivePanel, !isActive);
    if (isActive) {
        RebuildActivePanel();
    } else {
        DrawTimeToNextChallenge();
    }
}

void ChefChallengeMenu::OnFrame() {
    if (isActive) {
        DrawCountdown();
    } else {
        DrawTimeToNextChallenge();
    }
}

// Closes the menu when the challenge has run out or its item is gone. The label is set only when
// the whole second changes, though this runs every frame.
void ChefChallengeMenu::DrawCountdown() {
    const ChefChallengeItem* item = ChallengeItem();
    const int seconds = item ? SecondsUp(item->GetTimeLeft(NowUtc())) : 0;
    if (seconds < 1) {
        Close();
        return;
    }
    if (seconds != currentTime && durationLabel) {
        durationLabel->SetText(Countdown(seconds));
        currentTime = seconds;
    }
}

// Draws the wait for the next challenge, or says that none is planned when the item gives no time.
// Without the inactive label the coming-event panel is not updated either.
void ChefChallengeMenu::DrawTimeToNextChallenge() {
    const ChefChallengeItem* item = ChallengeItem();
    const std::optional<float> next = item ? item->GetTimeLeftBeforeNextChallenge(NowUtc()) : std::nullopt;
    if (!inactiveLabel) {
        return;
    }
    if (ComingEventPanel* coming = inactivePanel ? inactivePanel->Get<ComingEventPanel>() : nullptr) {
        const ChefChallengeItemDescription* challenge = item ? item->chefChallengeItemDescription() : nullptr;
        coming->Show(
            "", challenge && challenge->times ? challenge->times->GetUpcomingStartDateTime(NowUtc()) : std::nullopt);
    }
    if (next) {
        Utils::LocalizationUtils::SetTempReplacementText(
            "time", TimeFormatUtils::FormatTime(static_cast<float>(TimeFormatUtils::CountdownSeconds(*next)), 2, false,
                                                true, Utils::TimeUnitStringFormat::OneLetterAbbreviation));
        inactiveLabel->SetText(Utils::LocalizationUtils::Get("NextChefChallengeIn"));
    } else {
        inactiveLabel->SetText(Utils::LocalizationUtils::Get("NextChefChallengeNotPlanned"));
    }
}

void ChefChallengeMenu::RebuildActivePanel() {
    // No countdown shows -1, so the next DrawCountdown is sure to write the label.
    currentTime = -1;
    DrawCountdown();
    RefreshHeat(false);
    const ChefChallengeItem* item = ChallengeItem();
    if (levelLabel) {
        // Shows one less than the item's level: at Level 3 the label reads 2.
        levelLabel->SetText(std::to_string(item->Level() - 1));
    }
    // Old entries go first. Left in place, they would share names with the new ones, and FindEntry
    // looks a slot up by name.
    DestroyEntries();
    for (ChefChallengeTask* task : item->Tasks()) {
        // The position does not matter here, because Reposition lays out the whole grid after the
        // loop.
        CreateTaskEntry(task, tasksGrid->Object(), Vec3{0, 0, 0});
    }
    tasksGrid->Reposition();
}

void ChefChallengeMenu::DestroyEntries() {
    if (!tasksGrid) {
        return;
    }
    for (SceneObject* entry : tasksGrid->Object()->Children()) {
        if (ChefChallengeTaskBaseEntry* taskEntry = entry->Get<ChefChallengeTaskBaseEntry>()) {
            // A dying entry must not be able to start another replacement, so the menu lets go of
            // it before destroying it.
            taskEntry->TaskReadyToBeReplacedEvent.UnsubscribeAll(this);
        }
        DestroyNow(entry);
    }
}

// With 30 of 120 points the label reads 30/120 and the bar stands at 0.25. Without a level
// description the target is 0 and the bar stays empty, which also avoids dividing by zero.
void ChefChallengeMenu::RefreshHeat(bool ease) {
    const ChefChallengeItem* item = ChallengeItem();
    const int points = item && item->LevelDescription() ? item->LevelDescription()->points : 0;
    const int heat = item ? item->HeatPoints() : 0;
    if (heatPointsLabel) {
        heatPointsLabel->SetText(fmt::format("{}/{}", heat, points));
    }
    if (heatBar) {
        heatBar->SetProgress(points > 0 ? static_cast<float>(heat) / points : 0.0f, ease);
    }
}

void ChefChallengeMenu::OnHeatPointsUpdated() {
    const ChefChallengeItem* item = ChallengeItem();
    // A level still in progress only moves the bar. Reaching its points closes the menu, as does a
    // missing level: with 100 needed, 99 redraws and 100 closes.
    if (item && item->LevelDescription() && item->HeatPoints() < item->LevelDescription()->points) {
        RefreshHeat(true);
    } else {
        Close();
    }
}

void ChefChallengeMenu::OnLeaderboardQualified() {
    Close();
}

// DrawCountdown may ask for this on several frames in a row, so a menu that is no longer shown is
// left alone.
void ChefChallengeMenu::Close() {
    if (GetMenuBase() && GetMenuBase()->IsShown()) {
        GetMenuBase()->Deactivate();
    }
}

void ChefChallengeMenu::OnInfoButtonClick() {
    ChefChallengeInfoMenu::Create();
}

ChefChallengeTaskBaseEntry* ChefChallengeMenu::CreateTaskEntry(ChefChallengeTask* task, SceneObject* parent,
                                                               Vec3 localPosition) {
    const Template* source = &cooldownTaskEntryTemplate;
    // Tested before IsActive, so a task that can be completed gets the complete entry even if its
    // time is still running. A task that is neither completable nor active is shown as cooling
    // down.
    if (task->CanComplete()) {
        source = &completeTaskEntryTemplate;
    } else if (task->IsActive(NowUtc())) {
        source = &activeTaskEntryTemplate;
    }
    SceneObject* made = MenuUtils::CreateFromTemplate(*source, parent);
    auto* entry = made ? made->Get<ChefChallengeTaskBaseEntry>() : nullptr;
    if (!entry) {
        return nullptr;
    }
    // The slot number, padded to three digits, is the entry's name: slot 7 becomes 007. FindEntry
    // builds the same string, so both formats have to change together.
    made->SetName(fmt::format("{:03}", task->SlotId()));
    made->SetLocalPosition(localPosition);
    entry->TaskReadyToBeReplacedEvent.Subscribe(this, &ChefChallengeMenu::OnTaskReadyToBeReplaced);
    entry->SetTask(task);
    return entry;
}

ChefChallengeTaskBaseEntry* ChefChallengeMenu::FindEntry(int slotId) const {
    SceneObject* entry = tasksGrid ? tasksGrid->Object()->FindChild(fmt::format("{:03}", slotId)) : nullptr;
    return entry ? entry->Get<ChefChallengeTaskBaseEntry>() : nullptr;
}

// Letting go of the entry first means it is replaced once at most, even if it fires again, for
// example for a discard and for the item's own replacement event. The task runs on the menu
// because the entry is destroyed halfway through it.
void ChefChallengeMenu::OnTaskReadyToBeReplaced(ChefChallengeTaskBaseEntry* entry, std::string animation) {
    entry->TaskReadyToBeReplacedEvent.UnsubscribeAll(this);
    StartTask(ReplaceEntry(entry, std::move(animation)));
}

// Plays the entry's leaving animation, then swaps it for a new entry. A missing clip, or one that
// does not play, leads straight to the swap.
Task ChefChallengeMenu::ReplaceEntry(Ref<ChefChallengeTaskBaseEntry> entry, std::string animation) {
    MakeUntappable(*entry->Object());
    if (ClipPlayer* clip = entry->ContentAnimation(); clip && clip->Play(animation)) {
        // The entry is tested before the clip on each frame, since rebuilding or closing the menu
        // destroys entries during the wait.
        while (entry && clip->IsPlaying()) {
            co_await NextFrame();
        }
    }
    if (!entry) {
        co_return;
    }
    // Slot and position are read now because they cannot be asked of the entry once it is
    // destroyed.
    const int slotId = entry->CurrentTask()->SlotId();
    const Vec3 position = entry->Object()->LocalPosition();
    DestroyNow(entry->Object());
    ChefChallengeItem* item = ChallengeItem();
    // The slot is looked up after the animation, so the new entry shows the task held at this
    // moment, be it a fresh one or one in cooldown.
    ChefChallengeTask* task = item ? item->GetTaskBySlotId(slotId) : nullptr;
    if (!task) {
        co_return;
    }
    // Taking over the old position keeps the other entries still; the grid is not laid out again.
    if (ChefChallengeTaskBaseEntry* replacement = CreateTaskEntry(task, tasksGrid->Object(), position)) {
        if (ClipPlayer* clip = replacement->ContentAnimation()) {
            clip->Play(ChefChallengeTaskBaseEntry::APPEAR_ANIMATION);
        }
    }
}

// The entries.

void ChefChallengeTaskBaseEntry::DeclareFields(Fields& fields) {
    fields.Add("contentAnimation", contentAnimation);
}

// Used by the active and cooldown entries, whose task can be replaced without a tap on them. Each
// call is paired with StopListeningToReplacements when the entry is disabled.
void ChefChallengeTaskBaseEntry::ListenToReplacements() {
    const ChefChallengeManager* manager = ChefChallengeManager::Instance();
    if (ChefChallengeItem* item = manager ? manager->chefChallengeItem() : nullptr) {
        item->TaskReplacedEvent.Subscribe(this, &ChefChallengeTaskBaseEntry::OnTaskReplaced);
    }
}

void ChefChallengeTaskBaseEntry::StopListeningToReplacements() {
    const ChefChallengeManager* manager = ChefChallengeManager::Instance();
    if (ChefChallengeItem* item = manager ? manager->chefChallengeItem() : nullptr) {
        item->TaskReplacedEvent.UnsubscribeAll(this);
    }
}

// The event reaches every listening entry, so each compares the old task with its own. The match
// stops listening before it fires, as its part is over.
void ChefChallengeTaskBaseEntry::OnTaskReplaced(ChefChallengeTask* oldTask, ChefChallengeTask* /*newTask*/) {
    if (oldTask == task.Get()) {
        StopListeningToReplacements();
        TaskReadyToBeReplacedEvent.Fire(this, DISAPPEAR_ANIMATION);
    }
}

void ChefChallengeGeneratedTaskEntry::DeclareFields(Fields& fields) {
    ChefChallengeTaskBaseEntry::DeclareFields(fields);
    fields.Add("iconContainer", iconContainer);
    fields.Add("heatPointsLabel", heatPointsLabel);
    fields.Add("titleLabel", titleLabel);
}

void ChefChallengeGeneratedTaskEntry::SetTask(ChefChallengeTask* newTask) {
    ChefChallengeTaskBaseEntry::SetTask(newTask);
    if (titleLabel) {
        titleLabel->SetText(newTask->GetDescriptionText());
    }
    if (heatPointsLabel) {
        heatPointsLabel->SetText(std::to_string(newTask->GetHeatPoints()));
    }
    if (iconContainer) {
        // Cleared first, so that setting a task again does not stack a second icon on the old one.
        MenuUtils::Clear(iconContainer);
        newTask->CreateIcon(iconContainer);
        ChefChallengeTaskToolTipHook::SetChefChallengeTask(iconContainer, newTask);
    }
}

void ChefChallengeGeneratedTaskEntry::OnFinished(LootRewards rewards) {
    // The heat of a finished task can fill the level and close the menu, leaving nothing here to
    // animate.
    if (!Object()->IsActiveInScene()) {
        return;
    }
    MakeUntappable(*Object());
    if (ChefChallengeMenu* menu = Menus::chefChallengeMenu) {
        // Started on the menu, not on this entry: the icons fly on while ReplaceEntry destroys the
        // entry.
        menu->StartTask(FlyRewards(rewards));
    }
    TaskReadyToBeReplacedEvent.Fire(this, COMPLETE_ANIMATION);
}

// Sends the reward icons off one after another. Members of the entry are read before the first
// wait; after it the code works with locals and parameters, because the entry may be gone by then.
Task ChefChallengeGeneratedTaskEntry::FlyRewards(LootRewards rewards) {
    const Ref<SceneObject> from = heatPointsLabel ? heatPointsLabel->Object() : Object();
    ChefChallengeMenu* menu = Menus::chefChallengeMenu;
    for (LootReward* reward : rewards) {
        // The start point disappears with the entry, and the remaining rewards then get no icon.
        if (!from) {
            co_return;
        }
        // Heat flies as a short stream of icons to the menu's heat target, with a pause after
        // each. Other rewards send a single icon without a pause.
        if (As<LootHeatReward>(reward)) {
            for (int icon = 0; icon < FLY_ICON_COUNT; ++icon) {
                FlyIcon::CreateFromReward(reward, from, nullptr, menu ? menu->GetFlyHeatIconTarget() : nullptr);
                co_await Seconds(DELAY_BETWEEN_FLY_ICON);
            }
        } else {
            FlyIcon::CreateFromReward(reward, from);
        }
    }
}

void ChefChallengeActiveTaskEntry::DeclareFields(Fields& fields) {
    ChefChallengeGeneratedTaskEntry::DeclareFields(fields);
    fields.Add("skipButton", skipButton);
    fields.Add("durationLabel", durationLabel);
    fields.Operation("OnDiscardButtonClicked", &ChefChallengeActiveTaskEntry::OnDiscardButtonClicked);
}

void ChefChallengeActiveTaskEntry::SetTask(ChefChallengeTask* newTask) {
    ChefChallengeGeneratedTaskEntry::SetTask(newTask);
    // Resets the remembered second so that DrawTimer writes the label for the new task at once.
    currentTime = -1;
    DrawTimer();
    if (skipButton) {
        skipButton->SetChefChallengeTask(newTask, Bind(this, &ChefChallengeActiveTaskEntry::OnSkipConfirmed));
    }
}

void ChefChallengeActiveTaskEntry::OnEnabled() {
    ListenToReplacements();
}

void ChefChallengeActiveTaskEntry::OnDisabled() {
    StopListeningToReplacements();
}

void ChefChallengeActiveTaskEntry::OnFrame() {
    DrawTimer();
}

void ChefChallengeActiveTaskEntry::DrawTimer() {
    if (!task || !durationLabel) {
        return;
    }
    // In the challenge's last minutes a task may have longer to run than the challenge: its clock stops with it.
    const DateTime now = NowUtc();
    float left = task->GetTimeLeft(now);
    const ChefChallengeManager* manager = ChefChallengeManager::Instance();
    if (const ChefChallengeItem* challenge = manager ? manager->chefChallengeItem() : nullptr) {
        // With 300 seconds left on the task and 120 on the challenge, the label shows 120.
        left = std::min(left, challenge->GetTimeLeft(now));
    }
    const int seconds = SecondsUp(left);
    if (seconds != currentTime) {
        durationLabel->SetText(Countdown(seconds));
        currentTime = seconds;
    }
}

void ChefChallengeActiveTaskEntry::OnDiscardButtonClicked() {
    Menus::confirmMenu->Show(Utils::LocalizationUtils::Get("ConfirmDiscardChefChallengeTask"),
                             [self = Ref<ChefChallengeActiveTaskEntry>(this)](bool confirmed) {
                                 // The dialog can outlive the entry, so the callback holds a Ref
                                 // and tests it before use. The time is read on the answer, not on
                                 // the tap, because the player may have waited in between.
                                 if (confirmed && self && self->task && self->task->TryDiscard(NowUtc())) {
                                     self->TaskReadyToBeReplacedEvent.Fire(self.Get(), DISAPPEAR_ANIMATION);
                                 }
                             });
}

// The entry reacts only if the task accepts the skip. TrySkip fills the rewards that OnFinished
// then sends flying; a refusal leaves the entry as it is.
void ChefChallengeActiveTaskEntry::OnSkipConfirmed() {
    LootRewards rewards;
    if (task && task->TrySkip(NowUtc(), rewards)) {
        OnFinished(rewards);
    }
}

void ChefChallengeCompleteTaskEntry::DeclareFields(Fields& fields) {
    ChefChallengeGeneratedTaskEntry::DeclareFields(fields);
    fields.Operation("OnCompleteTaskButtonClicked", &ChefChallengeCompleteTaskEntry::OnCompleteTaskButtonClicked);
}

// The task checks again at the moment of the tap. On success the rewards it fills in fly off and
// the entry gives way to the slot's next one.
void ChefChallengeCompleteTaskEntry::OnCompleteTaskButtonClicked() {
    LootRewards rewards;
    if (task && task->TryComplete(NowUtc(), rewards)) {
        OnFinished(rewards);
    }
}

void ChefChallengeCooldownTaskEntry::DeclareFields(Fields& fields) {
    ChefChallengeTaskBaseEntry::DeclareFields(fields);
    fields.Add("durationLabel", durationLabel);
    fields.Add("skipCooldownButton", skipCooldownButton);
}

void ChefChallengeCooldownTaskEntry::SetTask(ChefChallengeTask* newTask) {
    ChefChallengeTaskBaseEntry::SetTask(newTask);
    currentTime = -1;
    DrawCountdown();
    if (skipCooldownButton) {
        skipCooldownButton->SetChefChallengeTask(newTask,
                                                 Bind(this, &ChefChallengeCooldownTaskEntry::OnSkipCooldownConfirmed));
    }
}

void ChefChallengeCooldownTaskEntry::OnEnabled() {
    ListenToReplacements();
}

void ChefChallengeCooldownTaskEntry::OnDisabled() {
    StopListeningToReplacements();
}

void ChefChallengeCooldownTaskEntry::OnFrame() {
    DrawCountdown();
}

// Shows either the time until the next task or a note that none will come. currentTime remembers
// which of the two is on the label, so the text is built only on a change.
void ChefChallengeCooldownTaskEntry::DrawCountdown() {
    if (!task || !durationLabel) {
        return;
    }
    const DateTime now = NowUtc();
    const float left = task->CooldownAppointment().GetTimeLeft(now);
    // A slot that rests past the show's end gets no next task, unless the player skips its rest.
    const ChefChallengeManager* manager = ChefChallengeManager::Instance();
    const ChefChallengeItem* challenge = manager ? manager->chefChallengeItem() : nullptr;
    // A rest that ends exactly with the challenge counts as too long. With 400 seconds of
    // challenge left, a rest of 600 shows the note and one of 300 the countdown.
    if (challenge && left >= challenge->GetTimeLeft(now)) {
        // The marker shares currentTime with the seconds, so it has to differ from any shown count
        // and from the -1 set by SetTask, or the note would not be drawn.
        if (currentTime != kRestsPastTheEnd) {
            durationLabel->SetText(Utils::LocalizationUtils::Get("ChefChallengeNoTaskBeforeTheEnd"));
            currentTime = kRestsPastTheEnd;
        }
        return;
    }
    const int seconds = SecondsUp(left);
    if (seconds != currentTime) {
        Utils::LocalizationUtils::SetTempReplacementText(
            "time", Utils::TimeUtils::GetTimeStringInHoursOrMinutesOrSeconds(static_cast<float>(seconds),
                                                                             Utils::TimeUnitStringFormat::Normal));
        durationLabel->SetText(Utils::LocalizationUtils::Get("NextChefChallengeTaskIn"));
        currentTime = seconds;
    }
}

// Skipping a rest brings no rewards, so the entry leaves with the disappear animation and without
// flying icons.
void ChefChallengeCooldownTaskEntry::OnSkipCooldownConfirmed() {
    if (task && task->TrySkipCooldown(NowUtc())) {
        TaskReadyToBeReplacedEvent.Fire(this, DISAPPEAR_ANIMATION);
    }
}

// The buttons.

void ChefChallengeSkipButton::DeclareFields(Fields& fields) {
    SpendDoubleConfirmButton::DeclareFields(fields);
    fields.Add("costIconContainer", costIconContainer);
    fields.Add("costLabel", costLabel);
}

void ChefChallengeSkipButton::SetChefChallengeTask(ChefChallengeTask* task, std::function<void()> callback) {
    chefChallengeTask = task;
    onSpendConfirm = std::move(callback);
    // Makes RefreshPrice see a change, so the price of the new task is drawn even if the previous
    // task cost the same.
    skipCash = -1;
    RefreshPrice();
}

void ChefChallengeSkipButton::OnFrame() {
    RefreshPrice();
}

// Runs every frame to follow a skip price that changes while the button is shown. Cost and label
// are rebuilt only when the amount differs from the last one drawn.
void ChefChallengeSkipButton::RefreshPrice() {
    if (!chefChallengeTask || chefChallengeTask->GetSkipCash() == skipCash) {
        return;
    }
    skipCash = chefChallengeTask->GetSkipCash();
    // GetCost hands out this same object, so the cost offered for confirmation is the one on the
    // label.
    skipCost = chefChallengeTask->CreateSkipCashCost();
    MenuUtils::SetPrice(skipCost, costIconContainer, costLabel);
}

Ptr<CostGroupDescription> ChefChallengeSkipButton::GetCost() {
    return GroupOf(skipCost);
}

// Passes the confirmed purchase to the callback given with the task; for an active entry that is
// OnSkipConfirmed.
void ChefChallengeSkipButton::OnSpendConfirm() {
    if (onSpendConfirm) {
        onSpendConfirm();
    }
}

void ChefChallengeSkipCooldownButton::DeclareFields(Fields& fields) {
    SpendDoubleConfirmButton::DeclareFields(fields);
    fields.Add("costIconContainer", costIconContainer);
    fields.Add("costLabel", costLabel);
}

void ChefChallengeSkipCooldownButton::SetChefChallengeTask(ChefChallengeTask* task, std::function<void()> callback) {
    chefChallengeTask = task;
    onSpendConfirm = std::move(callback);
    // The price is taken once, when the task is set; this button has no refresh per frame here.
    // Without a task or a cost, GetCost returns null and the price widgets are left untouched.
    skipCost = task ? task->CooldownAppointment().GetSkipCost(NowUtc()) : nullptr;
    if (skipCost) {
        MenuUtils::SetPrice(skipCost, costIconContainer, costLabel);
    }
}

Ptr<CostGroupDescription> ChefChallengeSkipCooldownButton::GetCost() {
    return GroupOf(skipCost);
}

void ChefChallengeSkipCooldownButton::OnSpendConfirm() {
    if (onSpendConfirm) {
        onSpendConfirm();
    }
}

// The tooltip.

void ChefChallengeTaskToolTip::DeclareFields(Fields& fields) {
    ToolTipBase::DeclareFields(fields);
    fields.Operation("OnOpenButtonClick", &ChefChallengeTaskToolTip::OnOpenButtonClick);
}

// A fixed task brings its own text key. Other tasks are described by their ingredient and its
// producer, and a task with neither leaves the text unchanged.
void ChefChallengeTaskToolTip::SetChefChallengeTask(ChefChallengeTask& newTask) {
    task = &newTask;
    if (const auto* fixed = As<ChefChallengeFixedTaskDescription>(newTask.TaskDescription())) {
        SetText(Utils::LocalizationUtils::Get(fixed->tooltipKey));
        return;
    }
    if (const IngredientItemDescription* ingredient = newTask.Ingredient()) {
        const Description* producer = DescriptionDatabase::FindDescription(ingredient->producerId);
        // Each name is a text of its own, which would use up a replacement that was set before it.
        const std::string ingredientName = Utils::LocalizationUtils::Get(ingredient->Name());
        // An unknown producer gives an empty name, so the text is still shown.
        const std::string producerName = producer ? Utils::LocalizationUtils::Get(producer->Name()) : std::string();
        Utils::LocalizationUtils::SetTempReplacementText("ingredient", ingredientName);
        Utils::LocalizationUtils::SetTempReplacementText("producer", producerName);
        SetText(Utils::LocalizationUtils::Get("ChefChallengeIngredientTaskToolTip"));
    }
}

// Leads the player to the place the task points to. Without a link nothing happens and the menu
// stays open; otherwise the surrounding menu is closed first and the link is queued as a game
// action.
void ChefChallengeTaskToolTip::OnOpenButtonClick() {
    const Ptr<ToolTipLink> link = task ? task->CreateToolTipLink() : nullptr;
    if (!link) {
        return;
    }
    if (auto* menu = Object()->GetInParents<MenuBase>()) {
        menu->Deactivate();
    }
    if (GameActionQueue* queue = GameActionQueue::Instance()) {
        queue->QueueAction(Make<OpenToolTipLinkGameActionDescription>(link));
    }
}

// Stores the task on the target's hook, from which CreateToolTip builds the tooltip later. A
// target for which no hook is found is left alone.
void ChefChallengeTaskToolTipHook::SetChefChallengeTask(SceneObject* target, ChefChallengeTask* task) {
    if (auto* hook = FindHook<ChefChallengeTaskToolTipHook>(target)) {
        hook->task = task;
    }
}

ToolTipBase* ChefChallengeTaskToolTipHook::CreateToolTip() {
    if (!task) {
        return nullptr;
    }
    // The template depends on whether the task has a link now. OnOpenButtonClick asks the task
    // again when pressed, so it still copes with a link that has gone since.
    auto* toolTip = CreateFromTemplate<ChefChallengeTaskToolTip>(task->CreateToolTipLink() ? LINK_TEMPLATE : TEMPLATE);
    if (toolTip) {
        toolTip->SetChefChallengeTask(*task);
    }
    return toolTip;
}
