/*
 * Maps the definition of a plot of land to and from XML, and makes items from it. An
 * ExpansionDescription answers whether its requirements are met and creates the items that the
 * land holds, moved from the plot's own cells to those of the world. An
 * InitialExpansionDescription is a reference to such a plot: it lets the base class create the
 * item, then adjusts its contents and tiles before handing it out.
 */
#include "game/world/expansions/ExpansionDescription.h"

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/PlayerLevelRequirement.h"
#include "game/items/ItemXmlToTypeMappings.h"
#include "game/items/loot/Lootable.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/BuildingItemLayout.h"
#include "game/world/expansions/ExpansionItem.h"

void ExpansionDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Attribute("x", bounds.x);
    fields.Attribute("y", bounds.y);
    fields.Attribute("width", bounds.width);
    fields.Attribute("height", bounds.height);
    fields.Child("appearRequirements", appearRequirements);
    fields.Child("unlockRequirements", unlockRequirements);
    // The balance tools' files have "animateSign" as an attribute, and no "description".
    if (fields.IsWriting()) {
        fields.Attribute("animateSign", animateSign);
    } else {
        fields.ChildText("animateSign", animateSign);
        fields.Attribute("description", description);
    }
    fields.Kinds<ItemReferenceXmlToTypeMappings>("addItems", containedItemsToAdd);
    fields.Kinds<ItemReferenceXmlToTypeMappings>("removeItems", containedItemsToRemove);
    Lootable::DeclareField(fields, unlockLoot, "unlockLoot");
}

Ptr<Item::BaseItem> ExpansionDescription::CreateItem() {
    return CreateExpansionItem();
}

// Each call makes a separate item, with its own tiles and its own contained items.
Ptr<ExpansionItem> ExpansionDescription::CreateExpansionItem() {
    return Make<ExpansionItem>(this);
}

// ExpansionManager::ActivateOrWatch() dereferences the group when this is false, so a description
// without a group has to count as satisfied.
bool ExpansionDescription::AreAppearRequirementsSatisfied(const Requirements::RequirementContext* context) const {
    return Requirements::IsSatisfiedNullChecked(appearRequirements, context);
}

bool ExpansionDescription::AreUnlockRequirementsSatisfied(const Requirements::RequirementContext* context) const {
    return Requirements::IsSatisfiedNullChecked(unlockRequirements, context);
}

// Empty both when there is no group and when the group has no level requirement.
std::optional<int> ExpansionDescription::RequiredLevel() const {
    const auto* requirement =
        unlockRequirements ? unlockRequirements->FindRequirement<Requirements::PlayerLevelRequirement>() : nullptr;
    return requirement ? std::optional(requirement->level) : std::nullopt;
}

// Creates the items anew on each call; ExpansionItem keeps the result, so that one set is shared.
// References that yield no item are left out, so the list holds no nulls.
ExpansionDescription::Items ExpansionDescription::CreateContainedItems(const References& references) const {
    Items items;
    for (const ItemReferenceDescription* reference : references) {
        const Ptr<Item::BaseItem> item = reference->CreateItem();
        if (!item) {
            continue;
        }
        const auto* building = As<Item::BuildingItem>(item);
        if (BuildingItemLayout* placement = building ? building->GetDefaultLayout() : nullptr) {
            // With bounds at (10, 20), a building at (2, 3) ends up at (12, 23). Other items, and
            // buildings without a default layout, are passed on unmoved.
            placement->gridPosition = placement->gridPosition + bounds.Position();
        }
        items.push_back(item);
    }
    return items;
}

void InitialExpansionDescription::DeclareFields(XmlFields& fields) {
    ItemReferenceDescription::DeclareFields(fields);
    fields.Attribute("contents", contents);
    fields.Attribute("tileIds", tileIds);
}

// Null when the reference does not lead to an expansion.
Ptr<Item::BaseItem> InitialExpansionDescription::CreateItem() const {
    const Ptr<ExpansionItem> expansion = As<ExpansionItem>(ItemReferenceDescription::CreateItem());
    if (!expansion) {
        return nullptr;
    }
    if (!contents) {
        // Has to happen before the item reaches the player, because OnAddedToPlayer() hands over
        // whatever the list holds by then.
        expansion->RemoveAllContainedItems();
    }
    expansion->DecodeTileIds(Item::BuildingItem::kDefaultLayoutId, tileIds);
    return expansion;
}
