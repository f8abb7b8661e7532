/*
 * Builds the thoughts menu from a ThoughtSlotsItem: an avatar, a row of thoughts and the slots
 * they are planted in. Show only stores what to display; Build draws it once the menu has started,
 * and OnDisabled takes it all down again. Entries report taps back here, where planting, buying
 * and harvesting change the slots item first and the widgets after. The avatar's animation follows
 * these actions and returns to a default that depends on whether any thought is growing.
 */
#include "game/production/thoughts/menus/ThoughtsMenu.h"
#include "game/guilds/events/GuildEventManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/MotionController.h"
#include "engine/animation/StateAnimator.h"
#include "engine/base/Random.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ScrollView.h"
#include "game/actors/GameActor.h"
#include "game/actors/animation/AnimatorUtils.h"
#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/avatars/PuppetUtils.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/rewards/Rewardlet.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/thoughts/ThoughtDescription.h"
#include "game/production/thoughts/ThoughtSlotsItem.h"
#include "game/production/thoughts/ThoughtSlotsItemDescription.h"
#include "game/production/thoughts/menus/ThoughtEntries.h"
#include "game/server/journal/ValidationManager.h"
#include "game/ui/dialogs/PurchaseConfirmMenu.h"
#include "game/ui/flying/FlyIcon.h"
#include "game/ui/hud/HudGameObjectGroups.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/WidgetUtils.h"
#include "game/ui/widgets/GridScroller.h"

namespace Texts = Utils::LocalizationUtils;

namespace {

constexpr const char* ANIMATION_IDLE = "Idle";
constexpr const char* ANIMATION_BORED = "Bored";
constexpr const char* ANIMATION_PLANT = "Plant";
constexpr const char* ANIMATION_HARVEST = "Harvest";
constexpr const char* ANIMATION_PLANT_PARAM = "PlantIndex";
constexpr const char* ANIMATION_HARVEST_PARAM = "HarvestIndex";
constexpr int ANIMATION_PLANT_VARIATIONS = 2;
constexpr int ANIMATION_HARVEST_VARIATIONS = 2;
constexpr float kRowArrowRotation = 90;

/// The holder's entry if it is of that kind, and otherwise a new one in its place.
template <class Entry>
Entry* EntryIn(SceneObject* holder, const Template& entryTemplate) {
    // Inactive children are searched too, so a hidden entry is reused rather than replaced. A kept
    // entry still shows its old data, so the caller has to set it again. A holder changes kind
    // when, for example, the slot for sale is bought and becomes an open one.
    if (Entry* kept = holder->GetInChildren<Entry>(Inactive::Include)) {
        return kept;
    }
    MenuUtils::Clear(holder);
    return Instantiate(entryTemplate, holder)->template Get<Entry>();
}

// Gives the first match in the order of the list, or null if there is none.
template <class Entry, class Test>
Entry* FindFirst(const std::vector<Entry*>& entries, Test test) {
    const auto found = std::ranges::find_if(entries, test);
    return found == entries.end() ? nullptr : *found;
}

// An empty slot has no thought and so never matches. Thoughts are compared by id, not by pointer.
bool HoldsThought(const ThoughtSlotEntry* entry, int thoughtId) {
    const ThoughtDescription* thought = entry->Slot()->GetThoughtDescription();
    return thought && thought->id == thoughtId;
}

void SetHudShown(bool isShown) {
    if (HudGameObjectGroups* hud = HudGameObjectGroups::Instance()) {
        hud->SetGroupActive(ThoughtsMenu::HUD_GAME_OBJECT_GROUP_NAME, isShown);
    }
}

}  // namespace

