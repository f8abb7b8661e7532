#include "game/production/RegisterProduction.h"

#include "game/items/ItemXmlToTypeMappings.h"
#include "game/production/ProductionRequirements.h"
#include "game/production/ProductionScripts.h"
#include "game/production/foodbuildings/RegisterFoodBuildings.h"
#include "game/production/ingredients/Craftable.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/ingredients/IngredientStorageDescription.h"
#include "game/production/products/ProductItemDescription.h"
#include "game/production/quests/CookingTasks.h"
#include "game/production/quests/ThoughtTasks.h"
#include "game/production/supplyshed/SupplyShedDescription.h"
#include "game/production/thoughts/ThoughtDescription.h"
#include "game/production/thoughts/ThoughtSlotsItemDescription.h"

namespace {

void RegisterIngredients() {
    XmlToTypeMappings::AddMapping<IngredientItemDescription>("ingredient");
    XmlToTypeMappings::AddMapping<IngredientStorageDescription>("ingredientStorage");
    XmlToTypeMappings::AddMapping<ProductItemDescription>("product");
    XmlToTypeMappings::AddMapping<Requirements::StorageUpgradableRequirement>("storageUpgradableRequirement");
    ItemComponentXmlToTypeMappings::AddMapping<IngredientProductDescription>("product");
    ItemComponentXmlToTypeMappings::AddMapping<CraftableDescription>("craftable");
}

void RegisterQuestTasks() {
    QuestTaskXmlToTypeMappings::AddMapping<StartProductTaskDescription>("startProduct");
    QuestTaskXmlToTypeMappings::AddMapping<CollectProductTaskDescription>("collectProduct");
    QuestTaskXmlToTypeMappings::AddMapping<LevelUpProductTaskDescription>("levelUpProduct");
    QuestTaskXmlToTypeMappings::AddMapping<IncreaseCapacityTaskDescription>("increaseCapacity");
    QuestTaskXmlToTypeMappings::AddMapping<CollectSocialProductTaskDescription>("collectSocialProduct");
    QuestTaskXmlToTypeMappings::AddMapping<StartThoughtTaskDescription>("startThought");
    QuestTaskXmlToTypeMappings::AddMapping<CollectThoughtTaskDescription>("collectThought");
}

}  // namespace

void RegisterProduction() {
    RegisterQuestTasks();
    RegisterIngredients();
    RegisterFoodBuildings();
    RegisterProductionScripts();
    XmlToTypeMappings::AddMapping<ThoughtDescription>("thought");
    XmlToTypeMappings::AddMapping<ThoughtSlotsItemDescription>("thoughtSlots");
    ItemReferenceComponentXmlToTypeMappings::AddMapping<InitialThoughtComponentDescription>("thought");
    ItemComponentXmlToTypeMappings::AddMapping<SupplyShedDescription>("supplyShed");
}
