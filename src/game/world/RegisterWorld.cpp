/*
 * Ties names to the C++ types of the game world, so that data can refer to them by string.
 * Components are entered under their class names, while descriptions and requirements are mapped
 * from the names used in XML. RegisterWorld is the single way in: it runs the four groups defined
 * here and those of editing, rooms and layout menus, which are defined elsewhere.
 */
#include "game/world/RegisterWorld.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/items/ItemXmlToTypeMappings.h"
#include "game/items/levels/PlayerLevelManager.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/server/saves/GameSaver.h"
#include "game/world/cameras/CameraShakes.h"
#include "game/world/cameras/CustomCameraProjectionMatrix.h"
#include "game/world/cameras/FollowCameraFocus.h"
#include "game/world/cameras/FollowCameras.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/editing/RegisterEditing.h"
#include "game/world/expansions/ExpansionArea.h"
#include "game/world/expansions/ExpansionDescription.h"
#include "game/world/expansions/ExpansionManager.h"
#include "game/world/expansions/OwnExpansionRequirement.h"
#include "game/world/expansions/menus/ExpansionInfoPanel.h"
#include "game/world/expansions/menus/ExpansionMenu.h"
#include "game/world/ground/AreaDatabase.h"
#include "game/world/ground/GameGround.h"
#include "game/world/ground/GridDisplayManager.h"
#include "game/world/ground/GroundManagers.h"
#include "game/world/ground/SeasonDescription.h"
#include "game/world/ground/StaticMapObject.h"
#include "game/world/ground/WaterEffects.h"
#include "game/world/ground/WorldManager.h"
#include "game/world/layouts/menus/RegisterLayoutMenus.h"
#include "game/world/paths/PathfindingGrid.h"
#include "game/world/paths/PedestrianWaypointsManager.h"
#include "game/world/paths/WalkableArea.h"
#include "game/world/rooms/RegisterRooms.h"

namespace {

// The names are literals of their own, so renaming a class in code leaves its registered name
// unchanged, and whatever looks it up by the old name still finds it.
void RegisterGround() {
    XmlToTypeMappings::AddMapping<AreaDescription>("area");
    XmlToTypeMappings::AddMapping<SeasonDescription>("season");
    RegisterComponent<GameGround>("GameGround");
    RegisterComponent<GridDisplayManager>("GridDisplayManager");
    RegisterComponent<StaticMapObject>("StaticMapObject");
    RegisterComponent<StaticMapObjectManager>("StaticMapObjectManager");
    RegisterComponent<ToonWaterFollow>("ToonWaterFollow");
    RegisterComponent<WaterWave>("WaterWave");
    RegisterComponent<WorldManager>("WorldManager");
    // These three go through RegisterGroundManager rather than RegisterComponent, unlike
    // WorldManager and StaticMapObjectManager above.
    RegisterGroundManager<GameActionQueue>("GameActionQueue");
    RegisterGroundManager<GameSaver>("GameSaver");
    RegisterGroundManager<PlayerLevelManager>("PlayerLevelManager");
}

// Both the shakes and the cameras that follow or move are entered here, along with the components
// that change a camera's projection.
void RegisterCameras() {
    RegisterComponent<CameraShakeListener>("CameraShakeListener");
    RegisterComponent<CameraShakeSimple>("CameraShakeSimple");
    RegisterComponent<CameraShakeSource>("CameraShakeSource");
    RegisterComponent<CameraSmoothShake>("CameraSmoothShake");
    RegisterComponent<CustomCameraProjectionMatrix>("CustomCameraProjectionMatrix");
    RegisterComponent<FollowAnimationCamera>("FollowAnimationCamera");
    RegisterComponent<FollowCameraFocus>("FollowCameraFocus");
    RegisterComponent<FollowGameActorCamera>("FollowGameActorCamera");
    RegisterComponent<FrustumProjection>("FrustumProjection");
    RegisterComponent<MoveCamera>("MoveCamera");
}

// Holds the waypoints of pedestrians as well as the grid and the walkable areas.
void RegisterPaths() {
    RegisterComponent<PathWaypoint>("PathWaypoint");
    RegisterComponent<PedestrianWaypointsManager>("PedestrianWaypointsManager");
    RegisterComponent<WalkableArea>("WalkableArea");
    RegisterComponent<PathfindingGrid>("PathfindingGrid");
    RegisterComponent<WalkableAreaManager>("WalkableAreaManager");
}

// Covers an expansion from its data to its menu: the description and the requirement of owning
// one, then the area, the manager and the panels.
void RegisterExpansions() {
    XmlToTypeMappings::AddMapping<ExpansionDescription>("expansion");
    XmlToTypeMappings::AddMapping<Requirements::OwnExpansionRequirement>("ownExpansionRequirement");
    // The name "expansion" is used twice without a clash, as this is a separate table: here it
    // stands for InitialExpansionDescription, above for ExpansionDescription.
    ItemReferenceXmlToTypeMappings::AddMapping<InitialExpansionDescription>("expansion");
    RegisterComponent<ExpansionArea>("ExpansionArea");
    RegisterComponent<ExpansionBuyButton>("ExpansionBuyButton");
    RegisterComponent<ExpansionInfoPanel>("ExpansionInfoPanel");
    RegisterComponent<ExpansionManager>("ExpansionManager");
    RegisterComponent<ExpansionMenu>("ExpansionMenu");
}

}  // namespace

// The helpers above are local to this source file, so a new group takes effect only once it is
// called from here.
void RegisterWorld() {
    RegisterGround();
    RegisterCameras();
    RegisterEditing();
    RegisterRooms();
    RegisterLayoutMenus();
    RegisterPaths();
    RegisterExpansions();
}
