/*
 * Shows the workstation's queue and the helpers' entries, and turns taps on those entries into
 * queued products. helperEntries maps a user id to the object shown for that helper, and
 * selectedHelperEntry points to the one opened entry, so code that swaps an entry has to keep both
 * in step. Tapping an available entry replaces it with a selected one, whose button checks slots,
 * limit and cost before QueueSocialProduct runs. That task changes the workstation first, then
 * redraws the queue and flies the cost icons to the new slot. Completions and bought slots lead
 * back to RefreshQueue, which rebuilds the slots from the workstation's current state.
 */
#include "game/social/workstation/SocialCollectiblePanel.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/analytics/measuring/VisitPlayerAnalyticsEvent.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/guilds/events/GuildEventManager.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/AmountCostDescription.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/costs/ItemCostDescription.h"
#include "game/items/loot/LootDescription.h"
#include "game/items/loot/Lootable.h"
#include "game/production/foodbuildings/menus/FoodBuildingMenu.h"
#include "game/production/foodbuildings/menus/FoodBuildingProductCostEntry.h"
#include "game/production/ingredients/IngredientUtils.h"
#include "game/quests/scripts/ScriptGroupItem.h"
#include "game/quests/scripts/ScriptManager.h"
#include "game/server/records/SocialNodes.h"
#include "game/social/friends/FriendManager.h"
#include "game/social/friends/FriendVisitMenu.h"
#include "game/social/friends/VisitFriendEntry.h"
#include "game/social/portraits/UserBadge.h"
#include "game/social/relationships/RelationshipItem.h"
#include "game/social/workstation/SocialCollectibleManager.h"
#include "game/social/workstation/SocialWorkstationItem.h"
#include "game/ui/costs/CostIcon.h"
#include "game/ui/flying/FlyIcon.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/Menus.h"
#include "game/ui/menus/UIController.h"
#include "game/world/buildings/BuildingItemDescription.h"

namespace {

// While this script group is the active one, TryRefreshHelpers passes its tutorial flag as true.
constexpr int kTutorialScriptGroupId = 300056;
// Holds the same value as SocialCollectibleManager::MAILBOX_BUILDING_ID, so the two have to change
// together.
constexpr int kMailboxBuildingId = 204021;
// The bounced button starts at half size and springs back to full size.
constexpr float kBounceScale = 0.5F;
constexpr float kBounceSeconds = 0.6F;
// Also sets how long the selected entry stays after the first icon takes off, since
// ReplaceAfterFlight waits for the flight's duration.
constexpr float kFlightSeconds = 0.5F;

}  // namespace

void SocialCollectiblePanel::DeclareFields(Fields& fields) {
    fields.Add("lockedContent", lockedContent);
    fields.Add("unlockedContent", unlockedContent);
    fields.Add("activeQueueEntryPrefab", activeQueueEntryPrefab);
    fields.Add("queuedEntryPrefab", queuedEntryPrefab);
    fields.Add("emptyQueueEntryPrefab", emptyQueueEntryPrefab);
    fields.Add("expandQueueEntryPrefab", expandQueueEntryPrefab);
    fields.Add("availableHelperEntryPrefab", availableHelperEntryPrefab);
    fields.Add("queuedHelperEntryPrefab", queuedHelperEntryPrefab);
    fields.Add("selectedHelperEntryPrefab", selectedHelperEntryPrefab);
    fields.Add("slotsGrid", slotsGrid);
    fields.Add("friendVisitMenu", friendVisitMenu);
    fields.Operation("OnInfoButtonClicked", &SocialCollectiblePanel::OnInfoButtonClicked);
}

SocialWorkstationItem* SocialCollectiblePanel::Workstation() const {
    SocialCollectibleManager* manager = SocialCollectibleManager::Instance();
    return manager ? manager->socialWorkstationItem() : nullptr;
}