void ThoughtsMenu::DeclareFields(Fields& fields) {
    fields.Add("thoughtsGrid", thoughtsGrid);
    fields.Add("thoughtsScrollView", thoughtsScrollView);
    fields.Add("gridScroller", gridScroller);
    fields.Add("thoughtSlotsPanel", thoughtSlotsPanel);
    fields.Add("thoughtSlotTransforms", thoughtSlotTransforms);
    fields.Add("avatarContainer", avatarContainer);
    fields.Add("avatarTemplate", avatarTemplate);
    fields.Add("avatarController", avatarController);
    fields.Add("thoughtUnlockedEntryTemplate", thoughtUnlockedEntryTemplate);
    fields.Add("thoughtLockedEntryTemplate", thoughtLockedEntryTemplate);
    fields.Add("thoughtSlotActiveEntryTemplate", thoughtSlotActiveEntryTemplate);
    fields.Add("thoughtSlotPurchaseableEntryTemplate", thoughtSlotPurchaseableEntryTemplate);
    fields.Add("thoughtSlotLevelRequirementEntryTemplate", thoughtSlotLevelRequirementEntryTemplate);
    fields.Add("thoughtStorageIncreaseButton", thoughtStorageIncreaseButton);
    fields.Add("exitButton", exitButton);
    fields.Add("arrowDuration", arrowDuration);
    fields.Add("flyIconDuration", flyIconDuration);
    fields.Add("flyIconScale", flyIconScale);
}

// Draws nothing itself. The stored values are read by Build, which runs from OnStarted the first
// time and from OnEnabled after that. thoughtToPointAt may be null, and then no arrow is made.
void ThoughtsMenu::Show(GameActor* actor, ThoughtSlotsItem* slotsItem, ThoughtDescription* thoughtToPointAt) {
    gameActor = actor;
    thoughtSlotsItem = slotsItem;
    arrowThoughtDescriptionTarget = thoughtToPointAt;
}

void ThoughtsMenu::OnStarted() {
    isStarted = true;
    Panel* row = &thoughtsScrollView->GetPanel();
    // The z of the clip region is its width here. The row is only ever narrowed: one that already
    // fits the safe area keeps its own width.
    if (Utils::WidgetUtils::GetBaseClipRegion(row).z > Utils::WidgetUtils::GetManualScreenSafeArea().width) {
        Utils::WidgetUtils::SetPanelClippingWidthToSafeScreenWidth(row);
    }
    Build();
}

// The first enabling is skipped, because OnStarted still has to fit the row to the screen and then
// builds by itself.
void ThoughtsMenu::OnEnabled() {
    if (isStarted) {
        Build();
    }
}

// Undoes Build. The slot holders belong to the menu and are only emptied, while the row's holders
// are made on demand and are cleared along with their entries. RemoveArrow also forgets the
// target, so enabling the menu again without a new Show points at nothing.
void ThoughtsMenu::OnDisabled() {
    SetHudShown(true);
    for (SceneObject* holder : thoughtSlotTransforms) {
        MenuUtils::Clear(holder);
    }
    MenuUtils::Clear(thoughtsGrid->Object());
    Destroy(avatar);
    avatar = nullptr;
    avatarAnimator = nullptr;
    RemoveArrow();
    OnThoughtsMenuDisable();
}

// The order matters. The avatar comes first because refreshing the slots ends by playing its
// default animation, and the arrow comes last because it looks for entries that must already
// exist. Without a slots item nothing is drawn and the HUD stays as it is.
void ThoughtsMenu::Build() {
    if (!thoughtSlotsItem) {
        return;
    }
    SetHudShown(false);
    CreateAvatar();
    RefreshAllThoughtEntries();
    RefreshAllThoughtSlotEntries();
    if (arrowThoughtDescriptionTarget) {
        CreateArrowOnTargetThought();
    }
    OnThoughtsMenuEnable();
}

void ThoughtsMenu::CreateAvatar() {
    MenuUtils::Clear(avatarContainer);
    avatar = PuppetUtils::Create(avatarTemplate, avatarContainer);
    if (!avatar) {
        return;
    }
    // Without an actor the avatar keeps the look of its template.
    if (gameActor) {
        gameActor->SetAvatarOutfit(avatar);
    }
    MenuUtils::SetUILayer(avatar);
    StartTask(MenuUtils::SyncRenderQueueFromUIPanel(avatar, 1));
    avatarAnimator = avatar->GetInChildren<StateAnimator>();
    if (avatarAnimator && !avatarController.empty()) {
        avatarAnimator->SetController(MotionController::Load(avatarController));
    }
}

