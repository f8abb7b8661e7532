/*
 * Reads the layout slots, their costs and the unlock requirements from XML, and creates the
 * player's items from them. The item description creates a LayoutItem that refers back to it, and
 * that item later asks each slot description whether it is free and has it create the slot.
 */
#include "game/world/layouts/LayoutItemDescription.h"

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/world/layouts/LayoutItem.h"

void LayoutSlotDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Child("cost", cost);
}

// A slot with a cost can still be free, if the cost says so for this player.
bool LayoutSlotDescription::IsFree(LocalPlayer& player) const {
    return !cost || cost->IsFree(player);
}

Ptr<LayoutSlot> LayoutSlotDescription::CreateLayoutSlot() const {
    return Make<LayoutSlot>(id);
}

void LayoutItemDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Attribute("maxNameSize", maxNameSize);
    fields.Child("requirements", requirements);
    fields.Children("slot", slots);
}

Ptr<Item::BaseItem> LayoutItemDescription::CreateItem() {
    return CreateLayoutItem();
}

Ptr<LayoutItem> LayoutItemDescription::CreateLayoutItem() {
    return Make<LayoutItem>(this);
}

// The requirements are optional, hence the null-checked test.
bool LayoutItemDescription::IsUnlocked() const {
    return Requirements::IsSatisfiedNullChecked(requirements);
}