void SocialCollectiblePanel::OnCreated() {
    // Children already in the grid are not in queueEntries, so RefreshQueue would never remove
    // them.
    if (slotsGrid) {
        MenuUtils::Clear(slotsGrid->Object());
    }
}

void SocialCollectiblePanel::OnStarted() {
    started = true;
    Enable();
}

void SocialCollectiblePanel::OnEnabled() {
    // An enable that comes before OnStarted is ignored, because OnStarted makes the first Enable
    // call itself. Later enables come through here.
    if (started) {
        Enable();
    }
}

void SocialCollectiblePanel::Enable() {
    SocialCollectibleManager* manager = SocialCollectibleManager::Instance();
    const bool unlocked = manager && manager->IsUnlocked();
    MenuUtils::SetActive(lockedContent, !unlocked);
    MenuUtils::SetActive(unlockedContent, unlocked);
    if (!unlocked) {
        return;
    }
    // Guards against a second subscription, which would handle each completion twice. A locked
    // panel returns before this point and checks the lock again the next time it is enabled.
    if (!listening) {
        manager->SocialProductCompletedEvent.Subscribe(this, &SocialCollectiblePanel::OnProductCompleted);
        listening = true;
    }
    RefreshQueue();
}

// Forgets the helper entries without destroying their scene objects. Resetting listening lets the
// next Enable subscribe again.
void SocialCollectiblePanel::OnDisabled() {
    ClearHelperEntries();
    if (SocialCollectibleManager* manager = SocialCollectibleManager::Instance()) {
        manager->SocialProductCompletedEvent.UnsubscribeAll(this);
    }
    listening = false;
}

void SocialCollectiblePanel::OnDestroyed() {
    OnDisabled();
}

void SocialCollectiblePanel::ClearHelperEntries() {
    helperEntries.clear();
    selectedHelperEntry = nullptr;
}

// Gives every candidate a helper node in two steps: the workstation refreshes its helpers from the
// full list, then products are selected for those still without a node. If A, B and C are
// candidates and the refresh leaves nodes for A and B, only C is passed on.
void SocialCollectiblePanel::TryRefreshHelpers() {
    SocialCollectibleManager* manager = SocialCollectibleManager::Instance();
    SocialWorkstationItem* workstation = Workstation();
    if (!manager || !workstation || !manager->IsUnlocked()) {
        return;
    }
    std::vector<std::string> candidates = manager->GetHelperIds();
    const ScriptManager* scripts = ScriptManager::Instance();
    const auto* activeScripts = scripts ? scripts->ActiveScriptGroupItem() : nullptr;
    const bool tutorial = activeScripts && activeScripts->description->id == kTutorialScriptGroupId;
    workstation->TryRefreshHelpers(candidates, NowUtc(), tutorial);
    std::erase_if(candidates, [&](const std::string& id) { return workstation->FindHelper(id) != nullptr; });
    if (!candidates.empty()) {
        workstation->SelectProductsForHelper(candidates, true);
    }
}

void SocialCollectiblePanel::CreateHelperEntry(const std::string& userId, SceneObject* parent) {
    SocialWorkstationItem* workstation = Workstation();
    const LocalPlayer* player = MainController::GetLocalPlayer();
    SocialProductHelperNode* helper = workstation ? workstation->FindHelper(userId) : nullptr;
    // The local player gets no entry for himself, and neither does a user without a helper node.
    if (!parent || !helper || (player && userId == player->userId)) {
        return;
    }
    SceneObject* entry = nullptr;
    // The workstation's queue alone decides which kind of entry is made, so callers that rebuild
    // an entry need not know whether the helper's product is queued.
    if (SocialProduct* queued = workstation->GetSocialProductQueued(userId, NowUtc())) {
        entry = MenuUtils::CreateFromTemplate(queuedHelperEntryPrefab, parent);
        if (auto* queuedEntry =
                entry ? entry->GetInChildren<SocialProductQueuedHelperEntry>(Inactive::Include) : nullptr) {
            queuedEntry->SetSocialProduct(queued);
        }
    } else {
        entry = MenuUtils::CreateFromTemplate(availableHelperEntryPrefab, parent);
        if (auto* available =
                entry ? entry->GetInChildren<SocialProductAvailableHelperEntry>(Inactive::Include) : nullptr) {
            available->SetSocialProductHelperNode(helper, Bind(this, [this](SocialProductBaseHelperEntry* tapped) {
                                                      OnAvailableHelperEntryClicked(tapped);
                                                  }));
        }
    }
    // Recorded only when an object was made, because ReplaceHelperEntry takes a missing key to
    // mean that the user has no entry on show.
    if (entry) {
        helperEntries[userId] = entry;
    }
}

