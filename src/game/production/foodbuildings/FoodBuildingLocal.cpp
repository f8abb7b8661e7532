/*
 * Shows a food building in the player's own world and drives its component, which has no clock of
 * its own. A task waits until the active product is ready and then asks the component to complete
 * it; the component's events come back here to refresh the view and start the next wait. Clicks
 * claim a ready product or open the menu. Guild and bingo events put a badge on buildings that
 * offer a matching product, and their end restarts or stops the wait.
 */
#include "game/production/foodbuildings/FoodBuildingLocal.h"

#include "game/events/bingo/BingoEventDescriptions.h"
#include "game/events/bingo/BingoEventManager.h"

#include "engine/audio/Sound.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Template.h"
#include "game/foundation/audio/AudioUtils.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/guilds/events/GuildEventDescriptions.h"
#include "game/guilds/events/GuildEventItem.h"
#include "game/guilds/events/GuildEventManager.h"
#include "game/items/ItemCategory.h"
#include "game/items/rewards/Rewardlet.h"
#include "game/production/foodbuildings/FoodBuildingBadges.h"
#include "game/production/foodbuildings/FoodBuildingComponent.h"
#include "game/production/foodbuildings/menus/FoodBuildingMenu.h"
#include "game/ui/notifications/IngameBadgeIcon.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItemDescription.h"

namespace {

constexpr const char* kCompletedPanelTemplate = "UI/FoodBuilding/FoodBuildingCompletedProductPanel";
constexpr const char* kEventBadgeTemplate = "UI/FoodBuilding/FoodBuildingGuildEventBadge";
constexpr const char* kBadgeAnchor = "Bottom";

// Null when no icon was created, so callers test the result before using it.
template <class T>
T* CreateBadge(const char* badgeTemplate, SceneObject* building) {
    SceneObject* badge = IngameBadgeIconManager::CreateIngameBadgeIcon(badgeTemplate, building, kBadgeAnchor);
    return badge ? badge->Get<T>() : nullptr;
}

// Removal ignores the handler and drops every subscription that the listener has on this event.
void SetHandler(Event<Item::BuildingItem*>& event, const Managed* listener,
                BuildingProductionInterface::Handler handler, bool remove) {
    if (remove) {
        event.UnsubscribeAll(listener);
    } else {
        event.Subscribe(listener, std::move(handler));
    }
}

}  // namespace

void FoodBuildingLocal::OnStarted() {
    FoodBuilding::OnStarted();
    if (!LoadOnStart()) {
        return;
    }
    if (const std::string& sound = foodBuildingComponent->foodBuildingDescription->productReadySound; !sound.empty()) {
        productReadyAudioClip = Sound::Load(AUDIO_PATH + sound);
    }
    Building* building = GetBuilding();
    // A building still being edited completes nothing yet; OnBuildingAddedToMap catches up once it
    // is placed.
    if (building->IsBuildingCompleted() && building->IsBeingEdited()) {
        building->AddedToMapEvent.Subscribe(this, &FoodBuildingLocal::OnBuildingAddedToMap);
    } else if (building->IsBuildingCompleted()) {
        // Completes what became ready in the meantime. ProductReadyEvent is subscribed further
        // down, so this catch-up plays no sound and refreshes nothing here for each product.
        foodBuildingComponent->CompleteAllProducts(NowUtc());
    }
    completedProductsPanel = CreateBadge<FoodBuildingCompletedProductPanel>(kCompletedPanelTemplate, Object());
    if (completedProductsPanel) {
        completedProductsPanel->foodBuildingComponent = foodBuildingComponent;
    }

    // An event that is already running is handled by a direct call, since its start was announced
    // before this subscription.
    if (GuildEventManager* guildEvents = GuildEventManager::Instance()) {
        if (guildEvents->IsGuildEventActive()) {
            OnGuildEventStartedEvent();
        }
        guildEvents->GuildEventStartedEvent.Subscribe(this, &FoodBuildingLocal::OnGuildEventStartedEvent);
    }
    if (BingoEventManager* bingo = BingoEventManager::Instance()) {
        if (bingo->activeBingoEventItem) {
            OnBingoEventStartedEvent();
        }
        bingo->EventStartedEvent.Subscribe(this, &FoodBuildingLocal::OnBingoEventStartedEvent);
    }

    foodBuildingComponent->ProductReadyEvent.Subscribe(this, &FoodBuildingLocal::OnProductReadyEvent);
    foodBuildingComponent->ProductionStartedEvent.Subscribe(this, &FoodBuildingLocal::OnProductionStartedEvent);
    if (IsProductionActive() && !building->IsBeingEdited()) {
        OnProductionStartedEvent();
    } else {
        RefreshBuildingPrefab();
    }
}