// Shows the unlocked thoughts up to and including the first locked one. If the third of five is
// locked, the row has three entries, even if the fourth would be allowed.
void ThoughtsMenu::RefreshAllThoughtEntries() {
    std::vector<ThoughtDescription*> thoughts = thoughtSlotsItem->thoughtSlotsItemDescription->GetThoughtDescriptions();
    // Equal orders are settled by id, which keeps the row stable: order 1 with id 7 comes before
    // order 2 with id 3, and that before order 2 with id 9.
    std::ranges::sort(thoughts, {},
                      [](const ThoughtDescription* thought) { return std::pair(thought->order, thought->id); });
    int index = 0;
    for (ThoughtDescription* thought : thoughts) {
        SceneObject* holder = GetThoughtHolder(index++);
        if (!thought->AreRequirementsSatisfied()) {
            EntryIn<ThoughtLockedEntry>(holder, thoughtLockedEntryTemplate)->SetThought(thought);
            break;
        }
        auto* entry = EntryIn<ThoughtUnlockedEntry>(holder, thoughtUnlockedEntryTemplate);
        entry->SetThought(thought);
        entry->SetFree(thoughtSlotsItem->IsFreeThought(thought));
    }
    MenuUtils::ResetCenteredScrollGrid(thoughtsGrid, thoughtsScrollView);
}

// Holders are asked for in rising order from 0, so a new one lands at the end and its place among
// the children equals the index. FindThoughtEntryIndex relies on this. Index 3 gives the name
// "03".
SceneObject* ThoughtsMenu::GetThoughtHolder(int index) {
    SceneObject* row = thoughtsGrid->Object();
    return index < row->ChildCount() ? row->Child(index) : SceneObject::Create(fmt::format("{:02}", index), row);
}

// Slot ids count from 0, so with 3 available slots the ids 0 to 2 are open, 3 is for sale and the
// later ones are locked, as long as their requirements are met. A slot whose requirements are not
// met is shown locked whatever its id.
void ThoughtsMenu::RefreshAllThoughtSlotEntries() {
    const int available = thoughtSlotsItem->AvailableSlots();
    bool isPastFirstLock = false;
    for (ThoughtSlot* slot : thoughtSlotsItem->ThoughtSlots()) {
        // There is no holder to draw this slot in, and the loop ends here, so slots after it in
        // the list are not drawn either.
        if (slot->slotId >= std::ssize(thoughtSlotTransforms)) {
            break;
        }
        SceneObject* holder = thoughtSlotTransforms[slot->slotId];
        const bool isAllowed = slot->AreRequirementsSatisfied();
        if (isAllowed && slot->slotId < available) {
            EntryIn<ThoughtSlotActiveEntry>(holder, thoughtSlotActiveEntryTemplate)->SetSlot(slot, this);
            continue;
        }
        if (isAllowed && slot->slotId == available) {
            EntryIn<ThoughtSlotPurchaseableEntry>(holder, thoughtSlotPurchaseableEntryTemplate)->SetSlot(slot, this);
        } else {
            auto* entry = EntryIn<ThoughtSlotLevelRequirementEntry>(holder, thoughtSlotLevelRequirementEntryTemplate);
            entry->SetSlot(slot, this);
            // Only the first slot that is not open explains itself. If that is the one for sale,
            // the locked ones after it all show a plain lock.
            entry->SetLevelShown(!isPastFirstLock);
        }
        isPastFirstLock = true;
    }
    PlayDefaultAnimation();
}

// When planting fails, an empty slot is taken to mean that the ingredient is missing, so buying it
// is offered. With no empty slot the first locked one bounces as a hint, and if none is locked
// either, nothing happens.
void ThoughtsMenu::OnThoughtSelected(ThoughtUnlockedEntry* entry) {
    if (ThoughtSlot* slot = thoughtSlotsItem->TryAddThought(entry->Thought(), NowUtc())) {
        // The arrow pointed at this thought and has done its work once the thought is planted.
        if (arrowThoughtDescriptionTarget == entry->Thought()) {
            RemoveArrow();
        }
        StartTask(AnimateThoughtEntryToThoughtSlot(entry, slot));
    } else if (thoughtSlotsItem->GetFirstEmptyThoughtSlot()) {
        OfferBuyAndPlant(entry);
    } else if (SceneObject* lockedSlot = FindFirstLockedThoughtSlotEntry()) {
        Utils::SceneObjectUtils::Bounce(lockedSlot);
    }
}

