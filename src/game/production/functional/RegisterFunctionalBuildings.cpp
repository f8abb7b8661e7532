/*
 * Ties the functional buildings' XML elements to their description types and the menu parts to the
 * names they are created by. It has to run before such game data or templates are loaded.
 */
#include "game/production/functional/RegisterFunctionalBuildings.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/items/ItemXmlToTypeMappings.h"
#include "game/production/functional/FunctionalBuildingDescription.h"
#include "game/production/functional/menus/FunctionalBuildingActivationMenu.h"
#include "game/production/functional/menus/FunctionalBuildingHelpEntry.h"
#include "game/production/functional/menus/SocialFunctionalBuildingIndicators.h"

void RegisterFunctionalBuildings() {
    // The settings are a plain Description, so they go to the general mapping; the two below
    // describe item components and use the item mapping.
    XmlToTypeMappings::AddMapping<FunctionalBuildingSettingsDescription>("functionalBuildingSettings");
    ItemComponentXmlToTypeMappings::AddMapping<FunctionalBuildingDescription>("functionalBuilding");
    // An element of its own makes the loader build the derived type, whose CreateComponent
    // replaces the inherited one.
    ItemComponentXmlToTypeMappings::AddMapping<CatCafeDescription>("catcafe");
    RegisterComponent<FunctionalBuildingActivationMenu>("FunctionalBuildingActivationMenu");
    RegisterComponent<FunctionalBuildingCostEntry>("FunctionalBuildingCostEntry");
    RegisterComponent<FunctionalBuildingUpgradeBonusEntry>("FunctionalBuildingUpgradeBonusEntry");
    RegisterComponent<FunctionalBuildingUpgradeButton>("FunctionalBuildingUpgradeButton");
    RegisterComponent<FunctionalBuildingHelpEntry>("FunctionalBuildingHelpEntry");
    RegisterComponent<FunctionalBuildingHelpBackgroundLayer>("FunctionalBuildingHelpBackgroundLayer");
    RegisterComponent<SocialFunctionalBuildingIndicator>("SocialFunctionalBuildingIndicator");
    RegisterComponent<SocialFunctionalBuildingCompleteIndicator>("SocialFunctionalBuildingCompleteIndicator");
}
