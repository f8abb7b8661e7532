#pragma once

#include <vector>

#include "game/items/ItemIconInterface.h"
#include "game/production/supplyshed/ResourcesBox.h"
#include "game/world/buildings/BuildingItemComponent.h"

class ResourcesBoxNode;
class SupplyShedDescription;
class SupplyShedLevelDescription;

/// The supply shed's level and boxes. Every slot always holds a box, a free one a blank box. The Try operations
/// journal what they do; a refusal changes and shows nothing.
class SupplyShedComponent : public Item::BuildingItemComponent, public ItemIconInterface {
public:
    using Boxes = std::vector<Ptr<ResourcesBox>>;

    explicit SupplyShedComponent(SupplyShedDescription* description);

    int LevelIndex() const { return levelIndex; }
    /// Null only when the game data lists no level.
    SupplyShedLevelDescription* LevelDescription() const { return FindLevel(levelIndex); }
    /// Null at the last level.
    SupplyShedLevelDescription* GetNextLevelDescription() const { return FindLevel(levelIndex + 1); }
    bool CanLevelUp() const;
    bool TryLevelUp();

    /// By slot.
    const Boxes& ResourcesBoxes() const { return resourcesBoxes; }
    /// Active boxes are those under way.
    bool IsResourcesBoxActive(const ResourcesBox& box, DateTime now) const;
    bool IsActive(DateTime now) const { return !GetActiveResourcesBoxes(now).empty(); }
    Boxes GetActiveResourcesBoxes(DateTime now) const;
    /// A box counts until its last unit has been taken.
    int GetBoxCount(const ResourcesBoxDescription* boxDescription) const;
    /// Replaces whatever the slot holds, so pass a free one.
    bool TryOrderSupplies(ResourcesBoxDescription* boxDescription, int index, DateTime now);

    Component* CreateGameObjectComponent(SceneObject* object) override;
    SceneObject* CreateIcon(SceneObject* parent) override;

    Ptr<Utils::JsonNode> WriteSaveData() override;
    void ReadSaveData(const Utils::JsonNode& record) override;

    const Ptr<SupplyShedDescription> supplyShedDescription;

    Event<const Boxes&> LevelUpEvent;
    /// Both carry the slot, and the box that is now in it.
    Event<int, ResourcesBox*> ResourcesBoxOrderedEvent;
    Event<int, ResourcesBox*> ResourcesBoxAllSuppliesCollectedEvent;

private:
    SupplyShedLevelDescription* FindLevel(int index) const;
    bool HasSlot(int index) const { return index >= 0 && index < std::ssize(resourcesBoxes); }
    void AddSlotsOfLevel();
    void PutBox(ResourcesBox* box);
    void ReadBox(const ResourcesBoxNode& saved);
    void OnAllSuppliesCollected(ResourcesBox* box);

    const Ptr<ResourcesBoxDescription> emptyResourcesBoxDescription;
    int levelIndex = 0;
    Boxes resourcesBoxes;
};