// Rebuilds one helper's entry in the kind that now fits the queue. A user without a recorded entry
// is ignored, as there is no parent to put a new one under.
void SocialCollectiblePanel::ReplaceHelperEntry(const std::string& userId) {
    const auto found = helperEntries.find(userId);
    if (found == helperEntries.end()) {
        return;
    }
    // Copied out, because the erase below invalidates the iterator. The parent is likewise read
    // while the old object still exists.
    const Ref<SceneObject> old = found->second;
    SceneObject* parent = old ? old->Parent() : nullptr;
    // Clears the selection before its object is destroyed, so no later deselect works on an entry
    // that is gone.
    if (selectedHelperEntry && old && selectedHelperEntry->Object() == old.Get()) {
        selectedHelperEntry = nullptr;
    }
    helperEntries.erase(found);
    if (old) {
        DestroyNow(old.Get());
    }
    CreateHelperEntry(userId, parent);
}

void SocialCollectiblePanel::OnProductCompleted(SocialProduct* product) {
    if (product) {
        // The helper's product has left the queue, so his queued entry can turn back into an
        // available one.
        ReplaceHelperEntry(product->userId);
    }
    RefreshQueue();
}

void SocialCollectiblePanel::OnAvailableHelperEntryClicked(SocialProductBaseHelperEntry* entry) {
    if (!entry || !entry->HelperNode()) {
        return;
    }
    // Closes the entry opened before, so that at most one is selected. This has to come before
    // selectedHelperEntry is overwritten below, or the earlier entry would stay open with nothing
    // pointing to it.
    TryDeselectHelperEntry();
    if (friendVisitMenu) {
        friendVisitMenu->TryDeselectFriendEntry();
    }
    // Held here because the tapped entry is destroyed below, while the node's user id is still
    // needed afterwards.
    const Ptr<SocialProductHelperNode> node = entry->HelperNode();
    SceneObject* parent = entry->Object()->Parent();
    SceneObject* made = MenuUtils::CreateFromTemplate(selectedHelperEntryPrefab, parent);
    auto* selected = made ? made->GetInChildren<SocialProductSelectedHelperEntry>(Inactive::Include) : nullptr;
    if (!selected) {
        return;
    }
    selected->SetSocialProductHelperNode(
        node, Bind(this, [this](SocialProductBaseHelperEntry* tapped) { OnSelectedHelperEntryButtonClicked(tapped); }));
    // The tapped entry goes only once its replacement is set up, so a failed creation leaves it in
    // place. It must not be used after this line.
    DestroyNow(entry->Object());
    selectedHelperEntry = selected;
    helperEntries[node->userId.value_or("")] = made;
}

// Turns the opened entry back into a closed one. The field is emptied first, and the user id and
// parent are read before the object is destroyed, because CreateHelperEntry needs both.
void SocialCollectiblePanel::TryDeselectHelperEntry() {
    const Ref<SocialProductSelectedHelperEntry> selected = std::exchange(selectedHelperEntry, nullptr);
    if (!selected || !selected->HelperNode()) {
        return;
    }
    const std::string userId = selected->HelperNode()->userId.value_or("");
    SceneObject* parent = selected->Object()->Parent();
    helperEntries.erase(userId);
    DestroyNow(selected->Object());
    CreateHelperEntry(userId, parent);
}

