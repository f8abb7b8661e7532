/*
 * Ties the names used in data to the C++ types of world editing: XML element names to descriptions
 * and requirements, and component names to the widgets of the edit menus. The strings are keys of
 * their own, so renaming a class need not change its key.
 */
#include "game/world/editing/RegisterEditing.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/world/editing/EditingRequirements.h"
#include "game/world/editing/ShaderUtils.h"
#include "game/world/editing/menus/BuildingEditButtons.h"
#include "game/world/editing/menus/EditModeButton.h"
#include "game/world/editing/menus/ReplaceBuildingInstruction.h"
#include "game/world/editing/menus/SellMenu.h"

void RegisterEditing() {
    using namespace Requirements;
    // ShaderUtils collects the shader groups once, in its constructor, so this mapping has to be
    // in place before they are loaded.
    XmlToTypeMappings::AddMapping<ShaderGroupDescription>("shaderGroup");
    XmlToTypeMappings::AddMapping<BuildingAtGridPositionRequirement>("buildingAtGridPositionRequirement");
    XmlToTypeMappings::AddMapping<EditBuildingRequirement>("editBuildingRequirement");
    RegisterComponent<BuildingEditButtons>("BuildingEditButtons");
    RegisterComponent<BuildingEditCancelButton>("BuildingEditCancelButton");
    RegisterComponent<BuildingEditOKButton>("BuildingEditOKButton");
    RegisterComponent<BuildingEditRotateButton>("BuildingEditRotateButton");
    RegisterComponent<BuildingEditSellButton>("BuildingEditSellButton");
    RegisterComponent<EditModeButton>("EditModeButton");
    RegisterComponent<ReplaceBuildingInstruction>("ReplaceBuildingInstruction");
    RegisterComponent<SellMenu>("SellMenu");
}
