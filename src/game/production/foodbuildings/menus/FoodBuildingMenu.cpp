/*
 * Runs the menu of one food building: a row of products to cook and a queue of slots. Show stores
 * the building and activates the menu; SetUp then fills both grids and subscribes to the
 * building's component, and TearDown undoes this and remembers the scroll position. A request to
 * cook enters at StartAddToQueue, which turns it away or hands it to TryAddToQueue, and that
 * redraws the queue and sends the cost icons flying. The building component owns the queue's
 * state, and the menu redraws from it.
 */
#include "game/production/foodbuildings/menus/FoodBuildingMenu.h"
#include "game/guilds/events/GuildEventManager.h"

#include "game/events/bingo/BingoEventDescriptions.h"
#include "game/events/bingo/BingoEventManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

#include "engine/animation/Tween.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ScrollView.h"
#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/events/bingo/BingoEventDescriptions.h"
#include "game/events/bingo/BingoEventManager.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/requirements/PlayerLevelRequirement.h"
#include "game/guilds/events/GuildEventItem.h"
#include "game/guilds/events/GuildEventManager.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/costs/ItemCostDescription.h"
#include "game/items/menus/StorageAlert.h"
#include "game/items/storage/IngredientStorage.h"
#include "game/production/foodbuildings/FoodBuildingComponent.h"
#include "game/production/foodbuildings/FoodBuildingLocal.h"
#include "game/production/foodbuildings/menus/FoodBuildingProductCostEntry.h"
#include "game/production/foodbuildings/menus/FoodBuildingProductEntry.h"
#include "game/production/foodbuildings/menus/FoodBuildingQueueEntry.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/ingredients/IngredientUtils.h"
#include "game/ui/flying/FlyIcon.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/menus/WidgetUtils.h"

namespace Texts = Utils::LocalizationUtils;

namespace {

constexpr float kBounceScale = 1.3f;
constexpr float kBounceSeconds = 0.6f;

/// Event products come first, and then the rest as they unlock.
std::vector<Ptr<FoodBuildingProductDescription>> InMenuOrder(const FoodBuildingDescription& building) {
    // A copy, so that the filtering and sorting below leave the shared description in its own
    // order.
    std::vector<Ptr<FoodBuildingProductDescription>> products = building.products;
    // This has to come before the sort, whose key reads the ingredient without a check, as
    // RefreshProducts does later.
    std::erase_if(products, [](const auto& product) { return !product->GetIngredient(); });
    std::ranges::stable_sort(products, {}, [](const auto& product) {
        const auto* requirement = product->GetIngredient()->FindPlayerLevelRequirement();
        // Tuples compare from left to right and false sorts before true, so an event product of
        // level 9 precedes an ordinary one of level 1. Without a level requirement a product
        // counts as level 1. Two ordinary products of level 3 with ids 7 and 5 come out as 5, then
        // 7.
        return std::tuple(!product->IsEventProduct(), requirement ? requirement->level : 1, product->id);
    });
    return products;
}

}  // namespace

void FoodBuildingMenu::DeclareFields(Fields& fields) {
    fields.Add("foodBuildingProductEntryPrefab", foodBuildingProductEntryPrefab);
    fields.Add("foodBuildingProductLockedEntryPrefab", foodBuildingProductLockedEntryPrefab);
    // This template may stay unset: RefreshProducts tests it and then leaves event products out of
    // the row.
    fields.Add("guildEventProductEntryPrefab", guildEventProductEntryPrefab);
    fields.Add("activeQueueEntryPrefab", activeQueueEntryPrefab);
    fields.Add("waitingQueueEntryPrefab", waitingQueueEntryPrefab);
    fields.Add("emptyQueueEntryPrefab", emptyQueueEntryPrefab);
    fields.Add("expandQueueEntryPrefab", expandQueueEntryPrefab);
    fields.Add("lockedExpandQueueEntryPrefab", lockedExpandQueueEntryPrefab);
    fields.Add("grid", grid);
    fields.Add("draggablePanel", draggablePanel);
    fields.Add("queueGrid", queueGrid);
    fields.Add("queueScrollView", queueScrollView);
    fields.Add("titleLabel", titleLabel);
    fields.Add("closeButton", closeButton);
}