// Checks in order: a free slot, the collectible limit, then the cost. Each failed check shows the
// player a way on and returns without queueing.
void SocialCollectiblePanel::OnSelectedHelperEntryButtonClicked(SocialProductBaseHelperEntry* entry) {
    SocialWorkstationItem* workstation = Workstation();
    LocalPlayer* player = MainController::GetLocalPlayer();
    SocialProductDescription* product = entry ? entry->ProductDescription() : nullptr;
    if (!workstation || !player || !product || !entry->HelperNode()) {
        return;
    }
    const DateTime now = NowUtc();
    // With 3 slots and 3 uncompleted products the queue is full. The button that buys a slot is
    // bounced if there is one, otherwise the button that skips the current product.
    if (workstation->GetUncompleteSocialProductCount(now) >= workstation->slotCount()) {
        SceneObject* way = FindExpandQueueButton();
        if (!way) {
            way = FindSkipButton();
        }
        if (way) {
            Tweens::Scale(way, Vec3(kBounceScale), Vec3(1), kBounceSeconds).With(Ease::OutElastic);
        }
        return;
    }
    if (workstation->IsCollectibleLimitReached()) {
        if (const auto* mailbox = DescriptionDatabase::FindDescription<ItemDescription>(kMailboxBuildingId)) {
            FoodBuildingProductLimitMenu::Create(*mailbox);
        }
        return;
    }
    const std::string userId = entry->HelperNode()->userId.value_or("");
    // A product without a cost skips the purchase checks and is queued at once.
    if (product->cost) {
        const auto event = Make<GemSpendAnalyticsEvent>(
            player, GemSpendGameAction::BuyMissingIngredientsSocialCollectibles, GemSpendType::Ingredients,
            GemSpendGameFeature::CoreLoop_Production_SocialCollectibles, GuildEventManager::GetActiveGuildEventLevel());
        // Captures the user id by value and not the entry, since the purchase may finish after the
        // entry has been replaced.
        const auto onBought = Bind(this, [this, userId](ZarvoAnalyticsEvent*) { StartQueueing(userId); });
        // True means the purchase has taken over, and queueing then goes on from onBought.
        // Otherwise the cost is checked once more, as something in it may still be unaffordable.
        if (IngredientUtils::TryShowBuyMissingIngredientsFromCost(product->cost, *player, GetMenuBase(), event,
                                                                  onBought, true)) {
            return;
        }
        if (!product->cost->CanAfford(*player)) {
            product->cost->GotoFirstNotEnoughMenu(GetMenuBase());
            return;
        }
    }
    StartQueueing(userId);
}

void SocialCollectiblePanel::StartQueueing(const std::string& userId) {
    StartTask(QueueSocialProduct(userId));
}

