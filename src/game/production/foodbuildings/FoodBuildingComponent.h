#pragma once

#include <optional>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "game/items/ItemIconInterface.h"
#include "game/production/foodbuildings/FoodBuildingDescription.h"
#include "game/production/foodbuildings/FoodBuildingProducts.h"
#include "game/world/buildings/BuildingItemComponent.h"

class AnalyticsEvent;
class CostDescription;
class LootReward;
class ProductItem;

namespace Item {

/// What a food building is cooking, has waiting, and has ready.
///  - It keeps no clock: somebody has to ask it to complete what is due.
///  - Each product starts when the one before it was ready, however late that is noticed.
///  - The Try operations journal what they do; a refusal changes nothing.
class FoodBuildingComponent : public BuildingItemComponent, public ItemIconInterface {
public:
    using QueuedProducts = std::vector<Ptr<FoodBuildingQueuedProduct>>;
    using CompletedProducts = std::vector<Ptr<FoodBuildingCompletedProduct>>;

    explicit FoodBuildingComponent(FoodBuildingDescription* description);

    // Cooking.

    bool TryQueueProduct(FoodBuildingProductDescription* product, DateTime now);
    bool TryCompleteActiveProduct(DateTime now);
    void CompleteAllProducts(DateTime now);
    /// Drops the active product without completing it.
    void StartNextProductInQueue(DateTime now);
    bool TryBuySkipActiveProduct(LocalPlayer& player, DateTime now);
    /// A skip that is free.
    void ForceCompleteActiveProduct(DateTime now);
    /// Collects the oldest completed product, and gives what it granted as pending. None when its storage is full.
    std::optional<std::vector<Ptr<LootReward>>> TryClaimCompletedProductReward(DateTime now);
    /// Tells nobody, and journals nothing.
    void RemoveEventProducts(DateTime now);

    FoodBuildingQueuedProduct* ActiveProduct() const { return activeProduct; }
    Appointment* ProductAppointment() const { return productAppointment; }
    /// Without the active one.
    const QueuedProducts& GetQueuedProducts() const { return queuedProducts; }
    /// The oldest first.
    const CompletedProducts& GetCompletedProducts() const { return completedProducts; }
    bool IsActive() const { return activeProduct != nullptr; }
    bool IsActiveProductCompleted(DateTime now) const;
    /// 0 when nothing is completed, or the oldest needs no room.
    int GetFirstCompletedIngredientStorageId() const;
    /// Those that the player has unlocked.
    std::vector<FoodBuildingProductDescription*> GetAvailableProductDescriptions() const;
    static bool IsEventProductItem(const ProductItemDescription& product);

    // Times. What is left is in seconds.

    /// Null when idle, and when no time is left.
    CostDescription* GetActiveProductSkipCost(DateTime now) const;
    float GetActiveProductTimeLeft(DateTime now) const;
    DateTime GetActiveProductReadyTime() const;
    DateTime GetAllProductsCompleteTime() const;
    /// One entry for each unit of the ingredient that is ready or on its way here, the soonest first.
    std::vector<float> GetTimesLeftToCompleteIngredient(const IngredientItemDescription* ingredient,
                                                        DateTime now) const;

    // Room.

    int AdditionalQueueSlots() const { return additionalQueueSlots; }
    int GetQueueSize() const { return foodBuildingDescription->queueSize + additionalQueueSlots; }
    bool IsQueueFull() const { return std::ssize(queuedProducts) >= GetQueueSize(); }
    /// Completed products count too.
    bool IsProductLimitReached() const;
    /// Both are null once all have been bought.
    FoodBuildingQueueSlotDescription* GetNextQueueSlot() const;
    CostGroupDescription* GetNextQueueSlotCost() const;
    bool IsQueueSlotBuyable() const { return GetNextQueueSlot() != nullptr; }
    bool TryBuyQueueSlot();

    // The building's level.

    static bool IsProductMasteryUnlocked();
    /// Takes null.
    int SumProductsMasteryLevel(const LocalPlayer* owner) const;
    /// Null only when the game data lists no level.
    FoodBuildingLevelDescription* GetCurrentLevelDescription(const LocalPlayer* owner) const;

    Component* CreateGameObjectComponent(SceneObject* object) override;
    SceneObject* CreateIcon(SceneObject* parent) override;

    void WriteSaveData(BinaryWriter& /*writer*/) override {}
    void ReadSaveData(BinaryReader& /*reader*/) override {}
    Ptr<Utils::JsonNode> WriteSaveData() override;
    void ReadSaveData(const Utils::JsonNode& record) override;

    const Ptr<FoodBuildingDescription> foodBuildingDescription;

    Event<ProductItem*, Loots*> ProductReadyEvent;
    Event<BuildingItem*> ProductQueuedEvent;
    Event<BuildingItem*> ProductionStartedEvent;
    /// Nothing waits any more, though the last product may only just have started.
    Event<BuildingItem*> ProductionEndedEvent;
    Event<> queueSlotAddedEvent;

private:
    void StartCooking(FoodBuildingQueuedProduct* product, DateTime startTime);
    void StartFirstQueuedProduct(DateTime startTime);
    Ptr<AnalyticsEvent> CreateQueueSlotEvent(const CostGroupDescription& cost) const;
    void AddNames(AnalyticsEvent& event, const ProductItemDescription& product) const;
    int Uid() const;

    Ptr<FoodBuildingQueuedProduct> activeProduct;
    Ptr<Appointment> productAppointment;
    QueuedProducts queuedProducts;
    CompletedProducts completedProducts;
    int additionalQueueSlots = 0;
};

}  // namespace Item