void FoodBuildingMenu::Show(FoodBuildingLocal* building, bool canShowStorageAlert) {
    // A link may lead here from another building's menu.
    if (GetMenuBase()->IsShown()) {
        GetMenuBase()->Deactivate();
    }
    // The fields change after the deactivation above, because TearDown uses them to unsubscribe
    // and to store the scroll position; with the new building already in them it would work on the
    // wrong one. They must also be set before Activate, as SetUp gives up without a building.
    foodBuilding = building;
    foodBuildingComponent = building->foodBuildingComponent;
    titleLabel->SetText(Texts::Get(foodBuildingComponent->GetItem()->description->Name()));
    GetMenuBase()->Activate();
    if (canShowStorageAlert) {
        ShowStorageAlertIfFull();
    }
}

// Asks whether the storage that the first completed ingredient goes to has room for one more.
// Without such a storage there is no alert.
void FoodBuildingMenu::ShowStorageAlertIfFull() {
    Item::IngredientStorage* storage = Item::IngredientStorage::FindStorage(
        *MainController::GetLocalPlayer(), foodBuildingComponent->GetFirstCompletedIngredientStorageId());
    if (storage && !storage->HasCapacityLeft(1)) {
        Menus::storageAlert->Show(storage, GetMenuBase());
    }
}

void FoodBuildingMenu::OnEnabled() {
    // An enable that comes before OnStarted is ignored, and OnStarted does the work instead.
    // Without the flag, an enable followed by the start would run SetUp twice, along with its
    // subscriptions.
    if (started) {
        SetUp();
    }
}

void FoodBuildingMenu::OnStarted() {
    started = true;
    SetUp();
}

void FoodBuildingMenu::SetUp() {
    if (!foodBuilding) {
        return;
    }
    RefreshProducts();
    RefreshQueue();
    TryWaitForEndOfGuildEventAndCloseMenu();
    foodBuildingComponent->ProductReadyEvent.Subscribe(this, &FoodBuildingMenu::RefreshQueue);
    foodBuildingComponent->queueSlotAddedEvent.Subscribe(this, &FoodBuildingMenu::RefreshQueue);
}

void FoodBuildingMenu::TearDown() {
    // Stopped ahead of the early return, so that the wait ends even when no building was ever
    // shown.
    guildEventEndWait.Stop();
    if (!foodBuildingComponent) {
        return;
    }
    foodBuildingComponent->ProductReadyEvent.UnsubscribeAll(this);
    foodBuildingComponent->queueSlotAddedEvent.UnsubscribeAll(this);
    // Has to be read while the grid still has its entries. A row that fits its panel leaves the
    // earlier position untouched.
    if (foodBuilding && draggablePanel->OverflowsHorizontally()) {
        foodBuilding->menuScrollPosition = Utils::WidgetUtils::GetScrollViewPosition(draggablePanel);
    }
    MenuUtils::Clear(grid->Object());
    MenuUtils::Clear(queueGrid->Object());
    // SetQueueEntry reuses holders by index, so the list must be emptied together with the grid;
    // otherwise the next refresh would fill holders that were cleared away.
    queueEntries.clear();
}

void FoodBuildingMenu::RefreshProducts() {
    MenuUtils::Clear(grid->Object());
    for (FoodBuildingProductDescription* product : InMenuOrder(*foodBuildingComponent->foodBuildingDescription)) {
        if (product->IsEventProduct()) {
            const BingoEventManager* bingo = BingoEventManager::Instance();
            const BingoEventItemDescription* event = bingo ? bingo->activeBingoEventItemDescription() : nullptr;
            const IngredientItemDescription* ingredient = product->GetIngredient();
            // The product qualifies through either event: the bingo event by its id, or the guild
            // event that is active. Both kinds share the one event template.
            const bool isForAnEvent =
                ingredient && ((event && ingredient->FindIngredientBingoEventEntryDescription(event->id)) ||
                               IsForActiveGuildEvent(*ingredient));
            if (isForAnEvent && guildEventProductEntryPrefab) {
                AddProductEntry(guildEventProductEntryPrefab, product);
            }
            // An event product whose event is not running is skipped without ending the loop,
            // since the ordinary products come after it.
            continue;
        }
        // The first locked product is shown as a preview and ends the row. If level is the sole
        // requirement and the products unlock at 1, 3, 5 and 8, a player of level 4 sees two open
        // entries and a locked one for 5, but nothing for 8. This relies on the order from
        // InMenuOrder.
        if (!product->GetIngredient()->AreRequirementsSatisfied()) {
            AddProductEntry(foodBuildingProductLockedEntryPrefab, product);
            break;
        }
        AddProductEntry(foodBuildingProductEntryPrefab, product);
    }
    MenuUtils::ResetCenteredScrollGrid(grid, draggablePanel, foodBuilding->menuScrollPosition);
}

