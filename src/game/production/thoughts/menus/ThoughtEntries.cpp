/*
 * Draws the thoughts in the menu's row and the avatar's slots, and handles taps on them.
 * SetThought and SetSlot store the model object and then call RefreshEntry, so one of them must
 * run before an entry is drawn or tapped. A thought entry finds the menu through its parents,
 * while a slot entry is handed it. An open slot draws itself from the slot's state and runs a task
 * that follows the growth and then wiggles the ready thought.
 */
#include "game/production/thoughts/menus/ThoughtEntries.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/base/Random.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/actors/animation/AnimationUtils.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/gamedata/requirements/PlayerLevelRequirement.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/guilds/events/GuildEventRequirements.h"
#include "game/items/menus/ItemCountLabel.h"
#include "game/items/menus/StorageAlert.h"
#include "game/items/storage/IngredientStorage.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/thoughts/ThoughtDescription.h"
#include "game/production/thoughts/ThoughtSlotsItem.h"
#include "game/production/thoughts/ThoughtSlotsItemDescription.h"
#include "game/production/thoughts/menus/ThoughtsMenu.h"
#include "game/ui/dialogs/AppointmentSkipMenu.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/widgets/LoadingBar.h"

namespace Texts = Utils::LocalizationUtils;

namespace {

constexpr int kTimeUnitCount = 3;

// Clears the container first, so that drawing an entry again does not pile up icons.
void ShowIcon(ThoughtDescription& thought, SceneObject* container) {
    MenuUtils::Clear(container);
    MenuUtils::SetUILayer(thought.CreateIcon(container));
}

std::string LevelText(int level) {
    Texts::SetTempReplacementText("level", level);
    return Texts::Get("Level");
}

}  // namespace

void ThoughtEntry::DeclareFields(Fields& fields) {
    fields.Add("iconContainer", iconContainer);
}

void ThoughtEntry::SetThought(ThoughtDescription* thought) {
    description = thought;
    ShowIcon(*thought, iconContainer);
    RefreshEntry();
}

// The base must be called too, since iconContainer is declared there and SetThought draws into it.
void ThoughtUnlockedEntry::DeclareFields(Fields& fields) {
    ThoughtEntry::DeclareFields(fields);
    fields.Add("descriptionLabel", descriptionLabel);
    fields.Add("timeLabel", timeLabel);
    fields.Add("itemCountLabel", itemCountLabel);
    fields.Add("amountEntryGroup", amountEntryGroup);
    fields.Add("freeEntryGroup", freeEntryGroup);
    fields.Operation("OnClick", &ThoughtUnlockedEntry::OnClick);
}

// A thought without a price leaves itemCountLabel untouched, since there is no item to count.
void ThoughtUnlockedEntry::RefreshEntry() {
    descriptionLabel->SetText(Texts::Get(description->Name()));
    timeLabel->SetText(TimeFormatUtils::FormatTime(static_cast<float>(description->durationSeconds), kTimeUnitCount,
                                                   false, true, Utils::TimeUnitStringFormat::OneLetterAbbreviation));
    if (const ItemDescription* price = description->GetCostItemDescription()) {
        itemCountLabel->SetItem(price->id);
    }
}

void ThoughtUnlockedEntry::SetFree(bool isFree) {
    freeEntryGroup->SetActive(isFree);
    amountEntryGroup->SetActive(!isFree);
}

// This entry keeps no pointer to the menu, so it has to sit somewhere below a ThoughtsMenu.
void ThoughtUnlockedEntry::OnClick() {
    Object()->GetInParents<ThoughtsMenu>()->OnThoughtSelected(this);
}

void ThoughtLockedEntry::DeclareFields(Fields& fields) {
    ThoughtEntry::DeclareFields(fields);
    fields.Add("levelLockedLabel", levelLockedLabel);
}

// A level of 0 or less means there is none to name, and the empty text also clears what a reused
// entry showed before.
void ThoughtLockedEntry::RefreshEntry() {
    const int level = description->GetLevelRequirement();
    levelLockedLabel->SetText(level > 0 ? LevelText(level) : "");
}

// The menu is stored before the refresh because a refresh can start Grow, which calls back into
// it.
void ThoughtSlotEntry::SetSlot(ThoughtSlot* slot, ThoughtsMenu* menu) {
    thoughtSlot = slot;
    thoughtsMenu = menu;
    RefreshEntry();
}

void ThoughtSlotActiveEntry::DeclareFields(Fields& fields) {
    fields.Add("thoughtEmptyContainer", thoughtEmptyContainer);
    fields.Add("thoughtActiveContainer", thoughtActiveContainer);
    fields.Add("thoughtCompletedContainer", thoughtCompletedContainer);
    fields.Add("iconContainerThoughtActive", iconContainerThoughtActive);
    fields.Add("iconContainerThoughtComplete", iconContainerThoughtComplete);
    fields.Add("progressLoading", progressLoading);
    fields.Add("thoughtProgressComplete", thoughtProgressComplete);
    fields.Add("thoughtCompleted", thoughtCompleted);
    fields.Operation("OnClick", &ThoughtSlotActiveEntry::OnClick);
}

// Stopping the old tasks first keeps a repeated refresh from leaving two loops at work on the same
// widgets. Production is tested before completion, so an empty slot starts no task.
void ThoughtSlotActiveEntry::RefreshEntry() {
    StopAllTasks();
    if (!thoughtSlot->IsThoughtInProduction()) {
        ShowOnly(thoughtEmptyContainer, nullptr);
    } else if (thoughtSlot->IsComplete(NowUtc())) {
        ShowOnly(thoughtCompletedContainer, iconContainerThoughtComplete);
        StartTask(WiggleWhileReady());
    } else {
        ShowOnly(thoughtActiveContainer, iconContainerThoughtActive);
        StartTask(Grow());
    }
}