// Also runs after OnStarted returned early, so it removes subscriptions that may never have been
// made, and checks each source for null.
void FoodBuildingLocal::OnDestroyed() {
    if (foodBuildingComponent) {
        foodBuildingComponent->ProductReadyEvent.UnsubscribeAll(this);
        foodBuildingComponent->ProductionStartedEvent.UnsubscribeAll(this);
    }
    if (Building* building = GetBuilding()) {
        building->AddedToMapEvent.UnsubscribeAll(this);
    }
    if (BingoEventManager* bingo = BingoEventManager::Instance()) {
        bingo->EventStartedEvent.UnsubscribeAll(this);
        bingo->EventStoppedEvent.UnsubscribeAll(this);
    }
    if (GuildEventManager* guildEvents = GuildEventManager::Instance()) {
        guildEvents->GuildEventStartedEvent.UnsubscribeAll(this);
        guildEvents->GuildEventStoppedEvent.UnsubscribeAll(this);
    }
}

void FoodBuildingLocal::OnBingoEventStartedEvent() {
    BingoEventManager* bingo = BingoEventManager::Instance();
    BingoEventItemDescription* event = bingo ? bingo->activeBingoEventItemDescription() : nullptr;
    if (!event || !foodBuildingComponent->foodBuildingDescription->HasBingoEventProduct(event->id)) {
        return;
    }
    ShowEventBadge(event);
    // Clearing first keeps a single subscription, even if the start is announced more than once.
    bingo->EventStoppedEvent.UnsubscribeAll(this);
    bingo->EventStoppedEvent.Subscribe(this, &FoodBuildingLocal::OnBingoEventStopped);
}

void FoodBuildingLocal::OnGuildEventStartedEvent() {
    GuildEventManager* guildEvents = GuildEventManager::Instance();
    GuildEventItem* active =
        guildEvents && guildEvents->IsGuildEventActive() ? guildEvents->activeGuildEventItem() : nullptr;
    const BuildingItemDescription* building = GetBuilding()->GetBuildingItemDescription();
    // Buildings of the guild event category get no badge, even if their products match.
    if (!active || (building && building->category == ItemCategory::GuildEvent) ||
        !foodBuildingComponent->foodBuildingDescription->HasGuildEventProduct(active->description->id)) {
        return;
    }
    ShowEventBadge(active->guildEventDescription());
    guildEvents->GuildEventStoppedEvent.UnsubscribeAll(this);
    guildEvents->GuildEventStoppedEvent.Subscribe(this, &FoodBuildingLocal::OnGuildEventStopped);
}

void FoodBuildingLocal::OnGuildEventStopped() {
    if (GuildEventManager* guildEvents = GuildEventManager::Instance()) {
        guildEvents->GuildEventStoppedEvent.UnsubscribeAll(this);
    }
    OnEventStopped();
}

void FoodBuildingLocal::OnBingoEventStopped() {
    if (BingoEventManager* bingo = BingoEventManager::Instance()) {
        bingo->EventStoppedEvent.UnsubscribeAll(this);
    }
    OnEventStopped();
}