// A thought without a price has nothing to buy, so no dialog is shown for it.
void ThoughtsMenu::OfferBuyAndPlant(ThoughtUnlockedEntry* entry) {
    ItemDescription* ingredient = entry->Thought()->GetCostItemDescription();
    if (!ingredient) {
        return;
    }
    Texts::SetTempReplacementText("ingredient", Texts::Get(ingredient->Name()));
    // After the purchase the tap is simply played again, so planting takes the same path,
    // animation included, as it does with the ingredient at hand.
    const auto buyAndPlant = [this, entry] {
        if (TryBuyOne(entry->Thought()->GetCostItemDescription())) {
            OnThoughtSelected(entry);
        }
    };
    Menus::purchaseAndPlantConfirmMenu->Show(ingredient, Texts::Get("BuyAndPlantIngredient"), GetMenuBase(),
                                             Bind(entry, buyAndPlant));
}

bool ThoughtsMenu::TryBuyOne(ItemDescription* item) {
    LocalPlayer* player = MainController::GetLocalPlayer();
    GemSpendAnalyticsEvent event(player, GemSpendGameAction::BuyMissingThoughtThoughtUI, GemSpendType::Ingredients,
                                 GemSpendGameFeature::CoreLoop_Production_Thoughts,
                                 GuildEventManager::GetActiveGuildEventLevel());
    // An empty result means that nothing was bought. The event is then dropped unsent, and the
    // purchase is not passed to ValidationManager.
    if (player->PurchaseItems(item, 1, &event).empty()) {
        return false;
    }
    ValidationManager::Instance()->PurchaseStackableItems(item->id, 1);
    if (const auto* ingredient = As<IngredientItemDescription>(item); ingredient && ingredient->IsEventIngredient()) {
        event.AddParam(AnalyticsEventParameter::eventFlag, true);
    }
    event.AddSpentItem(item, 1);
    event.Send();
    return true;
}

// The thought is already in the slot when this starts, but the slot entry is refreshed only after
// the flight, so it looks empty until the icon arrives. The entry and slot are taken by value
// because they are needed after the wait.
Task ThoughtsMenu::AnimateThoughtEntryToThoughtSlot(Ref<ThoughtUnlockedEntry> entry, Ptr<ThoughtSlot> slot) {
    const Ref<ThoughtSlotActiveEntry> slotEntry = FindActiveEntry(slot);
    // Without an open entry for the slot there is nowhere to fly to, and nothing to refresh.
    if (!slotEntry) {
        co_return;
    }
    if (SceneObject* icon = entry->Thought()->CreateIcon(Menus::IngameUIPanelForeground())) {
        icon->SetLocalScale(icon->LocalScale() * flyIconScale);
        FlyIcon* flight = FlyIcon::AddTo(icon, entry->IconContainer(), slotEntry->Object());
        // The flight lasts as long as the wait below, so the icon lands just as the slot changes.
        flight->duration = flyIconDuration;
        flight->destroyOnTargetInactive = true;
    }
    PlayAvatarAnimation(ANIMATION_PLANT, ANIMATION_PLANT_PARAM, ANIMATION_PLANT_VARIATIONS);
    co_await Seconds(flyIconDuration);
    slotEntry->RefreshEntry();
    // Planting may have used up what made the thought free, so the mark is worked out again.
    entry->SetFree(thoughtSlotsItem->IsFreeThought(entry->Thought()));
}

