/*
 * Reads an ingredient from the game data, creates its owned item, icon and dish model, and answers
 * what kind of ingredient it is. While reading, the component descriptions are looked up once and
 * kept in fields, so that later queries test a pointer instead of searching again. The kind
 * follows from the producer id, the storage id and those pointers. The level queries share one
 * lookup in the requirements, where a missing level requirement means no limit.
 */
#include "game/production/ingredients/IngredientItemDescription.h"

#include "game/events/bingo/BingoEventOrderIngredient.h"
#include "game/events/chefchallenge/ChefChallengeDescriptions.h"
#include "game/guilds/events/GuildEventDescriptions.h"
#include "game/guilds/gifts/GuildGiftDescriptions.h"

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Template.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/PlayerLevelRequirement.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/orders/ingredients/IngredientServableDescription.h"
#include "game/production/ingredients/IngredientItem.h"
#include "game/ui/widgets/CollectibleIcon.h"

void IngredientProductDescription::DeclareFields(XmlFields& fields) {
    ItemComponentDescription::DeclareFields(fields);
    fields.Attribute("productId", productId);
}

Ptr<Item::ItemComponent> IngredientProductDescription::CreateComponent() {
    return Make<IngredientProductComponent>(this);
}

void IngredientItemDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Attribute("prefab", prefab);
    fields.Attribute("showInLevelUp", showInLevelUp);
    fields.Attribute("keyCollectible", keyCollectible);
    fields.Attribute("storageId", storageId);
    fields.Attribute("producerId", producerId);
    fields.Attribute("tooltipKey", tooltipKey);
    fields.Attribute("dishPrefab", dishPrefab);
    fields.Child("requirements", requirements);
    // The lookups follow the base class's fields, because the components have to be there before
    // they can be found. A pointer stays null where the item has no such component, and the kind
    // queries rely on that.
    if (fields.IsReading()) {
        productComponentDescription = GetItemComponentDescription<IngredientProductDescription>();
        servableComponentDescription = GetItemComponentDescription<IngredientServableDescription>();
        guildEventComponentDescription = GetItemComponentDescription<IngredientGuildEventDescription>();
        guildGiftableComponentDescription = GetItemComponentDescription<GuildGiftableDescription>();
        ingredientBingoEventDescription = GetItemComponentDescription<IngredientBingoEventDescription>();
        ingredientChefChallengeDescription = GetItemComponentDescription<IngredientChefChallengeDescription>();
    }
}

Ptr<Item::BaseItem> IngredientItemDescription::CreateItem() {
    return CreateIngredientItem();
}

// CreateItem forwards here, so both ways make the same kind of item. A caller that knows it has an
// ingredient gets the concrete type without a cast.
Ptr<Item::IngredientItem> IngredientItemDescription::CreateIngredientItem() {
    return Make<Item::IngredientItem>(this);
}

// Null when the template cannot be instantiated. A template without the CollectibleIcon component
// is logged but still returned, with no sprite set by this method.
SceneObject* IngredientItemDescription::CreateIcon(SceneObject* parent) {
    SceneObject* icon = Instantiate(GameConstants::COLLECTIBLE_ICON_TEMPLATE, parent);
    if (!icon) {
        MainController::LogAction(fmt::format("Item {} is unable to instantiate 'UI/CollectibleIcon'", id));
    } else if (CollectibleIcon* picture = icon->Get<CollectibleIcon>()) {
        picture->SetSpriteName(prefab);
    } else {
        MainController::LogAction(
            fmt::format("Item {} 'Ui/CollectibleItem' prefab has no CollectableIcon component", id));
    }
    return icon;
}

SceneObject* IngredientItemDescription::CreateDish(SceneObject* parent) const {
    using Utils::SceneObjectUtils::InstantiateSceneObject;
    SceneObject* dish = SceneObject::Create("Dish", parent);
    // The inner call runs first: the animation container goes under the new Dish object, and the
    // model goes under the container. A dishPrefab of "Soup" would load "Food/Soup". The caller
    // gets the outer object, which holds both.
    InstantiateSceneObject("Food/" + dishPrefab, InstantiateSceneObject("Food/DishAnimationContainer", dish));
    return dish;
}

bool IngredientItemDescription::IsRawIngredient() const {
    return producerId == ZarvoConstants::THOUGHT_SLOTS_ID;
}

// Because IsCollectible means a producer id of 0, an event raw ingredient needs a producer. In the
// event storage and without a product component, producer 7 gives true and producer 0 gives false.
bool IngredientItemDescription::IsEventRawIngredient() const {
    return IsEventIngredient() && !IsProduct() && !IsCollectible();
}

bool IngredientItemDescription::IsEventIngredient() const {
    return storageId == ZarvoConstants::EVENT_STORAGE_ID;
}

bool IngredientItemDescription::IsSocialProduct() const {
    return producerId == ZarvoConstants::MAILBOX_BUILDING_ID;
}

bool IngredientItemDescription::AreRequirementsSatisfied(const Requirements::RequirementContext* context) const {
    return Requirements::IsSatisfiedNullChecked(requirements, context);
}

Requirements::PlayerLevelRequirement* IngredientItemDescription::FindPlayerLevelRequirement() const {
    return requirements ? requirements->FindRequirement<Requirements::PlayerLevelRequirement>() : nullptr;
}

// No level requirement counts as satisfied at any level, which agrees with the 0 that
// GetLevelRequirement gives in that case.
bool IngredientItemDescription::IsPlayerLevelRequirementSatisfied(int level) const {
    const auto* requirement = FindPlayerLevelRequirement();
    return !requirement || requirement->IsPlayerLevelSatisfied(level);
}

int IngredientItemDescription::GetLevelRequirement() const {
    const auto* requirement = FindPlayerLevelRequirement();
    return requirement ? requirement->level : 0;
}

// The storage decides before the component does: an ingredient outside the event storage gives
// null even if it has a guild event component. Past that check, the entry is looked up by the
// event's id.
IngredientGuildEventEntryDescription* IngredientItemDescription::FindIngredientGuildEventEntryDescription(
    int guildEventId) const {
    if (!IsEventIngredient() || !guildEventComponentDescription) {
        return nullptr;
    }
    return guildEventComponentDescription->FindGuildEventEntry(guildEventId);
}

// The same two checks as for guild events, made with the bingo component.
IngredientBingoEventEntryDescription* IngredientItemDescription::FindIngredientBingoEventEntryDescription(
    int bingoEventId) const {
    if (!IsEventIngredient() || !ingredientBingoEventDescription) {
        return nullptr;
    }
    return ingredientBingoEventDescription->FindEventEntry(bingoEventId);
}

// The list is const and filled here once, so the descriptions have to be loaded before this
// database is created. Ones that are loaded later do not appear in it.
IngredientDatabase::IngredientDatabase()
    : ingredientItemDescriptions(DescriptionDatabase::FindDescriptions<IngredientItemDescription>()) {}