bool FoodBuildingMenu::IsForActiveGuildEvent(const IngredientItemDescription& ingredient) {
    const GuildEventManager* events = GuildEventManager::Instance();
    const GuildEventItem* active = events && events->IsGuildEventActive() ? events->activeGuildEventItem() : nullptr;
    return active && ingredient.FindIngredientGuildEventEntryDescription(active->description->id);
}

void FoodBuildingMenu::TryWaitForEndOfGuildEventAndCloseMenu() {
    // SetUp can run many times, so an earlier wait is dropped before a new one may start.
    guildEventEndWait.Stop();
    const GuildEventManager* events = GuildEventManager::Instance();
    const GuildEventItem* active = events && events->IsGuildEventActive() ? events->activeGuildEventItem() : nullptr;
    const std::optional<DateTime> end = active ? active->GetExpireTime() : std::nullopt;
    const auto& products = foodBuildingComponent->foodBuildingDescription->products;
    const bool hasEventProduct = std::ranges::any_of(products, [](const FoodBuildingProductDescription* product) {
        const IngredientItemDescription* ingredient = product->GetIngredient();
        return product->IsEventProduct() && ingredient && IsForActiveGuildEvent(*ingredient);
    });
    // The menu closes itself just for buildings that cook for the active guild event, and an event
    // without an expiry time starts no wait.
    if (end && hasEventProduct) {
        guildEventEndWait = StartTask(CloseAtGuildEventEnd(*end));
    }
}

// The handle kept in guildEventEndWait lets TearDown cancel this. Left running, it would
// deactivate the menu at the event's end even if another building were shown by then.
Task FoodBuildingMenu::CloseAtGuildEventEnd(DateTime end) {
    co_await DateTimeManager::WaitUntilDateTimeUtc(end);
    GetMenuBase()->Deactivate();
}

void FoodBuildingMenu::AddProductEntry(const Template& entryTemplate, FoodBuildingProductDescription* product) {
    Instantiate<FoodBuildingProductEntry>(entryTemplate, grid->Object())->SetProductDescription(product);
}

template <class Entry>
Entry* FoodBuildingMenu::SetQueueEntry(int index, const Template& entryTemplate) {
    // Creates at most one holder per call, so slots have to be filled upwards from 0 without gaps.
    // An index past the end of the list would read outside it.
    if (index == std::ssize(queueEntries)) {
        queueEntries.push_back(SceneObject::Create(fmt::format("{:02}", index), queueGrid->Object()));
    }
    SceneObject* holder = queueEntries[index];
    // An entry of the right type is kept across refreshes, inactive ones included, so callers must
    // set its data anew each time. A holder with another type, such as a waiting entry whose
    // product has moved up, is cleared and filled again.
    if (Entry* entry = holder->GetInChildren<Entry>(Inactive::Include)) {
        return entry;
    }
    MenuUtils::Clear(holder);
    return Instantiate<Entry>(entryTemplate, holder);
}

void FoodBuildingMenu::RefreshQueue() {
    Item::FoodBuildingComponent* kitchen = foodBuildingComponent;
    if (kitchen->IsActive()) {
        SetQueueEntry<FoodBuildingActiveQueueEntry>(0, activeQueueEntryPrefab)->SetFoodBuildingComponent(kitchen);
    } else {
        SetQueueEntry<FoodBuildingEmptyQueueEntry>(0, emptyQueueEntryPrefab);
    }
    const auto& waiting = kitchen->GetQueuedProducts();
    // Slot 0 belongs to the product that is cooking, so slot n shows waiting[n - 1]. With a queue
    // size of 3 and two products waiting, slots 1 and 2 show waiting[0] and waiting[1], slot 3 is
    // empty, and the loop ends with slot at 4, where the offer of a further slot goes.
    int slot = 1;
    for (; slot <= kitchen->GetQueueSize(); ++slot) {
        if (slot <= std::ssize(waiting)) {
            SetQueueEntry<FoodBuildingWaitingQueueEntry>(slot, waitingQueueEntryPrefab)
                ->SetProductDescription(waiting[slot - 1]->productDescription);
        } else {
            SetQueueEntry<FoodBuildingEmptyQueueEntry>(slot, emptyQueueEntryPrefab);
        }
    }
    const FoodBuildingQueueSlotDescription* forSale = kitchen->GetNextQueueSlot();
    if (forSale && forSale->AreRequirementsSatisfied()) {
        SetQueueEntry<FoodBuildingExpandQueueEntry>(slot, expandQueueEntryPrefab)->SetFoodBuildingComponent(kitchen);
    } else if (forSale) {
        SetQueueEntry<FoodBuildingLockedExpandQueueEntry>(slot, lockedExpandQueueEntryPrefab)->SetQueueSlot(*forSale);
    }
    MenuUtils::ResetCenteredScrollGrid(queueGrid, queueScrollView);
}

