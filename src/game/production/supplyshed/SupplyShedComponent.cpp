/*
 * Keeps the shed's level and the boxes in its slots, and carries out upgrades and orders in a
 * fixed sequence: check, pay, change the state, journal, fire the event. A box's position in
 * resourcesBoxes equals its slotId. PutBox swaps the box of an existing slot, whether for an
 * order, a restored box or a blank one, and moves the shed's subscription along with it. Taking
 * the last unit puts a blank box back, which frees the slot.
 */
#include "game/production/supplyshed/SupplyShedComponent.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "game/items/Appointment.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/production/supplyshed/SupplyShed.h"
#include "game/production/supplyshed/SupplyShedDescription.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/ProductionNodes.h"
#include "game/world/buildings/BuildingItemDescription.h"

SupplyShedComponent::SupplyShedComponent(SupplyShedDescription* description)
    : BuildingItemComponent(description),
      supplyShedDescription(description),
      emptyResourcesBoxDescription(Make<ResourcesBoxDescription>()) {
    AddSlotsOfLevel();
}

SupplyShedLevelDescription* SupplyShedComponent::FindLevel(int index) const {
    // Only the upper end needs a check: levelIndex is never negative, since loading clamps it and
    // an upgrade adds 1.
    return index < std::ssize(supplyShedDescription->levels) ? supplyShedDescription->levels[index].Get() : nullptr;
}

void SupplyShedComponent::AddSlotsOfLevel() {
    const int slotCount = LevelDescription() ? LevelDescription()->slotCount : 0;
    // Starting at the current count keeps the boxes already there: going from 2 slots to 4 adds
    // slots 2 and 3. A level with fewer slots removes none.
    for (int slotId = static_cast<int>(resourcesBoxes.size()); slotId < slotCount; ++slotId) {
        resourcesBoxes.push_back(emptyResourcesBoxDescription->CreateResourcesBox(this, slotId));
    }
}

bool SupplyShedComponent::CanLevelUp() const {
    const SupplyShedLevelDescription* next = GetNextLevelDescription();
    return next && (!next->cost || next->cost->CanAfford(*Owner()));
}

bool SupplyShedComponent::TryLevelUp() {
    const SupplyShedLevelDescription* next = GetNextLevelDescription();
    // The deduction is the last test, so a refusal leaves the level as it was. A level without a
    // cost is free.
    if (!next || (next->cost && !next->cost->TryDeductFromPlayer(*Owner(), nullptr))) {
        return false;
    }
    ++levelIndex;
    // Has to follow the increment, because the slot count comes from the current level, and
    // precede the event, which hands out the boxes.
    AddSlotsOfLevel();
    ValidationManager::Instance()->UpgradeSupplyShed(GetItem()->Uid());
    LevelUpEvent.Fire(resourcesBoxes);
    return true;
}

bool SupplyShedComponent::IsResourcesBoxActive(const ResourcesBox& box, DateTime now) const {
    return !box.IsBlank() && !box.IsCompleted(now);
}

SupplyShedComponent::Boxes SupplyShedComponent::GetActiveResourcesBoxes(DateTime now) const {
    // Filters a copy, so the slots stay untouched. Positions in the result are not slot numbers;
    // use the box's slotId.
    Boxes active = resourcesBoxes;
    std::erase_if(active, [&](const ResourcesBox* box) { return !IsResourcesBoxActive(*box, now); });
    return active;
}

int SupplyShedComponent::GetBoxCount(const ResourcesBoxDescription* boxDescription) const {
    return static_cast<int>(std::ranges::count_if(resourcesBoxes, [&](const ResourcesBox* box) {
        // Compares ingredients over all slots, so delivered boxes with units left count as well.
        return box->resourcesBoxDescription->IngredientItemId() == boxDescription->IngredientItemId();
    }));
}