// The rewards start from the entry, and its refresh then shows the slot as it is after the
// harvest.
void ThoughtsMenu::OnThoughtCollected(ThoughtSlotEntry* entry, const LootRewards& rewards) {
    Rewardlet::CreateFromRewards(rewards, entry->Object());
    if (arrowThoughtSlotEntryTarget == entry) {
        RemoveArrow();
    }
    PlayAvatarAnimation(ANIMATION_HARVEST, ANIMATION_HARVEST_PARAM, ANIMATION_HARVEST_VARIATIONS);
    entry->RefreshEntry();
    // Several slots can be harvested in quick succession. Stopping the earlier wait leaves one
    // task to bring back the default animation.
    harvestWait.Stop();
    harvestWait = StartTask(PlayDefaultAnimationAfterHarvest());
}

// The callback keeps the slot and not the entry, because the refresh after a purchase replaces
// that entry with an open one. A slot without a cost shows the dialog with an empty list of costs.
void ThoughtsMenu::OnPurchaseThoughtSlot(ThoughtSlotEntry* entry) {
    const Ptr<ThoughtSlot> slot = entry->Slot();
    const auto buy = [this, slot] {
        if (thoughtSlotsItem->TryBuyThoughtSlot(slot)) {
            RefreshAllThoughtSlotEntries();
        }
    };
    const CostGroupDescription* cost = slot->GetSlotCost();
    Menus::purchaseConfirmMenu->Show(GetBuyThoughtSlotText(), cost ? cost->costs : PurchaseConfirmMenu::Costs(),
                                     GetMenuBase(), Bind(this, buy));
}

std::string ThoughtsMenu::GetBuyThoughtSlotText() const {
    return Texts::Get("BuyThoughtSlot");
}

// Only growing thoughts count: with every slot empty or ready the avatar is bored.
void ThoughtsMenu::PlayDefaultAnimation() {
    const bool isThinking = thoughtSlotsItem->IsAnyThoughtGrowing(NowUtc());
    AnimatorUtils::PlayAnimation(avatarAnimator, isThinking ? ANIMATION_IDLE : ANIMATION_BORED);
}

// A plant or harvest animation that is running is not cut short, so a second tap during it still
// plants or harvests but leaves the avatar as it is.
void ThoughtsMenu::PlayAvatarAnimation(std::string_view name, std::string_view parameter, int variants) {
    if (!avatarAnimator || AnimatorUtils::IsAnimationPlaying(avatarAnimator, ANIMATION_HARVEST) ||
        AnimatorUtils::IsAnimationPlaying(avatarAnimator, ANIMATION_PLANT)) {
        return;
    }
    // The variant has to be set before the animation starts, so that it is there when the state is
    // entered.
    AnimatorUtils::SetParameter(*avatarAnimator, parameter, Random::Range(0, variants));
    AnimatorUtils::PlayAnimation(avatarAnimator, name);
}

Task ThoughtsMenu::PlayDefaultAnimationAfterHarvest() {
    if (avatarAnimator) {
        co_await AnimatorUtils::WaitForAnimationToStop(avatarAnimator, ANIMATION_HARVEST);
    }
    PlayDefaultAnimation();
}

// A slot that already holds the thought is preferred to its entry in the row. Of several, the one
// with the least time left is taken: with 40 and 10 seconds left, the second.
void ThoughtsMenu::CreateArrowOnTargetThought() {
    const int thoughtId = arrowThoughtDescriptionTarget->id;
    std::vector<ThoughtSlotEntry*> holding = SlotEntries();
    std::erase_if(holding, [&](const ThoughtSlotEntry* entry) { return !HoldsThought(entry, thoughtId); });
    if (!holding.empty()) {
        // One that is ready has no time left, and so comes first.
        arrowThoughtSlotEntryTarget = std::ranges::min(holding, {}, [](const ThoughtSlotEntry* entry) {
            return entry->Slot()->GetTimeLeft(NowUtc()).value_or(0);
        });
        // The arrow now belongs to the slot, so planting the same thought again must not remove
        // it; harvesting that slot does.
        arrowThoughtDescriptionTarget = nullptr;
        arrow = MenuUtils::CreateArrow(arrowThoughtSlotEntryTarget->Object());
    } else if (const ThoughtEntry* entry = FindThoughtEntry(thoughtId)) {
        // Here the target is kept, so that OnThoughtSelected can remove the arrow when the thought
        // is planted. The row is scrolled because the entry may lie outside the visible part.
        arrow = MenuUtils::CreateArrow(entry->Object(), kRowArrowRotation);
        gridScroller->ScrollToEntry(FindThoughtEntryIndex(thoughtId), GridScroller::Anchor::CENTER);
    }
    StartTask(RemoveArrowLater());
}

