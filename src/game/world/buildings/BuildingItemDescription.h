#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/components/AttributeTag.h"
#include "game/world/buildings/BuildingFacing.h"
#include "game/world/catalogue/ShopItemDescription.h"
#include "game/world/ground/GroundLayer.h"

class WallBuildingDescription;

namespace Item {
class BuildingItem;
}

/// <buildingItem>: a kind of building or decoration.
class BuildingItemDescription : public ShopItemDescription {
public:
    static constexpr std::string_view kIconSuffix = "_icon";

    void DeclareFields(XmlFields& fields) override;

    Ptr<Item::BaseItem> CreateItem() override;
    Ptr<Item::BuildingItem> CreateBuildingItem();
    SceneObject* CreateIcon(SceneObject* parent) override;
    /// The icon of another look, such as a level's. It is named after that look; null when there is none.
    static SceneObject* CreateIcon(std::string_view prefabName, SceneObject* parent);

    bool IsGrantedToStash() const override { return true; }
    bool IsStateful() const override { return stateful; }

    Vec2Int Size() const { return {sizeX, sizeY}; }
    Requirements::RequirementGroup* PlaceRequirements() const;
    bool IsSellable() const;
    /// Anything can be taken out of a layout that is only being previewed.
    bool IsStashable(int activeLayoutId, int displayLayoutId) const;
    /// One that stands in every layout, always at its default place.
    bool IsDefaultBuilding() const { return permanent && isStatic && !stashable; }

    WallBuildingDescription* GetWallBuilding() const;
    bool IsWallBuilding() const { return GetWallBuilding() != nullptr; }
    bool IsDoubleSidedWallBuilding() const;

    /// The footprint in cells, when facing LEFT.
    int sizeX = 0;
    int sizeY = 0;
    /// The template of the look.
    std::string prefab;
    /// A key building: it cannot be sold, and a layout without it cannot be made active.
    bool permanent = false;
    bool rotation = false;
    bool isStatic = false;
    bool stashable = false;
    bool stateful = false;
    /// Buying one goes straight on to placing the next.
    bool continuousPlacement = false;
    GroundLayer groundLayer = GroundLayer::Default;
    std::optional<std::vector<AttributeTag>> attributeTags;
    Ptr<Requirements::RequirementsRef> placeRequirementsRef;

private:
    void DeclareAttributeTags(XmlFields& fields);
};

/// <overridePosition>: pins a building to one cell of the default layout, whatever its record says.
class OverridePositionDescription : public ItemComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    int x = 0;
    int y = 0;
    BuildingFacing facing = BuildingFacing::LEFT;
};