bool SupplyShedComponent::TryOrderSupplies(ResourcesBoxDescription* boxDescription, int index, DateTime now) {
    // With a limit of 2, a third box of the same ingredient is refused. These tests come before
    // the payment, so such a refusal costs nothing.
    if (!HasSlot(index) || !boxDescription->GetIngredientItemDescription() ||
        GetBoxCount(boxDescription) >= boxDescription->GetMaxBoxCount(Owner()->LevelNumber())) {
        return false;
    }
    if (boxDescription->costs && !boxDescription->costs->TryDeductFromPlayer(*Owner(), nullptr)) {
        return false;
    }
    const Ptr<ResourcesBox> box = boxDescription->CreateResourcesBox(this, index);
    // Started before the event fires, because the shed's behaviour then asks the box for its
    // delivery time.
    box->StartOrder(now);
    PutBox(box);
    ValidationManager::Instance()->OrderBox(GetItem()->Uid(), index, boxDescription->IngredientItemId());
    ResourcesBoxOrderedEvent.Fire(index, box);
    return true;
}

void SupplyShedComponent::PutBox(ResourcesBox* box) {
    // Without this, emptying a replaced box that is still referenced elsewhere would blank the
    // slot of its successor.
    resourcesBoxes[box->slotId]->AllSuppliesCollectedEvent.UnsubscribeAll(this);
    resourcesBoxes[box->slotId] = box;
    box->AllSuppliesCollectedEvent.Subscribe(this, &SupplyShedComponent::OnAllSuppliesCollected);
}

void SupplyShedComponent::OnAllSuppliesCollected(ResourcesBox* box) {
    const Ptr<ResourcesBox> blank = emptyResourcesBoxDescription->CreateResourcesBox(this, box->slotId);
    PutBox(blank);
    // Uses the blank box, as PutBox has just dropped the shed's reference to the old one.
    ResourcesBoxAllSuppliesCollectedEvent.Fire(blank->slotId, blank);
}

Component* SupplyShedComponent::CreateGameObjectComponent(SceneObject* object) {
    // On another world the shed gets the plain behaviour, which has no menu and doesn't listen for
    // orders.
    SupplyShed* shed = IsOnOwnWorld() ? object->Add<SupplyShedLocal>() : object->Add<SupplyShed>();
    shed->supplyShedComponent = this;
    return shed;
}

SceneObject* SupplyShedComponent::CreateIcon(SceneObject* parent) {
    const SupplyShedLevelDescription* level = LevelDescription();
    return level ? BuildingItemDescription::CreateIcon(level->buildingPrefab, parent) : nullptr;
}

Ptr<Utils::JsonNode> SupplyShedComponent::WriteSaveData() {
    const auto node = Make<SupplyShedComponentNode>();
    node->levelIndex = levelIndex;
    node->boxes = {};
    for (ResourcesBox* box : resourcesBoxes) {
        // Blank boxes are left out, since ReadSaveData fills the level's slots with new ones.
        if (!box->IsBlank()) {
            node->boxes.push_back(As<ResourcesBoxNode>(box->WriteSaveData()));
        }
    }
    return node;
}

void SupplyShedComponent::ReadSaveData(const Utils::JsonNode& record) {
    const auto& node = RecordAs<SupplyShedComponentNode>(record);
    // The max keeps the upper bound at 0 when no levels are listed, as std::clamp requires a bound
    // not below the lower one. With three levels, a saved index of 5 becomes 2.
    const int lastLevel = std::max(static_cast<int>(supplyShedDescription->levels.size()) - 1, 0);
    levelIndex = std::clamp(node.levelIndex, 0, lastLevel);
    resourcesBoxes.clear();
    // Blank boxes go in first, because ReadBox checks its slot against this list and PutBox
    // replaces an existing entry.
    AddSlotsOfLevel();
    for (const ResourcesBoxNode* saved : node.boxes) {
        if (saved) {
            ReadBox(*saved);
        }
    }
}

void SupplyShedComponent::ReadBox(const ResourcesBoxNode& saved) {
    ResourcesBoxDescription* boxDescription = supplyShedDescription->FindResourcesBox(saved.itemId);
    // A saved box is dropped if its item is no longer offered or its slot lies outside the current
    // level's.
    if (!boxDescription || !boxDescription->GetIngredientItemDescription() || !HasSlot(saved.slotId)) {
        return;
    }
    const Ptr<ResourcesBox> box = boxDescription->CreateResourcesBox(this, saved.slotId);
    box->ReadSaveData(saved);
    // Any other would never arrive or never be emptied, and so block its slot for good.
    if (box->appointment->HasStarted() && box->ItemCount() > 0) {
        PutBox(box);
    }
}
