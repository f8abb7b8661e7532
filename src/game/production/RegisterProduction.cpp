/*
 * Binds names to the production types, so that a name in the game data or in the component
 * registry leads to the right class. RegisterProduction is the entry point: it runs the private
 * groups here and the registrars of the neighbouring folders, then adds one tooltip itself. The
 * bindings go to separate tables for items and requirements, for the components of items, for
 * quest tasks and for engine components. A key therefore has a meaning only within its own table.
 */
#include "game/production/RegisterProduction.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/items/ItemXmlToTypeMappings.h"
#include "game/production/ProductionLinks.h"
#include "game/production/ProductionRequirements.h"
#include "game/production/ProductionScripts.h"
#include "game/production/foodbuildings/RegisterFoodBuildings.h"
#include "game/production/functional/RegisterFunctionalBuildings.h"
#include "game/production/ingredients/Craftable.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/ingredients/IngredientStorageDescription.h"
#include "game/production/products/ProductItemDescription.h"
#include "game/production/quests/CookingTasks.h"
#include "game/production/quests/ProductionAchievements.h"
#include "game/production/quests/ThoughtTasks.h"
#include "game/production/quests/UpgradeFunctionalItemTask.h"
#include "game/production/supplyshed/SupplyShedDescription.h"
#include "game/production/supplyshed/menus/ResourcesBoxEntries.h"
#include "game/production/supplyshed/menus/ResourcesBoxOrderEntry.h"
#include "game/production/supplyshed/menus/SupplyShedMenu.h"
#include "game/production/thoughts/RegisterThoughts.h"

namespace {

void RegisterIngredients() {
    XmlToTypeMappings::AddMapping<IngredientItemDescription>("ingredient");
    XmlToTypeMappings::AddMapping<IngredientStorageDescription>("ingredientStorage");
    XmlToTypeMappings::AddMapping<ProductItemDescription>("product");
    XmlToTypeMappings::AddMapping<Requirements::StorageUpgradableRequirement>("storageUpgradableRequirement");
    // The key "product" is also given to ProductItemDescription above. That binding is in the item
    // table and this one in the table of item components, so which class is meant depends on where
    // the name is looked up.
    ItemComponentXmlToTypeMappings::AddMapping<IngredientProductDescription>("product");
    ItemComponentXmlToTypeMappings::AddMapping<CraftableDescription>("craftable");
}

// Each key is tied to the description class in the angle brackets. A new kind of production task
// needs its own binding in this table before quest data can refer to it by name.
void RegisterQuestTasks() {
    QuestTaskXmlToTypeMappings::AddMapping<StartProductTaskDescription>("startProduct");
    QuestTaskXmlToTypeMappings::AddMapping<CollectProductTaskDescription>("collectProduct");
    QuestTaskXmlToTypeMappings::AddMapping<LevelUpProductTaskDescription>("levelUpProduct");
    QuestTaskXmlToTypeMappings::AddMapping<IncreaseCapacityTaskDescription>("increaseCapacity");
    QuestTaskXmlToTypeMappings::AddMapping<CollectSocialProductTaskDescription>("collectSocialProduct");
    QuestTaskXmlToTypeMappings::AddMapping<StartThoughtTaskDescription>("startThought");
    QuestTaskXmlToTypeMappings::AddMapping<CollectThoughtTaskDescription>("collectThought");
    QuestTaskXmlToTypeMappings::AddMapping<UpgradeFunctionalItemTaskDescription>("upgradeFunctionalItem");
}

// The shed itself is an item component with an XML name, while the rest are engine components
// keyed by their class names. The strings are written out by hand, so renaming a class does not
// change its key.
void RegisterSupplyShed() {
    ItemComponentXmlToTypeMappings::AddMapping<SupplyShedDescription>("supplyShed");
    RegisterComponent<ResourcesBoxEmptyEntry>("ResourcesBoxEmptyEntry");
    RegisterComponent<ResourcesBoxLockedOrderEntry>("ResourcesBoxLockedOrderEntry");
    RegisterComponent<ResourcesBoxOrderEntry>("ResourcesBoxOrderEntry");
    RegisterComponent<ResourcesBoxOrderedEntry>("ResourcesBoxOrderedEntry");
    RegisterComponent<ResourcesBoxSkipButton>("ResourcesBoxSkipButton");
    RegisterComponent<ResourcesBoxSuppliedEntry>("ResourcesBoxSuppliedEntry");
    RegisterComponent<SupplyShedMenu>("SupplyShedMenu");
    RegisterComponent<SupplyShedUnlockSlotEntry>("SupplyShedUnlockSlotEntry");
}

}  // namespace

// Nothing in these groups registers itself, so a new group takes effect only once something calls
// it, and this is the place for it.
void RegisterProduction() {
    RegisterQuestTasks();
    RegisterIngredients();
    RegisterFoodBuildings();
    RegisterProductionScripts();
    RegisterThoughtSuggestions();
    RegisterThoughts();
    RegisterSupplyShed();
    RegisterFunctionalBuildings();
    RegisterProductionAchievements();
    RegisterComponent<IngredientLinkableToolTip>("IngredientLinkableToolTip");
}
