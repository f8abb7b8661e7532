// Steps that change the buildings, and guide their editing.

#include "engine/animation/ClipPlayer.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/market/shop/ShopMenu.h"
#include "game/quests/finders/FindGameObjectDescription.h"
#include "game/quests/scripts/RegisterScripts.h"
#include "game/quests/scripts/ScriptDescription.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"
#include "game/world/buildings/buildable/BuildableBuildingLocal.h"
#include "game/world/editing/EditBuilding.h"
#include "game/world/editing/EditingMode.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/ground/GameGround.h"
#include "game/world/layouts/LayoutManager.h"

namespace {

/// A step about one cell.
class CellScriptDescription : public InstantScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        ScriptDescription::DeclareFields(fields);
        fields.Attribute("gridX", cell.x);
        fields.Attribute("gridY", cell.y);
    }

protected:
    // Null when the cell is empty or holds something other than a Building, so callers have to
    // check.
    Building* BuildingOnCell() const { return As<Building>(GameGrid::GetBuildingAtGridPosition(cell)); }

    GridPosition cell;
};

/// The building is only for show: the player does not own it, and it is gone after the next load.
class CreateBuildingScriptDescription : public CellScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        CellScriptDescription::DeclareFields(fields);
        fields.Attribute("buildingId", building);
        fields.Attribute("buildingFacing", buildingFacing, BuildingFacing::LEFT);
    }

protected:
    void Run() override {
        // Without a building description there is nothing to make, and the step passes without
        // effect.
        if (!building) {
            return;
        }
        // Read once, so that the item is laid out in the same layout it is then created in.
        const int layoutId = LayoutManager::Instance()->ActiveLayoutId();
        const Ptr<Item::BuildingItem> item = building->CreateBuildingItem();
        // Layout, cell, facing and owner are set on the item before it goes on the map, since the
        // building is created from the item.
        item->SetLayout(layoutId, cell, buildingFacing);
        item->SetOwner(MainController::GetCurrentlyViewedPlayer());
        item->CreateBuildingOnMap(/*updatePathFinding=*/true, layoutId);
    }

private:
    // Links to a description, that is, to a kind of building. The destroy and unpack steps use the
    // same attribute name for the id of one building on the map.
    DescriptionLink<BuildingItemDescription> building;
    BuildingFacing buildingFacing = BuildingFacing::LEFT;
};

/// The player keeps the item.
class DestroyBuildingScriptDescription : public InstantScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        ScriptDescription::DeclareFields(fields);
        fields.Attribute("buildingId", buildingId);
    }

protected:
    // An id that matches no building is passed over. The building leaves the map and path finding
    // first, while its object still exists; only then is the object destroyed.
    void Run() override {
        if (Building* building = BuildingManager::Instance()->GetBuildingWithId(buildingId)) {
            building->RemoveFromMap(/*updatePathfinding=*/true);
            Destroy(building->Object());
        }
    }

private:
    int buildingId = 0;
};

// Starts the works on a building site if they can still be started, then unpacks it. The site is
// found by building id or, without one, by cell.
class UnpackBuildingScriptDescription : public CellScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        CellScriptDescription::DeclareFields(fields);
        fields.Attribute("buildingId", buildingId);
        fields.Attribute("enableEffect", enableEffect);
    }

protected:
    void Run() override {
        // A nonzero id wins and the cell is then ignored, even if no building has that id.
        const Building* building =
            buildingId != 0 ? BuildingManager::Instance()->GetBuildingWithId(buildingId) : BuildingOnCell();
        // Null also for a building that has no BuildableBuildingLocal, so a step aimed at an
        // ordinary building does nothing.
        auto* site = building ? building->Object()->Get<BuildableBuildingLocal>() : nullptr;
        if (!site) {
            return;
        }
        Item::BuildableBuildingComponent& works = *site->buildableBuildingComponent;
        // Works that cannot be started skip the attempt and go straight to TryUnpack. Works that
        // can be started must do so first: if TryStartBuilding returns false, nothing is unpacked.
        if (!works.CanStartBuilding() || works.TryStartBuilding(NowUtc())) {
            site->TryUnpack(enableEffect);
        }
    }

private:
    int buildingId = 0;
    bool enableEffect = false;
};

// Plays a row of clips on the building in the cell, either on its content or on a named child
// object.
class PlayBuildingAnimationScriptDescription : public CellScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        CellScriptDescription::DeclareFields(fields);
        fields.Attribute("animationGameObject", animationGameObject);
        fields.Children("animation", animations);
    }

protected:
    void Run() override {
        ClipPlayer* player = FindClipPlayer();
        if (!player || animations.empty()) {
            return;
        }
        // Play starts the first clip and Queue lines up the rest behind it. For animations A, B
        // and C that is Play(A), Queue(B), Queue(C); calling Play for each would not keep them in
        // a row.
        player->Play(animations.front()->Name());
        for (std::size_t i = 1; i < animations.size(); ++i) {
            player->Queue(animations[i]->Name());
        }
    }

