/*
 * Reads and writes the game data of a kind of building, and creates its items and icons.
 * DeclareFields serves both directions, with the attribute tags handled by hand because they form
 * a nested list. The remaining methods answer rules about selling, stashing, placing and walls
 * from those fields and from the component descriptions.
 */
#include "game/world/buildings/BuildingItemDescription.h"

#include "engine/scene/SceneObject.h"
#include "game/foundation/assets/AssetBundleDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/descriptions/XmlReadObserver.h"
#include "game/gamedata/requirements/RequirementsRef.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/kinds/WallBuilding.h"

namespace {

std::vector<AttributeTag> ReadAttributeTags(const XmlElement& list) {
    NoteElementRead(list);
    std::vector<AttributeTag> tags;
    for (const XmlElement& entry : list.Children("attributeTag")) {
        NoteElementRead(entry);
        const auto tag = ParseEnum<AttributeTag>(ParseStringXmlAttribute(entry, "name", ""));
        // A name that matches no tag stops the load with an error at that entry, so a misspelt tag
        // is not silently dropped.
        if (!tag) {
            ThrowBadGameData(entry, "the name is not that of an attribute tag");
        }
        tags.push_back(*tag);
    }
    return tags;
}

}  // namespace

void BuildingItemDescription::DeclareFields(XmlFields& fields) {
    ShopItemDescription::DeclareFields(fields);
    fields.Attribute("sizeX", sizeX).Compared();
    fields.Attribute("sizeY", sizeY).Compared();
    fields.Attribute("prefab", prefab).Compared();
    fields.Attribute("permanent", permanent);
    fields.Attribute("rotation", rotation).Compared();
    // The member has another name because static is a C++ keyword.
    fields.Attribute("static", isStatic).Compared("isStatic");
    fields.Attribute("stashable", stashable).Compared();
    fields.Attribute("stateful", stateful).Compared();
    fields.Attribute("continuousPlacement", continuousPlacement).Compared();
    fields.AnyCaseAttribute("groundLayer", groundLayer).Compared();
    fields.Child("placeRequirements", "placeRequirementsRef", placeRequirementsRef);
    DeclareAttributeTags(fields);
}

void BuildingItemDescription::DeclareAttributeTags(XmlFields& fields) {
    XmlElement element = fields.Element();
    if (fields.IsReading()) {
        const XmlElement list = element.Child("attributeTags");
        // A missing list and an empty one are kept apart: the first gives no value and is not
        // written back, the second gives an empty vector and is written as an empty element.
        attributeTags = list ? std::optional(ReadAttributeTags(list)) : std::nullopt;
    } else if (fields.IsWriting() && attributeTags) {
        XmlElement list = element.AddChild("attributeTags");
        for (const AttributeTag tag : *attributeTags) {
            list.AddChild("attributeTag").SetAttribute("name", EnumName(tag));
        }
    }
}

Ptr<Item::BaseItem> BuildingItemDescription::CreateItem() {
    return Make<Item::BuildingItem>(this);
}

Ptr<Item::BuildingItem> BuildingItemDescription::CreateBuildingItem() {
    return As<Item::BuildingItem>(CreateItem());
}

SceneObject* BuildingItemDescription::CreateIcon(SceneObject* parent) {
    return CreateIcon(prefab, parent);
}

// For "Farm" this instantiates "Farm_icon" but names the object "Farm".
// BuildingItem::IsIconNameCorrect compares against the name without the suffix, so the renaming
// has to stay.
SceneObject* BuildingItemDescription::CreateIcon(std::string_view prefabName, SceneObject* parent) {
    SceneObject* icon =
        AssetBundleDatabase::InstantiateSceneObject(std::string(prefabName).append(kIconSuffix), parent);
    if (icon) {
        icon->SetName(prefabName);
    }
    return icon;
}

Requirements::RequirementGroup* BuildingItemDescription::PlaceRequirements() const {
    return placeRequirementsRef ? placeRequirementsRef->GetRequirementGroup() : nullptr;
}

bool BuildingItemDescription::IsSellable() const {
    // Both conditions are needed: a permanent building stays unsellable whatever its price, and
    // one that would bring no coins cannot be sold either.
    return !permanent && GetSellCoins() > 0;
}

bool BuildingItemDescription::IsStashable(int activeLayoutId, int displayLayoutId) const {
    // With layout 1 active and layout 2 displayed, even a building that is not stashable can be
    // taken out; with layout 1 as both, the stashable field decides.
    return stashable || activeLayoutId != displayLayoutId;
}

WallBuildingDescription* BuildingItemDescription::GetWallBuilding() const {
    return GetItemComponentDescription<WallBuildingDescription>();
}

bool BuildingItemDescription::IsDoubleSidedWallBuilding() const {
    // Null for a building without a wall component, which then counts as not double-sided.
    const WallBuildingDescription* wall = GetWallBuilding();
    return wall && wall->IsDoubleSided();
}

void OverridePositionDescription::DeclareFields(XmlFields& fields) {
    ItemComponentDescription::DeclareFields(fields);
    fields.Attribute("x", x);
    fields.Attribute("y", y);
    fields.AnyCaseAttribute("facing", facing);
}

// The pin needs no state on the item, so there is no component to create.
// BuildingItem::CreateBuilding reads this description directly.
Ptr<Item::ItemComponent> OverridePositionDescription::CreateComponent() {
    return nullptr;
}
