/*
 * Runs the cooking line of one food building: a product is paid for, cooks at once or waits,
 * becomes ready, and is claimed. One Appointment times the active product, and each hand-over puts
 * a new one in its place. Callers pass in `now`, so the state may lag behind the clock until one
 * of them completes what is due. Two rules hold between calls: products wait only while another is
 * cooking, and productAppointment is not null, even when idle.
 */
#include "game/production/foodbuildings/FoodBuildingComponent.h"
#include "game/guilds/events/GuildEventManager.h"

#include <algorithm>
#include <ranges>

#include "engine/scene/SceneObject.h"
#include "game/analytics/AnalyticsEventUtils.h"
#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/events/chefchallenge/ChefChallengeItem.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/Appointment.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/loot/Lootable.h"
#include "game/items/rewards/Loots.h"
#include "game/items/storage/IngredientStorage.h"
#include "game/production/foodbuildings/FoodBuildingLocal.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/products/ProductItem.h"
#include "game/production/products/ProductMasteryManager.h"
#include "game/quests/GameEventManager.h"
#include "game/quests/model/QuestTaskAction.h"
#include "game/server/ServerSettings.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/ProductionNodes.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/BuildingItemDescription.h"

namespace Item {

namespace {

using Parameter = AnalyticsEventParameter;

constexpr GemSpendGameFeature kFeature = GemSpendGameFeature::CoreLoop_Production_Workstation;
/// Far more than any game data offers. It keeps a damaged record from filling the menu with slots.
constexpr int kMaxSavedQueueSlots = 100;

double SecondsSinceEpoch(DateTime time) {
    return (time - DateTime::UnixEpoch()).TotalSeconds();
}

}  // namespace

FoodBuildingComponent::FoodBuildingComponent(FoodBuildingDescription* description)
    : BuildingItemComponent(description),
      foodBuildingDescription(description),
      productAppointment(Make<Appointment>()) {}

// Everything else that can refuse is tested before the cost is deducted, and nothing after the
// deduction returns false, so a refusal takes nothing from the player.
bool FoodBuildingComponent::TryQueueProduct(FoodBuildingProductDescription* product, DateTime now) {
    LocalPlayer* owner = Owner();
    if (!owner || !product->productItemDescription || IsQueueFull() || IsProductLimitReached()) {
        return false;
    }
    ZarvoAnalyticsEvent event(AnalyticsEventName::startProduct, owner);
    if (!product->cost->TryDeductFromPlayer(*owner, &event)) {
        return false;
    }
    const int levelIndex = owner->GetProductItem(product->ProductId())->LevelIndex();
    const auto queued = Make<FoodBuildingQueuedProduct>(foodBuildingDescription, product, levelIndex);
    // An idle building bypasses the queue. This keeps the rule that something cooks whenever
    // something waits, on which GetTimesLeftToCompleteIngredient relies.
    if (activeProduct) {
        queuedProducts.push_back(queued);
    } else {
        StartCooking(queued, now);
    }

    const LootRewards questRewards = ReportTaskAction(*owner, QuestTaskAction::StartProduction, {product->ProductId()});
    ValidationManager::Instance()->StartProduction(product->ProductId(), Uid(), Loots::WriteLootsNode(questRewards));

    AddNames(event, *product->productItemDescription);
    event.AddParam(Parameter::productStartTime, SecondsSinceEpoch(now));
    event.AddParam(Parameter::productBuildTime, queued->CookTime());
    event.Send();

    // The queue is empty here only if the product went straight to cooking; a waiting one was just
    // pushed.
    if (queuedProducts.empty()) {
        ProductionStartedEvent.Fire(GetBuildingItem());
    }
    ProductQueuedEvent.Fire(GetBuildingItem());
    return true;
}

// Moves a due product out of the active place and lets the next one in. The completed record
// shares productAppointment, so it must be made before StartNextProductInQueue replaces that
// appointment.
bool FoodBuildingComponent::TryCompleteActiveProduct(DateTime now) {
    if (!Owner() || !IsActiveProductCompleted(now)) {
        return false;
    }
    ProductItemDescription* product = activeProduct->GetProductItemDescription();
    const Lootable* cookLoot = activeProduct->GetProductLevelDescription()->cookLootable;
    Ptr<Loots> loots = cookLoot ? cookLoot->CreateLoots() : nullptr;
    // A product without loot leaves nothing to collect and never enters completedProducts. The
    // empty Loots made instead spares the journal call and ProductReadyEvent a null.
    if (loots && !loots->rewards.empty()) {
        completedProducts.push_back(Make<FoodBuildingCompletedProduct>(product, productAppointment, loots));
    } else {
        loots = Make<Loots>();
    }
    ProductItem* productItem = Owner()->GetProductItem(product->id);
    // Exp stops at the largest int, since one more point would overflow.
    if (IsProductMasteryUnlocked() && productItem->Exp() < std::numeric_limits<int>::max()) {
        productItem->SetExp(productItem->Exp() + 1);
    }
    StartNextProductInQueue(now);
    ValidationManager::Instance()->CompleteProduction(Uid(), Loots::WriteLootsNode(loots->rewards));

    // FoodBuildingLocal depends on this order: its ready handler stops all tasks, and its started
    // handler begins the wait for the next product. Were the started event first, that new wait
    // would be stopped at once.
    ProductReadyEvent.Fire(productItem, loots);
    if (queuedProducts.empty()) {
        ProductionEndedEvent.Fire(GetBuildingItem());
    }
    if (activeProduct) {
        ProductionStartedEvent.Fire(GetBuildingItem());
    }
    return true;
}

// Each product starts when the one before was ready, so it may be due as well. With three products
// of 10 minutes from 10:00 and a call at 10:25, two complete, at 10:10 and 10:20, and the third
// cooks on until 10:30.
void FoodBuildingComponent::CompleteAllProducts(DateTime now) {
    while (TryCompleteActiveProduct(now)) {
    }
}

// Taking the earlier time suits both uses. A product ready at 10:10 but noticed at 10:25 hands
// over at 10:10, so no cooking time is lost. One dropped at 10:05, before it was ready, hands over
// at 10:05.
void FoodBuildingComponent::StartNextProductInQueue(DateTime now) {
    StartFirstQueuedProduct(activeProduct ? std::min(GetActiveProductReadyTime(), now) : now);
}

void FoodBuildingComponent::StartFirstQueuedProduct(DateTime startTime) {
    if (queuedProducts.empty()) {
        activeProduct = nullptr;
        productAppointment = Make<Appointment>();
        return;
    }
    // Must come before the erase: activeProduct takes hold of the product here, while the queue
    // still owns it.
    StartCooking(queuedProducts.front(), startTime);
    queuedProducts.erase(queuedProducts.begin());
}

// Makes a new appointment instead of restarting the old one, because a completed product may still
// hold that one and reads its start and duration when claimed.
void FoodBuildingComponent::StartCooking(FoodBuildingQueuedProduct* product, DateTime startTime) {
    activeProduct = product;
    productAppointment = Make<Appointment>();
    productAppointment->Start(startTime, product->CookTime());
}

// Completion goes through TryCompleteActiveProduct, so a bought skip brings the same loot, mastery
// point and events as waiting. The skip is journalled before that completion.
bool FoodBuildingComponent::TryBuySkipActiveProduct(LocalPlayer& player, DateTime now) {
    if (!activeProduct) {
        return false;
    }
    GemSpendAnalyticsEvent event(&player, GemSpendGameAction::SkipTimeWorkstation, GemSpendType::SkipTime, kFeature,
                                 GuildEventManager::GetActiveGuildEventLevel());
    if (!productAppointment->TryBuySkip(player, now, &event)) {
        return false;
    }
    ValidationManager::Instance()->SkipProduction(Uid());
    // Analytics describe the skipped product, so they are sent before the completion below
    // replaces activeProduct.
    const ProductItemDescription& product = *activeProduct->GetProductItemDescription();
    if (IsEventProductItem(product)) {
        event.AddParam(Parameter::eventFlag, true);
    }
    AddNames(event, product);
    event.Send();
    TryCompleteActiveProduct(now);
    return true;
}

void FoodBuildingComponent::ForceCompleteActiveProduct(DateTime now) {
    if (activeProduct) {
        productAppointment->ForceSkip();
        TryCompleteActiveProduct(now);
    }
}

// Room for one unit is checked before anything is granted, so a full storage leaves the product
// first in line for a later try. Where FindStorage gives null, no limit applies.
std::optional<LootRewards> FoodBuildingComponent::TryClaimCompletedProductReward(DateTime now) {
    LocalPlayer* owner = Owner();
    if (!owner || completedProducts.empty()) {
        return std::nullopt;
    }
    const Ptr<FoodBuildingCompletedProduct> claimed = completedProducts.front();
    const IngredientStorage* storage = IngredientStorage::FindStorage(*owner, claimed->GetStorageId());
    if (storage && !storage->HasCapacityLeft(1)) {
        return std::nullopt;
    }
    ZarvoAnalyticsEvent event(AnalyticsEventName::collectProduct, owner);
    AddNames(event, *claimed->productItemDescription);
    // These times come from the claimed product's own appointment, since productAppointment
    // belongs to whatever cooks now.
    event.AddParam(Parameter::productStartTime, SecondsSinceEpoch(claimed->appointment->StartTime()));
    event.AddParam(Parameter::productBuildTime,
                   AnalyticsEventUtils::HoursToTwoDecimals(claimed->appointment->DurationSeconds()));
    LootRewards rewards = claimed->loots->CreateRewardletRewards(*owner, &event);
    std::erase(completedProducts, claimed);
    event.Send();

    if (ChefChallengeItem* challenge = owner->GetChefChallengeItem()) {
        challenge->NotifyTaskAction(ChefChallengeTaskAction::CollectDish, now,
                                    {claimed->productItemDescription->GetIngredientItemDescription()});
    }
    const LootRewards questRewards = ReportTaskAction(
        *owner, QuestTaskAction::CollectProduct, {claimed->productItemDescription->id, GetItem()->description->id});
    rewards.insert(rewards.end(), questRewards.begin(), questRewards.end());
    // Only the quest rewards are written here. The product's loot was already journalled by
    // CompleteProduction when it became ready.
    ValidationManager::Instance()->CollectProduction(Uid(), Loots::WriteLootsNode(questRewards));
    if (GameEventManager* events = GameEventManager::Instance()) {
        events->NotifyProductClaimed(this, claimed);
    }
    return rewards;
}

// The queue loses its event products before the active one is dropped; otherwise
// StartNextProductInQueue could start another event product.
void FoodBuildingComponent::RemoveEventProducts(DateTime now) {
    std::erase_if(completedProducts,
                  [](const auto& done) { return IsEventProductItem(*done->productItemDescription); });
    std::erase_if(queuedProducts, [](const auto& queued) { return queued->productDescription->IsEventProduct(); });
    if (activeProduct && activeProduct->productDescription->IsEventProduct()) {
        StartNextProductInQueue(now);
    }
}

bool FoodBuildingComponent::IsActiveProductCompleted(DateTime now) const {
    return activeProduct && productAppointment->IsCompleted(now);
}

int FoodBuildingComponent::GetFirstCompletedIngredientStorageId() const {
    return completedProducts.empty() ? 0 : completedProducts.front()->GetStorageId();
}

std::vector<FoodBuildingProductDescription*> FoodBuildingComponent::GetAvailableProductDescriptions() const {
    std::vector<FoodBuildingProductDescription*> available;
    for (FoodBuildingProductDescription* product : foodBuildingDescription->products) {
        const IngredientItemDescription* ingredient = product->GetIngredient();
        if (ingredient && ingredient->AreRequirementsSatisfied()) {
            available.push_back(product);
        }
    }
    return available;
}

bool FoodBuildingComponent::IsEventProductItem(const ProductItemDescription& product) {
    return product.IsEventProduct();
}

CostDescription* FoodBuildingComponent::GetActiveProductSkipCost(DateTime now) const {
    return activeProduct ? productAppointment->GetSkipCost(now) : nullptr;
}

float FoodBuildingComponent::GetActiveProductTimeLeft(DateTime now) const {
    return productAppointment->GetTimeLeft(now);
}

DateTime FoodBuildingComponent::GetActiveProductReadyTime() const {
    return productAppointment->GetCompleteTime();
}

// Waiting products cook one after another, so their times add up: ready at 10:10 with 300 and 600
// seconds waiting gives 10:25.
DateTime FoodBuildingComponent::GetAllProductsCompleteTime() const {
    DateTime time = GetActiveProductReadyTime();
    for (const FoodBuildingQueuedProduct* queued : queuedProducts) {
        time = time.AddSeconds(queued->CookTime());
    }
    return time;
}

// The running timeLeft includes products of other ingredients, which delay those behind them but
// get no entry. With 40 seconds left on another dish, then 60 seconds of another and 30 of the
// wanted one, the result is a single 130. Ready products count as 0.
std::vector<float> FoodBuildingComponent::GetTimesLeftToCompleteIngredient(const IngredientItemDescription* ingredient,
                                                                           DateTime now) const {
    std::vector<float> times;
    for (const FoodBuildingCompletedProduct* completed : completedProducts) {
        if (completed->productItemDescription->GetIngredientItemDescription() == ingredient) {
            times.push_back(0);
        }
    }
    if (!activeProduct) {
        return times;
    }
    float timeLeft = GetActiveProductTimeLeft(now);
    if (activeProduct->productDescription->GetIngredient() == ingredient) {
        times.push_back(timeLeft);
    }
    for (const FoodBuildingQueuedProduct* queued : queuedProducts) {
        timeLeft += queued->CookTime();
        if (queued->productDescription->GetIngredient() == ingredient) {
            times.push_back(timeLeft);
        }
    }
    return times;
}

// One cooking, three waiting and two ready make six, so a limit of six refuses the next even if
// the queue has room.
bool FoodBuildingComponent::IsProductLimitReached() const {
    const auto count = (activeProduct ? 1 : 0) + std::ssize(queuedProducts) + std::ssize(completedProducts);
    return count >= ServerSettings().stoveProductLimit;
}

// The count of bought slots doubles as the index of the next one: after two purchases, slots[2] is
// offered. It must not be negative, which ReadSaveData ensures, but a saved count may exceed the
// list, and then nothing is offered.
FoodBuildingQueueSlotDescription* FoodBuildingComponent::GetNextQueueSlot() const {
    const auto& slots = foodBuildingDescription->queueSlots;
    return additionalQueueSlots < std::ssize(slots) ? slots[additionalQueueSlots].Get() : nullptr;
}

CostGroupDescription* FoodBuildingComponent::GetNextQueueSlotCost() const {
    const FoodBuildingQueueSlotDescription* slot = GetNextQueueSlot();
    return slot ? slot->cost.Get() : nullptr;
}

bool FoodBuildingComponent::TryBuyQueueSlot() {
    const FoodBuildingQueueSlotDescription* slot = GetNextQueueSlot();
    if (!Owner() || !slot || !slot->AreRequirementsSatisfied() || !slot->cost) {
        return false;
    }
    // Null for a cost with neither gems nor tokens; the purchase then goes unreported.
    const Ptr<AnalyticsEvent> event = CreateQueueSlotEvent(*slot->cost);
    if (!slot->cost->TryDeductFromPlayer(*Owner(), event)) {
        return false;
    }
    ++additionalQueueSlots;

    const LootRewards questRewards =
        ReportTaskAction(*Owner(), QuestTaskAction::IncreaseCapacity, {GetItem()->description.Get()});
    ValidationManager::Instance()->IncreaseCapacity(Uid(), Loots::WriteLootsNode(questRewards));
    if (event) {
        event->AddParam(Parameter::workstationName, GetItem()->description->Name());
        // Read after the increase, so the first slot bought is reported as 1.
        event->AddParam(Parameter::slotID, additionalQueueSlots);
        event->Send();
    }
    queueSlotAddedEvent.Fire();
    return true;
}

Ptr<AnalyticsEvent> FoodBuildingComponent::CreateQueueSlotEvent(const CostGroupDescription& cost) const {
    if (cost.GetCashCost() > 0) {
        return Make<GemSpendAnalyticsEvent>(Owner(), GemSpendGameAction::BuySlotWorkstation,
                                            GemSpendType::ProductionCapacity, kFeature,
                                            GuildEventManager::GetActiveGuildEventLevel());
    }
    if (!AnalyticsEventUtils::DoesCostContainTokens(&cost)) {
        return nullptr;
    }
    const auto event = Make<ZarvoAnalyticsEvent>(AnalyticsEventName::tokenSpend, Owner());
    event->AddParam(Parameter::tokenSpendCategory, "EventWorkstationSlot");
    return event;
}

void FoodBuildingComponent::AddNames(AnalyticsEvent& event, const ProductItemDescription& product) const {
    event.AddParam(Parameter::workstationName, GetItem()->description->Name());
    event.AddParam(Parameter::collectibleName, product.Name());
}

int FoodBuildingComponent::Uid() const {
    return GetItem()->Uid();
}

bool FoodBuildingComponent::IsProductMasteryUnlocked() {
    return ProductMasteryManager::IsProductMasteryUnlocked();
}

// Products for which the player has no item add nothing. Level indexes of 2, 1 and 0 give 3.
int FoodBuildingComponent::SumProductsMasteryLevel(const LocalPlayer* owner) const {
    int sum = 0;
    for (const FoodBuildingProductDescription* product : foodBuildingDescription->products) {
        if (const auto* item = owner ? As<ProductItem>(owner->FindItem(product->ProductId())) : nullptr) {
            sum += item->LevelIndex();
        }
    }
    return sum;
}

// Searches from the highest level down, which needs the levels in rising order. With thresholds 0,
// 5 and 12 and a mastery of 7, it passes over 12 and takes 5. If none is reached, the first level
// serves.
FoodBuildingLevelDescription* FoodBuildingComponent::GetCurrentLevelDescription(const LocalPlayer* owner) const {
    const auto& levels = foodBuildingDescription->levels;
    const int mastery = SumProductsMasteryLevel(owner);
    for (FoodBuildingLevelDescription* level : levels | std::views::reverse) {
        if (level->masteryLevel <= mastery) {
            return level;
        }
    }
    return levels.empty() ? nullptr : levels.front().Get();
}

Component* FoodBuildingComponent::CreateGameObjectComponent(SceneObject* object) {
    FoodBuilding* behaviour = nullptr;
    if (IsOnOwnWorld()) {
        behaviour = object->Add<FoodBuildingLocal>();
    } else {
        behaviour = object->Add<FoodBuildingVisit>();
    }
    behaviour->foodBuildingComponent = this;
    return behaviour;
}

SceneObject* FoodBuildingComponent::CreateIcon(SceneObject* parent) {
    const FoodBuildingLevelDescription* level = GetCurrentLevelDescription(MainController::GetLocalPlayer());
    return level ? BuildingItemDescription::CreateIcon(level->buildingPrefab, parent) : nullptr;
}

// Both lists are written in order, because the order decides what cooks next and what is claimed
// first.
Ptr<Utils::JsonNode> FoodBuildingComponent::WriteSaveData() {
    const auto node = Make<FoodBuildingComponentNode>();
    node->additionalQueueSlots = additionalQueueSlots;
    node->appointment = productAppointment->WriteNode();
    node->activeProduct = activeProduct ? activeProduct->WriteNode() : nullptr;
    node->queuedProducts = {};
    for (const FoodBuildingQueuedProduct* queued : queuedProducts) {
        node->queuedProducts.push_back(queued->WriteNode());
    }
    node->completedProducts = {};
    for (const FoodBuildingCompletedProduct* completed : completedProducts) {
        node->completedProducts.push_back(completed->WriteNode());
    }
    return node;
}

// Entries for which FromNode gives null are dropped. Losing the active one could leave products
// waiting behind nothing, so the last steps restore the rule that something cooks whenever
// something waits.
void FoodBuildingComponent::ReadSaveData(const Utils::JsonNode& record) {
    const auto& node = RecordAs<FoodBuildingComponentNode>(record);
    additionalQueueSlots = std::clamp(node.additionalQueueSlots, 0, kMaxSavedQueueSlots);
    productAppointment = Make<Appointment>();
    productAppointment->ReadNode(node.appointment);
    activeProduct = FoodBuildingQueuedProduct::FromNode(foodBuildingDescription, node.activeProduct);
    queuedProducts.clear();
    for (const FoodBuildingProductNode* saved : node.queuedProducts) {
        if (const auto queued = FoodBuildingQueuedProduct::FromNode(foodBuildingDescription, saved)) {
            queuedProducts.push_back(queued);
        }
    }
    completedProducts.clear();
    for (const FoodBuildingCompletedProductNode* saved : node.completedProducts) {
        if (const auto completed = FoodBuildingCompletedProduct::FromNode(saved)) {
            completedProducts.push_back(completed);
        }
    }

    // The game data may have withdrawn the product that was cooking. The next one takes over its start.
    if (!activeProduct) {
        // The next product uses its own cook time from that start: 10:00 and 300 seconds make
        // 10:05. With an empty queue, this resets the appointment instead.
        StartFirstQueuedProduct(productAppointment->StartTime());
    }
    // A timer that never started would never end.
    if (activeProduct && !productAppointment->HasStarted()) {
        // This makes the product due, so the next call that completes products moves it on.
        productAppointment->ForceSkip();
    }
}

}  // namespace Item