// The container must be one of the three states, and the other two are hidden. The empty state
// passes no iconContainer, as it has no thought to draw.
void ThoughtSlotActiveEntry::ShowOnly(SceneObject* container, SceneObject* iconContainer) {
    for (SceneObject* state : {thoughtEmptyContainer, thoughtActiveContainer, thoughtCompletedContainer}) {
        state->SetActive(state == container);
    }
    if (iconContainer && thoughtSlot->IsThoughtInProduction()) {
        ShowIcon(*thoughtSlot->GetThoughtDescription(), iconContainer);
    }
}

// Moves the bar once a frame: with 30 seconds elapsed of 120 it stands at 0.25. The slot is asked
// anew each time, so growth that ends early is noticed on the next frame.
Task ThoughtSlotActiveEntry::Grow() {
    while (thoughtSlot->IsGrowing(NowUtc())) {
        const double elapsed = thoughtSlot->GetAppointmentElapsedTime(NowUtc());
        progressLoading->SetProgress(static_cast<float>(elapsed / thoughtSlot->GetAppointmentDuration()));
        co_await NextFrame();
    }
    ShowOnly(thoughtCompletedContainer, iconContainerThoughtComplete);
    // This may have been the last thought growing, in which case the avatar goes over to its bored
    // animation.
    thoughtsMenu->PlayDefaultAnimation();
    thoughtProgressComplete->Play();
    co_await AnimationUtils::WaitForAnimationToStop(thoughtProgressComplete);
    co_await WiggleWhileReady();
}

// Has no end of its own; RefreshEntry stops it through StopAllTasks. The wait comes before the
// first play, so a ready thought rests 2 to 8 seconds before it wiggles.
Task ThoughtSlotActiveEntry::WiggleWhileReady() {
    while (true) {
        co_await Seconds(Random::Range(MIN_WAIT_DURATION, MAX_WAIT_DURATION));
        thoughtCompleted->Play();
        co_await AnimationUtils::WaitForAnimationToStop(thoughtCompleted);
    }
}

// An empty slot fails both tests, so a tap on it does nothing.
void ThoughtSlotActiveEntry::OnClick() {
    if (thoughtSlot->IsGrowing(NowUtc())) {
        // The callback reads the clock when it runs, not when the dialog opens, as the thought
        // keeps growing in between.
        Menus::appointmentSkipMenu->Show(
            thoughtSlot->GetAppointment(), thoughtSlot->GetThoughtDescription(),
            Bind(this, [this] { thoughtSlot->thoughtSlotsItem->TryBuySkipThought(thoughtSlot, NowUtc()); }));
    } else if (thoughtSlot->IsThoughtInProduction()) {
        Harvest();
    }
}

void ThoughtSlotActiveEntry::Harvest() {
    ThoughtSlotsItem& slots = *thoughtSlot->thoughtSlotsItem;
    // Room is checked before collecting, so without it the thought stays in its slot and the
    // storage alert comes up instead.
    if (!thoughtSlot->HasEnoughStorageRoom()) {
        const int storageId = thoughtSlot->GetThoughtDescription()->GetContainedIngredientItemDescription()->storageId;
        Menus::storageAlert->Show(Item::IngredientStorage::FindStorage(*slots.Owner(), storageId), GetMenuBase());
        return;
    }
    std::vector<Ptr<LootReward>> rewards;
    // The rewards are handed on only if collecting succeeds. OnThoughtCollected then refreshes
    // this entry, so no redraw is needed here.
    if (slots.TryCollectingRewards(thoughtSlot, NowUtc(), rewards)) {
        thoughtsMenu->OnThoughtCollected(this, rewards);
    }
}

void ThoughtSlotPurchaseableEntry::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &ThoughtSlotPurchaseableEntry::OnClick);
}

void ThoughtSlotPurchaseableEntry::OnClick() {
    thoughtsMenu->OnPurchaseThoughtSlot(this);
}

void ThoughtSlotLevelRequirementEntry::DeclareFields(Fields& fields) {
    fields.Add("levelLabel", levelLabel);
    fields.Add("levelLockedEntry", levelLockedEntry);
    fields.Add("lockedEntry", lockedEntry);
}

// A player level wins over a guild event level when the slot has both, and a slot with neither
// gets an empty label.
void ThoughtSlotLevelRequirementEntry::RefreshEntry() {
    const ThoughtSlotDescription& slot = *thoughtSlot->thoughtSlotDescription;
    const Requirements::PlayerLevelRequirement* required = slot.playerLevelRequirement;
    const auto* milestone =
        slot.requirements ? slot.requirements->FindRequirement<Requirements::GuildEventLevelRequirement>() : nullptr;
    if (required) {
        levelLabel->SetText(LevelText(required->level));
    } else if (milestone) {
        // The milestone shown is one below the required level: level 4 reads as milestone 3.
        Texts::SetTempReplacementText("milestone", milestone->level - 1);
        levelLabel->SetText(Texts::Get("GuildEventMilestone"));
    } else {
        levelLabel->SetText("");
    }
}

void ThoughtSlotLevelRequirementEntry::SetLevelShown(bool isShown) {
    levelLockedEntry->SetActive(isShown);
    lockedEntry->SetActive(!isShown);
}