private:
    // Without a part name the building's content animation is used. With one, the child of that
    // name must exist and carry a ClipPlayer; there is no falling back to the content, and Run
    // does nothing on null.
    ClipPlayer* FindClipPlayer() const {
        const Building* building = BuildingOnCell();
        if (!building || animationGameObject.empty()) {
            return building ? building->ContentAnimation() : nullptr;
        }
        const SceneObject* part = Utils::SceneObjectUtils::FindChildWithName(building->Object(), animationGameObject);
        return part ? part->Get<ClipPlayer>() : nullptr;
    }

    std::string animationGameObject;
    /// Only their names count.
    std::vector<Ptr<Description>> animations;
};

// Makes an object from a template at a target found in the scene. Unlike the other steps here it
// is not instant: it starts a script, which does the work in OnStarted and then finishes.
class CreateGameObjectScriptDescription : public ScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        ScriptDescription::DeclareFields(fields);
        fields.Attribute("prefab", prefab);
        fields.Attribute("x", position.x);
        fields.Attribute("y", position.y);
        fields.Attribute("z", position.z);
        fields.Kind<FindGameObjectXmlToTypeMappings>("target", findGameObjectDescription);
    }

    // Public because CreateGameObjectScript calls it. If the target is not found or the template
    // yields no object, nothing is placed and no error is raised.
    void CreateObject() const {
        SceneObject* target = FindTarget(findGameObjectDescription);
        if (SceneObject* made = target ? MenuUtils::CreateFromTemplate(prefab, target) : nullptr) {
            // Local coordinates, so x, y and z count from the new object's parent and not from the
            // origin of the world.
            made->SetLocalPosition(position);
        }
    }

protected:
    ScriptBehaviour* StartImpl(SceneObject* parent) override;

private:
    std::string prefab;
    Vec3 position;
    Ptr<FindGameObjectDescription> findGameObjectDescription;
};

class CreateGameObjectScript : public ScriptBehaviour {
public:
    void OnStarted() override {
        GetDescription<CreateGameObjectScriptDescription>()->CreateObject();
        // Finishes whether or not an object was made, so a missing target does not hold up the
        // group.
        Finish();
    }
};

ScriptBehaviour* CreateGameObjectScriptDescription::StartImpl(SceneObject* parent) {
    return AddBehaviour<CreateGameObjectScript>(parent);
}

/// Lets the building that is being edited be put down in one place only.
class SetEditTargetScriptDescription : public CellScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        CellScriptDescription::DeclareFields(fields);
        fields.Attribute("buildingId", buildingId);
        fields.Attribute("sizeX", sizeX);
        fields.Attribute("sizeY", sizeY);
    }

protected:
    // The shop item is shown first, and the editing mode is looked up only afterwards. An id of
    // zero or less leaves the shop alone and just sets the target. Without an editing mode no
    // target is set.
    void Run() override {
        if (buildingId > 0) {
            Menus::shopMenu->ShowShopItem(buildingId);
        }
        if (EditingMode* mode = GameGround::Instance()->GetGameMode<EditingMode>()) {
            mode->SetTargetPlacement(cell, sizeX, sizeY);
        }
    }

private:
    // Handed to the shop menu as an item to show, not looked up among the buildings on the map.
    int buildingId = 0;
    int sizeX = 0;
    int sizeY = 0;
};

// Turns the building being edited to a given facing, leaving its place as it is.
class SetEditBuildingFacingScriptDescription : public InstantScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        ScriptDescription::DeclareFields(fields);
        fields.Attribute("buildingFacing", buildingFacing, BuildingFacing::LEFT);
    }

protected:
    void Run() override {
        const EditingMode* mode = GameGround::Instance()->GetGameMode<EditingMode>();
        // Either the mode or the edited building may be missing, for instance when the player is
        // not editing; the step then passes without effect.
        if (EditBuilding* edit = mode ? mode->GetEditBuilding() : nullptr) {
            edit->RotateBuilding(buildingFacing);
        }
    }

private:
    BuildingFacing buildingFacing = BuildingFacing::LEFT;
};

}  // namespace

// Each description above that quests can name needs its line here. CellScriptDescription has none,
// being only a base for others.
void RegisterWorldSteps() {
    using Steps = ScriptXmlToTypeMappings;
    Steps::AddMapping<CreateBuildingScriptDescription>("createBuilding");
    Steps::AddMapping<DestroyBuildingScriptDescription>("destroyBuilding");
    Steps::AddMapping<UnpackBuildingScriptDescription>("unpackBuilding");
    Steps::AddMapping<PlayBuildingAnimationScriptDescription>("playBuildingAnimation");
    Steps::AddMapping<CreateGameObjectScriptDescription>("createGameObject");
    Steps::AddMapping<SetEditTargetScriptDescription>("setEditTarget");
    Steps::AddMapping<SetEditBuildingFacingScriptDescription>("setEditBuildingFacing");
}