// The checks run from the queue itself to the cost: a full queue or a reached limit is reported
// before the player is asked to buy ingredients for a product that could not be queued anyway.
void FoodBuildingMenu::StartAddToQueue(FoodBuildingProductDescription* product) {
    if (foodBuildingComponent->IsQueueFull()) {
        BounceWayOutOfFullQueue();
        return;
    }
    if (foodBuildingComponent->IsProductLimitReached()) {
        FoodBuildingProductLimitMenu::Create(*foodBuildingComponent->GetItem()->description);
        return;
    }
    if (TryShowBuyMissingIngredients(product)) {
        return;
    }
    LocalPlayer& player = *MainController::GetLocalPlayer();
    // Worked out before the attempt, from what the player holds at that point, and sent only if
    // the product was queued.
    const IngredientUtils::Ingredients lastThoughts =
        IngredientUtils::GetLastThoughtIngredients(player, *product->cost);
    if (TryAddToQueue(product)) {
        IngredientUtils::SendLastThoughtAnalyticsEvents(player, lastThoughts);
    }
}

// Points to a way out of a full queue: the offer of another slot if there is one, otherwise the
// skip button. With neither, nothing moves.
void FoodBuildingMenu::BounceWayOutOfFullQueue() {
    SceneObject* popping = nullptr;
    // The extra slot fills the queue's window from top to bottom, which would cut it as it grew: its sign pops.
    if (const FoodBuildingExpandQueueEntry* expand = FindExpandQueueButton()) {
        popping = expand->Sign() ? expand->Sign() : expand->Object();
    } else if (const FoodBuildingSkipQueueButton* skip = FindSkipButton()) {
        popping = skip->Object();
    }
    if (popping) {
        // Finishes a bounce still in progress, so that repeated taps do not run several scale
        // tweens on one object. The new one goes from 1.3 back to 1 in 0.6 seconds.
        Tweens::CompleteAll(popping);
        Tweens::Scale(popping, Vec3(kBounceScale), Vec3(1), kBounceSeconds).With(Ease::OutElastic);
    }
}

// True means that the request has been dealt with here, by an offer to buy or by a move to another
// menu, and the caller must stop. False means that the player can pay now.
bool FoodBuildingMenu::TryShowBuyMissingIngredients(FoodBuildingProductDescription* product) {
    LocalPlayer& player = *MainController::GetLocalPlayer();
    const auto event = Make<GemSpendAnalyticsEvent>(
        &player, GemSpendGameAction::BuyMissingIngredientsWorkstation, GemSpendType::Ingredients,
        GemSpendGameFeature::CoreLoop_Production_Workstation, GuildEventManager::GetActiveGuildEventLevel());
    event->AddParam(AnalyticsEventParameter::workstationName, foodBuildingComponent->GetItem()->description->Name());
    if (product->IsEventProduct()) {
        event->AddParam(AnalyticsEventParameter::eventFlag, true);
    }
    // Runs after the purchase, when this call may be long over, hence the product is held in a
    // Ptr. It goes straight to TryAddToQueue, so the checks in StartAddToQueue are not repeated
    // and TryQueueProduct has the last word.
    const auto onBought = Bind(this, [this, product = Ptr(product)](ZarvoAnalyticsEvent*) { TryAddToQueue(product); });
    if (IngredientUtils::TryShowBuyMissingIngredientsFromCost(product->cost, player, GetMenuBase(), event, onBought,
                                                              true)) {
        return true;
    }
    if (product->cost->CanAfford(player)) {
        return false;
    }
    // Reached when no purchase was offered and the cost is still too high, so the player is led to
    // where the first lacking part can be had.
    product->cost->GotoFirstNotEnoughMenu(GetMenuBase());
    return true;
}