bool FoodBuildingLocal::ProcessClick() {
    if (!GetBuilding()->IsOwnedByCurrentlyViewedPlayer() || !GetBuilding()->IsBuildingCompleted()) {
        return false;
    }
    // Each click claims one product, the oldest. Without a result, because nothing is ready or its
    // storage is full, the click opens the menu instead.
    if (const auto rewards = foodBuildingComponent->TryClaimCompletedProductReward(NowUtc())) {
        Rewardlet::CreateFromRewards(*rewards, Object());
        RefreshCompletedProducts();
    } else {
        Menus::foodBuildingMenu->Show(this, true);
    }
    return true;
}

// Takes up the work that OnStarted put off while the building was being edited: first the overdue
// products, then the wait for the one still cooking.
void FoodBuildingLocal::OnBuildingAddedToMap() {
    GetBuilding()->AddedToMapEvent.Unsubscribe(this, &FoodBuildingLocal::OnBuildingAddedToMap);
    foodBuildingComponent->CompleteAllProducts(NowUtc());
    if (IsProductionActive()) {
        OnProductionStartedEvent();
    }
}

void FoodBuildingLocal::OnProductionStartedEvent() {
    RefreshBuildingPrefab();
    // Ends any earlier wait, so that only one runs at a time.
    StopAllTasks();
    StartTask(WaitForProductReady());
}

// The ready time is read once, when the wait begins, so a change of active product needs a new
// wait. TryCompleteActiveProduct checks again whether the product is due. Its events stop all
// tasks and may start the next wait, so no work should follow that call.
Task FoodBuildingLocal::WaitForProductReady() {
    co_await DateTimeManager::WaitUntilDateTimeUtc(foodBuildingComponent->GetActiveProductReadyTime());
    foodBuildingComponent->TryCompleteActiveProduct(NowUtc());
}

// The old wait has lost its purpose. If another product cooks, ProductionStartedEvent follows and
// begins a new one.
void FoodBuildingLocal::OnProductReadyEvent() {
    StopAllTasks();
    RefreshCompletedProducts();
    RefreshBuildingPrefab();
    if (productReadyAudioClip) {
        Utils::AudioUtils::PlayOneShot(Object(), productReadyAudioClip, AudioChannelType::Building);
    }
}

void FoodBuildingLocal::RefreshCompletedProducts() {
    if (completedProductsPanel) {
        completedProductsPanel->Refresh();
    }
}

// Guild and bingo events share one badge; a later start only changes the description it shows.
void FoodBuildingLocal::ShowEventBadge(ItemDescription* eventDescription) {
    if (!eventBadge) {
        eventBadge = CreateBadge<FoodBuildingGuildEventBadge>(kEventBadgeTemplate, Object());
    }
    if (eventBadge) {
        eventBadge->SetEventItemDescription(eventDescription);
    }
}

// RemoveEventProducts fires no event, so the panel, the building's look and the wait are all
// brought up to date here.
void FoodBuildingLocal::OnEventStopped() {
    if (eventBadge) {
        Destroy(eventBadge->Object());
        eventBadge = nullptr;
    }
    RefreshCompletedProducts();
    // The product that the wait aimed at may be gone.
    if (IsProductionActive()) {
        OnProductionStartedEvent();
    } else {
        StopAllTasks();
        RefreshBuildingPrefab();
    }
}

void FoodBuildingLocal::SetProductionStartedEventHandler(const Managed* listener, Handler handler, bool remove) {
    SetHandler(foodBuildingComponent->ProductionStartedEvent, listener, std::move(handler), remove);
}

// The handler can run while the last product is still cooking, since the event means only that the
// queue is empty.
void FoodBuildingLocal::SetProductionEndedEventHandler(const Managed* listener, Handler handler, bool remove) {
    SetHandler(foodBuildingComponent->ProductionEndedEvent, listener, std::move(handler), remove);
}

float FoodBuildingLocal::GetActiveProductionTimeLeft() const {
    return IsProductionActive() ? foodBuildingComponent->GetActiveProductTimeLeft(NowUtc()) : 0;
}

// Counts only what waits: one cooking and two waiting give 2.
int FoodBuildingLocal::GetProductionChainLength() const {
    return static_cast<int>(foodBuildingComponent->GetQueuedProducts().size());
}