// Takes the id by value, because the coroutine outlives the caller's string once it suspends.
Task SocialCollectiblePanel::QueueSocialProduct(std::string userId) {
    SocialWorkstationItem* workstation = Workstation();
    if (!workstation) {
        co_return;
    }
    const std::vector<std::string> guild = FriendManager::Instance().GetGuildPlayerIds();
    std::optional<VisitFriendSource> source;
    if (MainController::IsVisitingFriend()) {
        source = VisitPlayerAnalyticsEvent::FriendSource();
    }
    // Taken before anything is redrawn, because the icons start from this entry's cost entries.
    const Ref<SocialProductSelectedHelperEntry> entry = selectedHelperEntry;
    const DateTime now = NowUtc();
    // A refusal ends the task before any entry is touched.
    if (!workstation->TryQueueSocialProduct(userId, now, std::ranges::find(guild, userId) != guild.end(), source)) {
        co_return;
    }
    const SocialProduct* queued = workstation->GetLastProductInQueue();
    // The new product is the last uncompleted one, so its slot is the count minus one: with 3
    // uncompleted products it sits in slot 2. This does not hold for a product that completed at
    // once, which is why that case is tested separately.
    const int slot = workstation->GetUncompleteSocialProductCount(NowUtc()) - 1;
    const bool completedAtOnce = queued && queued->completed;
    // Has to run before the target is picked, so that queueEntries already has a holder for the
    // new slot.
    RefreshQueue();
    // A product that completed while it was being queued, or one that costs nothing, has nothing to fly to.
    const CostGroupDescription* cost = queued ? queued->socialProductDescription->cost.Get() : nullptr;
    // Without a flight there is nothing to wait for, so the helper's entry is replaced at once.
    if (!entry || slot < 0 || completedAtOnce || !cost || cost->costs.empty() ||
        slot >= static_cast<int>(queueEntries.size())) {
        ReplaceHelperEntry(userId);
        RefreshQueue();
        co_return;
    }
    // The entry stays visible until the first icon has landed; turning its button off keeps a
    // second tap from ordering again meanwhile.
    entry->DisableProduceButton();
    // The target is the slot's holder and not the entry inside it. PlaceQueueEntry replaces the
    // holder's children but keeps the holder, so a refresh during the flight does not remove the
    // target.
    const Ref<SceneObject> target = queueEntries[static_cast<std::size_t>(slot)];
    // A copy, because the entry and its own list may be destroyed while this task is suspended.
    // The references in it can then be tested one by one.
    const std::vector<Ref<FoodBuildingProductCostEntry>> sources = entry->CostEntries();
    bool first = true;
    Ref<SceneObject> previous;
    for (std::size_t index = 0; index < cost->costs.size() && index < sources.size(); ++index) {
        const Ptr<CostDescription> part = cost->costs[index];
        const auto* itemCost = As<ItemCostDescription>(part.Get());
        // An item cost sends one icon per unit and any other cost a single one. A cost of 3 of an
        // item plus an amount of currency makes 4 flights.
        const int count = itemCost ? itemCost->amount : 1;
        for (int unit = 0; unit < count; ++unit) {
            // The delay falls between icons, so the first one leaves without waiting.
            if (!first && previous) {
                co_await Seconds(FLY_ICON_DELAY);
            }
            // The selected entry goes once the first icon has landed; the rest have nothing to start from.
            if (!sources[index] || !target) {
                co_return;
            }
            SceneObject* from = sources[index]->IconContainer();
            SceneObject* icon = from ? part->CreateIcon(Menus::IngameUIPanelForeground()) : nullptr;
            if (!icon) {
                continue;
            }
            icon->SetLocalScale(from->LocalScale());
            FlyIcon* flight = FlyIcon::AddTo(icon, from, target);
            flight->duration = kFlightSeconds;
            flight->destroyOnTargetInactive = true;
            previous = icon;
            // True only for the first icon, so the replacement is scheduled once however many
            // icons fly.
            if (std::exchange(first, false)) {
                StartTask(ReplaceAfterFlight(userId, flight->duration));
            }
        }
    }
    // No icon took off, so no ReplaceAfterFlight was started and the entry has to be replaced
    // here.
    if (first) {
        ReplaceHelperEntry(userId);
        RefreshQueue();
    }
}

Task SocialCollectiblePanel::ReplaceAfterFlight(std::string userId, float seconds) {
    co_await Seconds(seconds);
    // Moves the swap to the end of the frame, after the updates that run within it.
    co_await EndOfFrame();
    ReplaceHelperEntry(userId);
    RefreshQueue();
}

