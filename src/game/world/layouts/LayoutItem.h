#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Text.h"
#include "game/items/BaseItem.h"

class LayoutItemDescription;
class LayoutSlotDescription;
class LayoutSlotNode;

namespace Item {
class BuildingItem;
}

/// A layout that the player has unlocked.
class LayoutSlot : public Managed {
public:
    explicit LayoutSlot(int id = 0) : id(id) {}

    int Id() const { return id; }
    /// Never empty: a slot has a name or none.
    const OptionalText& Name() const { return name; }
    /// Journals a change.
    void SetName(std::string_view newName);
    void CopyNameFrom(const LayoutSlot& source) { name = source.name; }

    Ptr<LayoutSlotNode> WriteSaveData() const;
    void ReadSaveData(const LayoutSlotNode& record);

private:
    int id;
    OptionalText name;
};

/// A player's arrangements of his world. What stands where is kept by each building, expansion and room.
///
/// Every Try operation journals itself, or refuses and changes nothing. None touches the scene: the LayoutManager does.
class LayoutItem : public Item::BaseItem {
public:
    static constexpr int kDefaultActiveLayoutId = 1;

    explicit LayoutItem(LayoutItemDescription* description);

    int ActiveLayoutId() const { return activeLayoutId; }
    /// In the order they were unlocked. A new item starts with the free ones.
    const std::vector<Ptr<LayoutSlot>>& Slots() const;
    LayoutSlot* GetLayoutSlot(int layoutId) const;
    /// Null when all are unlocked.
    LayoutSlotDescription* GetNextLayoutSlot() const;
    bool TryUnlockLayoutSlot();

    /// A layout is valid when every key building stands in it.
    bool IsLayoutSlotValid(int layoutId) const;
    std::vector<Item::BuildingItem*> FindInvalidKeyBuildingsInLayout(int layoutId, int maxCount) const;
    bool TrySetActiveLayoutSlot(int layoutId);

    // A building that these leave in no layout goes to the stash. Rooms are not touched.

    bool CanCloneLayout(int fromLayoutId, int toLayoutId) const;
    bool TryCloneLayoutSlot(int fromLayoutId, int toLayoutId);
    bool TryStashAllBuildingsInLayout(int layoutId);

protected:
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;

private:
    LayoutItemDescription* GetLayoutItemDescription() const;
    std::vector<Item::BuildingItem*> MovableBuildings() const;
    void StashIfUnplaced(Item::BuildingItem& building);

    int activeLayoutId = kDefaultActiveLayoutId;
    mutable std::optional<std::vector<Ptr<LayoutSlot>>> slots;
};
