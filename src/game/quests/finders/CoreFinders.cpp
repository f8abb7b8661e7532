// The finders of buildings and of the common dialogs.

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/quests/finders/FindGameObjectDescription.h"
#include "game/quests/scripts/RegisterScripts.h"
#include "game/ui/dialogs/AppointmentSkipMenu.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/editing/EditBuilding.h"
#include "game/world/editing/EditingMode.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/ground/GameGround.h"

namespace {

// Finds a building by the id given in the script's XML. Without a building manager, or without a
// building of that id, the result is null.
class FindBuildingDescription : public FindGameObjectDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        Description::DeclareFields(fields);
        fields.Attribute("buildingId", buildingId);
    }

    SceneObject* FindGameObject() const override {
        const BuildingManager* buildings = BuildingManager::Instance();
        return buildings ? ObjectOf(buildings->GetBuildingWithId(buildingId)) : nullptr;
    }

private:
    int buildingId = 0;
};

// Finds whatever building stands on one grid cell, so a script can point at a place without
// knowing the building's id.
class FindBuildingAtGridPositionDescription : public FindGameObjectDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        Description::DeclareFields(fields);
        fields.Attribute("x", cell.x);
        fields.Attribute("y", cell.y);
    }

    SceneObject* FindGameObject() const override {
        // The grid lookup is static and offers no instance to test. The ground is tested in its
        // place, and without one the grid is not asked.
        const IBuilding* building = GameGround::Instance() ? GameGrid::GetBuildingAtGridPosition(cell) : nullptr;
        // ObjectOf takes a Component, and this is an IBuilding, so the null check is written out
        // here.
        return building ? building->GetSceneObject() : nullptr;
    }

private:
    GridPosition cell;
};

// Finds the button that confirms placing a building. The chain runs from the ground to its editing
// mode, then to the building being edited, and each link may be null. Outside editing mode the
// search therefore ends at the second link.
class FindPlaceBuildingButtonInEditingModeDescription : public FindGameObjectDescription {
public:
    SceneObject* FindGameObject() const override {
        const EditingMode* mode = GameGround::Instance() ? GameGround::Instance()->GetGameMode<EditingMode>() : nullptr;
        const EditBuilding* edit = mode ? mode->GetEditBuilding() : nullptr;
        return edit ? edit->FindBuildingEditOKButton() : nullptr;
    }
};

class FindSkipButtonInSkipMenuDescription : public FindGameObjectDescription {
public:
    SceneObject* FindGameObject() const override {
        const AppointmentSkipMenu* menu = Menus::appointmentSkipMenu;
        // Inactive objects are searched too, so the button can be found while it is switched off.
        // A result does not prove that the player can see it.
        return menu ? ObjectOf(menu->Object()->GetInChildren<SkipConfirmButton>(Inactive::Include)) : nullptr;
    }
};

}  // namespace

// The names are the keys by which script data picks a finder. Renaming one here means renaming it
// in the data that uses it.
void RegisterCoreFinders() {
    using Finders = FindGameObjectXmlToTypeMappings;
    Finders::AddMapping<FindBuildingDescription>("findBuilding");
    Finders::AddMapping<FindBuildingAtGridPositionDescription>("findBuildingAtGridPosition");
    Finders::AddMapping<FindPlaceBuildingButtonInEditingModeDescription>("findPlaceBuildingButtonInEditingMode");
    Finders::AddMapping<FindSkipButtonInSkipMenuDescription>("findSkipButtonInSkipMenu");
}