bool FoodBuildingMenu::TryAddToQueue(FoodBuildingProductDescription* product) {
    if (!foodBuildingComponent->TryQueueProduct(product, NowUtc())) {
        return false;
    }
    // Whoever heard of the new product may have closed the menu.
    const FoodBuildingProductEntry* entry = FindProductEntry(product->ProductId());
    if (!entry) {
        // Still true, because the product is in the queue; without its entry there is just nowhere
        // for the icons to start.
        return true;
    }
    RefreshQueue();
    // The refresh has to come first, so that the holder exists. The number of waiting products is
    // also the slot of the newest: 0 if it went straight to cooking, 2 if it is the second in line
    // behind the active one.
    SceneObject* slot = queueEntries.at(foodBuildingComponent->GetQueuedProducts().size());
    float delay = 0;
    for (CostDescription* cost : product->cost->costs) {
        const FoodBuildingProductCostEntry* costEntry = entry->FindCostEntry(cost);
        const auto* itemCost = As<ItemCostDescription>(cost);
        // An item cost sends one icon per unit, other costs send one. An item cost of 3 followed
        // by a cost of another kind gives four icons, delayed by 0, 1, 2 and 3 steps. A cost
        // without an entry sends none and adds no delay.
        for (int i = 0; costEntry && i < (itemCost ? itemCost->amount : 1); ++i) {
            StartTask(FlyCostIcon(cost, costEntry->IconContainer(), slot, delay));
            delay += QUEUE_PRODUCT_FLYICON_DELAY;
        }
    }
    return true;
}

// The handles are passed by value because the task outlives the loop that starts it. They are
// tested after the delay, as the menu may have closed or redrawn in the meantime.
Task FoodBuildingMenu::FlyCostIcon(Ptr<CostDescription> cost, Ref<SceneObject> from, Ref<SceneObject> slot,
                                   float delay) {
    if (delay > 0) {
        co_await Seconds(delay);
    }
    SceneObject* icon = from && slot ? cost->CreateIcon(Menus::IngameUIPanelForeground()) : nullptr;
    if (!icon) {
        co_return;
    }
    if (from->ChildCount() > 0) {
        // Gives the flying icon the size of the one in the entry: a container at 0.5 with a child
        // at 0.8 makes 0.4.
        icon->SetLocalScale(from->LocalScale() * from->Child(0)->LocalScale());
    }
    FlyIcon* flight = FlyIcon::AddTo(icon, from, slot);
    flight->duration = QUEUE_PRODUCT_FLYICON_DURATION;
    flight->destroyOnTargetInactive = true;
}

FoodBuildingProductEntry* FoodBuildingMenu::FindProductEntry(int productId) const {
    // Locked entries are instantiated as this type too, so the search covers them as well as
    // inactive ones.
    for (auto* entry : grid->Object()->GetAllInChildren<FoodBuildingProductEntry>(Inactive::Include)) {
        if (entry->ProductDescription()->ProductId() == productId) {
            return entry;
        }
    }
    return nullptr;
}

FoodBuildingSkipQueueButton* FoodBuildingMenu::FindSkipButton() const {
    return queueGrid->Object()->GetInChildren<FoodBuildingSkipQueueButton>();
}

FoodBuildingExpandQueueEntry* FoodBuildingMenu::FindExpandQueueButton() const {
    return queueGrid->Object()->GetInChildren<FoodBuildingExpandQueueEntry>();
}

FoodBuildingProductDescription* FoodBuildingMenu::FindUpcomingProduct() const {
    if (!foodBuildingComponent) {
        return nullptr;
    }
    const int level = MainController::GetLocalPlayer()->LevelNumber();
    for (FoodBuildingProductDescription* product : foodBuildingComponent->foodBuildingDescription->products) {
        // The description's own order decides here, not InMenuOrder. A product whose level equals
        // the player's is no longer upcoming: at level 5, with products listed at 2, 5 and 8, the
        // answer is the one at 8.
        if (product->GetIngredient() && product->GetIngredient()->GetLevelRequirement() > level) {
            return product;
        }
    }
    return nullptr;
}

// Acts on the button that is in the queue at this moment; without one the call does nothing.
void FoodBuildingMenu::SetProductionSkipLabelFree() {
    if (FoodBuildingSkipQueueButton* button = FindSkipButton()) {
        button->SetFree(true);
    }
}

FoodBuildingProductLimitMenu* FoodBuildingProductLimitMenu::Create(const ItemDescription& building) {
    auto* menu = UIController::Instance()->CreateMenu<FoodBuildingProductLimitMenu>(
        "UI/FoodBuilding/FoodBuildingProductLimitMenu");
    // The building's name must be set before the description is fetched on the next line, so that
    // the text can take it in.
    Texts::SetTempReplacementText("name", Texts::Get(building.Name()));
    menu->descriptionLabel->SetText(Texts::Get("FoodBuildingProductLimitMenuDescription"));
    menu->GetMenuBase()->Activate();
    return menu;
}

void FoodBuildingProductLimitMenu::DeclareFields(Fields& fields) {
    // Create writes to this label before it activates the menu, so the field has to be bound by
    // then.
    fields.Add("descriptionLabel", descriptionLabel);
}
