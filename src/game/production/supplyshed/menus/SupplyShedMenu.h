#pragma once

#include <optional>
#include <vector>

#include "engine/tasks/Task.h"
#include "engine/templates/Template.h"
#include "game/production/supplyshed/SupplyShedComponent.h"
#include "game/ui/menus/MenuElement.h"

class LayoutGrid;
class ResourcesBoxEntry;
class ResourcesBoxOrderEntry;
class SupplyShed;
class SupplyShedUnlockSlotEntry;

/// Shows the shed's slots and the boxes that can be ordered, and follows the shed for as long as it is open.
class SupplyShedMenu : public MenuElement {
public:
    static constexpr const char* UNLOCK_SLOT_NAME = "100";

    static SupplyShedMenu* Create();

    void Show(SupplyShed* shed);
    void OnInfoButtonClicked();
    ResourcesBoxEntry* GetResourcesBoxEntryByIndex(int index) const;

    /// True when no slot is free, which it then points out.
    bool TryBounceSlotIfFull();
    /// Orders into the first free slot, if there is one.
    void TryOrderSupplies(ResourcesBoxOrderEntry* orderEntry, ResourcesBoxDescription* description);

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

private:
    void AddSlotEntries();
    ResourcesBoxEntry* CreateEntry(ResourcesBox* box, int index);
    void RefreshEntry(int index, ResourcesBox* box);
    void RefreshUnlockSlotEntry();
    void RefreshOrderPanel();
    void RefreshOrderEntries();
    std::optional<int> FindFreeSlot() const;
    Task ShowBoxAfterFlight(int index);

    void OnOrderCompleted(ResourcesBox* box);
    void OnAllSuppliesCollected(int index, ResourcesBox* blankBox);
    void OnLevelUp(const SupplyShedComponent::Boxes& /*boxes*/) { AddSlotEntries(); }

    Ref<LayoutGrid> gridResourcesBoxes;
    Ref<LayoutGrid> ordersGrid;
    Template emptyEntryTemplate;
    Template orderedEntryTemplate;
    Template suppliedEntryTemplate;
    Template unlockSlotEntryTemplate;
    Template orderEntryTemplate;
    Template lockedOrderEntryTemplate;
    float flyIconDuration = 0.3f;
    float flyIconScale = 1;

    Ptr<SupplyShedComponent> supplyShedComponent;
    /// By slot.
    std::vector<Ref<ResourcesBoxEntry>> resourcesBoxesEntries;
    Ref<SupplyShedUnlockSlotEntry> unlockSlotEntry;
};