// Puts a new entry into the slot's holder and returns it. An existing holder is emptied and
// reused, which keeps its place in the grid; a missing or destroyed one is created anew at the
// same index.
SceneObject* SocialCollectiblePanel::PlaceQueueEntry(int index, const Template& entryTemplate) {
    const auto at = static_cast<std::size_t>(index);
    if (at < queueEntries.size() && queueEntries[at]) {
        for (SceneObject* child : queueEntries[at]->Children()) {
            DestroyNow(child);
        }
    } else {
        // Single digits get a leading zero, so 7 becomes "07" and 12 stays "12". Up to 99, sorting
        // by name then gives the same order as sorting by index.
        SceneObject* holder =
            SceneObject::Create(index < 10 ? "0" + std::to_string(index) : std::to_string(index), slotsGrid->Object());
        MenuUtils::SetUILayer(holder);
        if (at >= queueEntries.size()) {
            queueEntries.resize(at + 1);
        }
        queueEntries[at] = holder;
    }
    return MenuUtils::CreateFromTemplate(entryTemplate, queueEntries[at]);
}

// Rebuilds every slot from the workstation, so it can be called after any change. With 3 slots, 2
// uncompleted products and another slot for sale, holders 0 and 1 show products, 2 is empty, 3
// offers the purchase, and used ends at 4.
void SocialCollectiblePanel::RefreshQueue() {
    SocialWorkstationItem* workstation = Workstation();
    if (!workstation || !slotsGrid) {
        return;
    }
    const std::vector<SocialProduct*> uncompleted = workstation->GetUncompleteSocialProducts(NowUtc());
    const int slots = workstation->slotCount();
    for (int index = 0; index < slots; ++index) {
        if (index < static_cast<int>(uncompleted.size())) {
            SocialProduct* product = uncompleted[static_cast<std::size_t>(index)];
            // Only a started product gets the active entry. Both kinds are found through their
            // base class, and the virtual SetSocialProduct fills in whichever was made.
            SceneObject* made =
                PlaceQueueEntry(index, product->HasStarted() ? activeQueueEntryPrefab : queuedEntryPrefab);
            if (auto* entry =
                    made ? made->GetInChildren<SocialWorkstationBaseQueueEntry>(Inactive::Include) : nullptr) {
                entry->SetSocialProduct(workstation, product);
            }
        } else {
            PlaceQueueEntry(index, emptyQueueEntryPrefab);
        }
    }
    int used = slots;
    // When no further slot is for sale, used stays at the slot count and the loop below removes a
    // leftover expand entry.
    if (workstation->GetNextQueueSlotDescription()) {
        SceneObject* made = PlaceQueueEntry(slots, expandQueueEntryPrefab);
        if (auto* expand = made ? made->GetInChildren<SocialWorkstationExpandQueueEntry>(Inactive::Include) : nullptr) {
            expand->Setup(workstation, Bind(this, [this] { RefreshQueue(); }));
        }
        ++used;
    }
    // Holders past the slots in use go, so that a bought slot leaves no stale expand entry behind.
    while (static_cast<int>(queueEntries.size()) > used) {
        if (queueEntries.back()) {
            DestroyNow(queueEntries.back().Get());
        }
        queueEntries.pop_back();
    }
    slotsGrid->Reposition();
}

// Searches the grid each time instead of keeping a pointer, because RefreshQueue destroys and
// rebuilds the entries.
SceneObject* SocialCollectiblePanel::FindExpandQueueButton() const {
    auto* expand = slotsGrid ? slotsGrid->Object()->GetInChildren<SocialWorkstationExpandQueueEntry>() : nullptr;
    return expand ? expand->Object() : nullptr;
}

// Null when no entry in the grid has a skip button; the caller then bounces nothing.
SceneObject* SocialCollectiblePanel::FindSkipButton() const {
    auto* skip = slotsGrid ? slotsGrid->Object()->GetInChildren<SocialWorkstationSkipQueueButton>() : nullptr;
    return skip ? skip->Object() : nullptr;
}

void SocialCollectiblePanel::OnInfoButtonClicked() {
    UIController* ui = UIController::Instance();
    MenuBase* info = ui ? ui->CreateMenu(Template(INFO_MENU_PREFAB)) : nullptr;
    if (info) {
        info->Activate(GetMenuBase(), false, false);
    }
}