Task ThoughtsMenu::RemoveArrowLater() {
    co_await Seconds(arrowDuration);
    RemoveArrow();
}

// Both targets are cleared with the arrow, so later taps and harvests no longer match them.
void ThoughtsMenu::RemoveArrow() {
    Destroy(arrow);
    arrow = nullptr;
    arrowThoughtDescriptionTarget = nullptr;
    arrowThoughtSlotEntryTarget = nullptr;
}

std::vector<ThoughtEntry*> ThoughtsMenu::ThoughtEntries() const {
    return thoughtsGrid->Object()->GetAllInChildren<ThoughtEntry>();
}

std::vector<ThoughtSlotEntry*> ThoughtsMenu::SlotEntries() const {
    return thoughtSlotsPanel->GetAllInChildren<ThoughtSlotEntry>();
}

// Gives null both when no entry shows the slot and when the one that does is not an open one.
ThoughtSlotActiveEntry* ThoughtsMenu::FindActiveEntry(const ThoughtSlot* slot) const {
    return As<ThoughtSlotActiveEntry>(
        FindFirst(SlotEntries(), [slot](const ThoughtSlotEntry* entry) { return entry->Slot() == slot; }));
}

ThoughtEntry* ThoughtsMenu::FindThoughtEntry(int thoughtId) const {
    return FindFirst(ThoughtEntries(), [&](const ThoughtEntry* entry) { return entry->Thought()->id == thoughtId; });
}

// The entry sits inside a holder, and it is the holder's place that counts in the row. Gives -1 if
// the thought is not shown.
int ThoughtsMenu::FindThoughtEntryIndex(int thoughtId) const {
    const ThoughtEntry* entry = FindThoughtEntry(thoughtId);
    return entry ? entry->Object()->Parent()->SiblingIndex() : -1;
}

// Finds the unlocked thought whose ingredient the player owns least of. With counts of 5, 2 and 2
// the second entry is chosen, as the first of equals wins.
ThoughtEntry* ThoughtsMenu::FindLeastThoughtEntry() const {
    std::vector<ThoughtEntry*> unlocked = ThoughtEntries();
    // Thoughts without a price have to go as well, since ownedCount reads the id of the price
    // item.
    std::erase_if(unlocked, [](const ThoughtEntry* entry) {
        return !entry->Thought()->AreRequirementsSatisfied() || !entry->Thought()->GetCostItemDescription();
    });
    const auto ownedCount = [](const ThoughtEntry* entry) {
        return MainController::GetLocalPlayer()->GetItemCount(entry->Thought()->GetCostItemDescription()->id);
    };
    return unlocked.empty() ? nullptr : std::ranges::min(unlocked, {}, ownedCount);
}

ThoughtSlotEntry* ThoughtsMenu::FindThoughtSlotEntry(int thoughtId) const {
    return FindFirst(SlotEntries(), [&](const ThoughtSlotEntry* entry) { return HoldsThought(entry, thoughtId); });
}

ThoughtSlotEntry* ThoughtsMenu::FindCompletableThoughtSlotEntry() const {
    return FindFirst(SlotEntries(),
                     [](const ThoughtSlotEntry* entry) { return entry->Slot()->IsReadyToBeCollected(NowUtc()); });
}

// The slot for sale counts as locked too, as its entry derives from ThoughtSlotLockedEntry. The
// holder is returned rather than the entry, so the bounce moves the holder with all it contains.
SceneObject* ThoughtsMenu::FindFirstLockedThoughtSlotEntry() const {
    const auto* locked = thoughtSlotsPanel->GetInChildren<ThoughtSlotLockedEntry>();
    return locked ? locked->Object()->Parent() : nullptr;
}
