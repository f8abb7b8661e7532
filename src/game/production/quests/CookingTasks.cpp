/*
 * Decides which game actions count towards the cooking quests, and supplies the names and links
 * that their tasks show. Each task first checks the arguments of the action against its own
 * description, and only on a match passes them to its base class, which does the counting. A
 * product id leads to its dish, and the dish to the building that produces it; the texts and tool
 * tip links both follow that path.
 */
#include "game/production/quests/CookingTasks.h"

#include "engine/text/TextTable.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/production/ProductionLinks.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/products/ProductItemDescription.h"
#include "game/world/buildings/BuildingItemDescription.h"

namespace {

// Null when the id belongs to no product, or the product has no ingredient item.
IngredientItemDescription* DishOf(int productId) {
    const auto* product = DescriptionDatabase::FindDescription<ProductItemDescription>(productId);
    return product ? product->GetIngredientItemDescription() : nullptr;
}

/// As it stands in the texts, so that the placeholders set before it are kept.
void SetRawName(std::string_view placeholder, int descriptionId) {
    // An id of 0 or less names nothing in particular, so the placeholder is not touched.
    if (const Description* named = descriptionId > 0 ? DescriptionDatabase::FindDescription(descriptionId) : nullptr) {
        Utils::LocalizationUtils::SetTempReplacementText(placeholder, TextTable::Get(named->Name()));
    }
}

// One product id fills up to three placeholders: the product, its dish and the dish's producer.
// Without a dish, the last two are not set.
void SetProductNames(int productId) {
    SetRawName("name", productId);
    if (const IngredientItemDescription* dish = DishOf(productId)) {
        SetRawName("ingredient", dish->id);
        SetRawName("producer", dish->producerId);
    }
}

// No dish means no link, so callers have to accept null.
Ptr<ToolTipLink> LinkToDish(int productId) {
    const IngredientItemDescription* dish = DishOf(productId);
    return dish ? Make<ToolTipOpenIngredientProducer>(dish->id) : nullptr;
}

}  // namespace

void StartProductTaskDescription::DeclareFields(XmlFields& fields) {
    QuestProgressTaskDescription::DeclareFields(fields);
    fields.Attribute("productId", productId);
}

// Argument 0 carries the product id. On a mismatch the base class is not called, so neither
// progress nor rewards are touched.
bool StartProductTask::TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) {
    return args.MatchesId(0, DescriptionAs<StartProductTaskDescription>().productId) &&
           QuestProgressTask::TryNotifyTaskAction(rewards, args);
}

void StartProductTask::SetReplacementText() const {
    // The task's own names are set before the base class adds its replacements.
    SetProductNames(DescriptionAs<StartProductTaskDescription>().productId);
    QuestProgressTask::SetReplacementText();
}

Ptr<ToolTipLink> StartProductTask::CreateToolTipLink() const {
    return LinkToDish(DescriptionAs<StartProductTaskDescription>().productId);
}

void CollectProductTaskDescription::DeclareFields(XmlFields& fields) {
    QuestCollectibleTaskDescription::DeclareFields(fields);
    fields.Attribute("productId", productId);
    fields.Attribute("workstationId", workstationId);
}

// Argument 0 is the product and argument 1 the workstation, and both have to match. A task that
// wants product 7 from workstation 3 ignores product 7 collected at workstation 4.
bool CollectProductTask::TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) {
    const auto& wanted = DescriptionAs<CollectProductTaskDescription>();
    return args.MatchesId(0, wanted.productId) && args.MatchesId(1, wanted.workstationId) &&
           QuestCollectibleTask::TryNotifyTaskAction(rewards, args);
}

void CollectProductTask::SetReplacementText() const {
    const auto& wanted = DescriptionAs<CollectProductTaskDescription>();
    SetProductNames(wanted.productId);
    SetRawName("building", wanted.workstationId);
    QuestCollectibleTask::SetReplacementText();
}

// A task tied to a workstation links straight to it. Otherwise the link goes by way of the wanted
// dish.
Ptr<ToolTipLink> CollectProductTask::CreateToolTipLink() const {
    const auto& wanted = DescriptionAs<CollectProductTaskDescription>();
    if (Description* workstation = DescriptionDatabase::FindDescription(wanted.workstationId)) {
        return Make<ToolTipOpenIngredientProducer>(workstation, nullptr);
    }
    return LinkToDish(wanted.productId);
}

void LevelUpProductTaskDescription::DeclareFields(XmlFields& fields) {
    QuestProgressTaskDescription::DeclareFields(fields);
    fields.Attribute("isEventProduct", isEventProduct);
}

// Here argument 0 is a storage id and not a product id. It is looked at only when the task is
// limited to event products; otherwise each level-up passes.
bool LevelUpProductTask::TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) {
    const bool isEventProduct = DescriptionAs<LevelUpProductTaskDescription>().isEventProduct;
    return (!isEventProduct || args.MatchesId(0, ZarvoConstants::EVENT_STORAGE_ID)) &&
           QuestProgressTask::TryNotifyTaskAction(rewards, args);
}

void IncreaseCapacityTaskDescription::DeclareFields(XmlFields& fields) {
    QuestProgressTaskDescription::DeclareFields(fields);
    // Without the attribute, buildings of each category count.
    fields.Attribute("buildingCategory", buildingCategory, ItemCategory::Any);
}

// Argument 0 has to be a building's description. If it is not, the action does not count, even for
// a task that accepts any category.
bool IncreaseCapacityTask::TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) {
    const auto* building = args.ObjectAt<BuildingItemDescription>(0);
    const ItemCategory wanted = DescriptionAs<IncreaseCapacityTaskDescription>().buildingCategory;
    return building && (wanted == ItemCategory::Any || building->category == wanted) &&
           QuestProgressTask::TryNotifyTaskAction(rewards, args);
}

void CollectSocialProductTaskDescription::DeclareFields(XmlFields& fields) {
    QuestProgressTaskDescription::DeclareFields(fields);
    fields.Attribute("ingredientId", ingredientId);
}

// Argument 0 is compared with an ingredient id, so the ids of products do not belong in this
// task's description.
bool CollectSocialProductTask::TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) {
    return args.MatchesId(0, DescriptionAs<CollectSocialProductTaskDescription>().ingredientId) &&
           QuestProgressTask::TryNotifyTaskAction(rewards, args);
}

// The task names its ingredient directly, with no product to look it up from.
void CollectSocialProductTask::SetReplacementText() const {
    SetReplacementName("ingredient", DescriptionAs<CollectSocialProductTaskDescription>().ingredientId);
    QuestProgressTask::SetReplacementText();
}
