/*
 * Holds the configured data of one pet house level and answers lookups built on it: the next
 * level, the parts that fit its actor and the animation triggers. The triggers are gathered from
 * the listed ids on first use and cached until the fields are read again.
 */
#include "game/avatars/pets/PetHouseDescription.h"

#include "engine/base/Random.h"
#include "game/avatars/pets/PetHouseBuildingComponent.h"
#include "game/avatars/pets/PetItemDatabase.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/loot/LootDescription.h"
#include "game/items/loot/LootSubEntryValueDescription.h"
#include "game/items/loot/Lootable.h"

void PetHouseDescription::DeclareFields(XmlFields& fields) {
    FunctionalBuildingDescription::DeclareFields(fields);
    fields.Attribute("actorId", actorId).Compared();
    fields.Attribute("bondLevelRequired", bondLevelRequired, 1).Compared();
    fields.Attribute("deactivePet", deactivePet).Compared();
    fields.Seconds("bondCooldownDuration", bondCooldownDuration).Compared();
    fields.ChildTexts("animationTriggersId", animationTriggerIds).Compared("animationTriggerIds");
    Lootable::DeclareField(fields, levelUpBondLootable, "levelUpBondLoot");
    if (fields.IsReading()) {
        // The cache was built from the previous ids, so a new read has to drop it.
        triggers.reset();
    }
}

Ptr<Item::ItemComponent> PetHouseDescription::CreateComponent() {
    return Make<PetHouseBuildingComponent>(this);
}

// Replaces the whole bonus list with a single one. Minimum and maximum are equal, so the amount is
// fixed: a house of level 2 gives 3.
void PetHouseDescription::ResetDefaultHelpBonuses() {
    const auto bonus = Make<LootSubEntryBondExpDescription>();
    bonus->min = level + 1;
    bonus->max = level + 1;
    helpBonuses = {Make<FunctionalBuildingHelpBonusDescription>()};
    helpBonuses.front()->reward = bonus;
    socialHelpCount = 1;
}

PetHouseDescription* PetHouseDescription::GetNextPetHouseDescription() const {
    return As<PetHouseDescription>(GetNextLevelDescription());
}

std::vector<Ptr<PetPartItemDescription>> PetHouseDescription::GetPetPartItemDescriptions(ItemCategory category) const {
    // A copy, so the filtering below leaves the database's own list as it is.
    std::vector<Ptr<PetPartItemDescription>> parts = PetItemDatabase::Instance().GetPetPartItemDescriptions(actorId);
    std::erase_if(parts, [&](const PetPartItemDescription* part) { return part->category != category; });
    return parts;
}

PetPartItemDescription* PetHouseDescription::GetRandomPetPartItemDescription(ItemCategory category) const {
    const std::vector<Ptr<PetPartItemDescription>> parts = GetPetPartItemDescriptions(category);
    if (parts.empty()) {
        return nullptr;
    }
    // The size serves as an exclusive upper bound; an empty list has to return earlier, as it has
    // no index to draw.
    return parts[Random::Range(0, static_cast<int>(parts.size()))];
}

// Null when there are no triggers. Otherwise the pointer leads into the cache and must not be kept
// across another read of the fields.
const TriggerDescriptions* PetHouseDescription::Triggers() const {
    if (!triggers) {
        TriggerDescriptions all;
        for (const int id : animationTriggerIds) {
            if (const auto* list = DescriptionDatabase::FindDescription<AnimationTriggersDescription>(id)) {
                all.insert(all.end(), list->triggers.begin(), list->triggers.end());
            }
        }
        // Stored even when empty, so a house without triggers is looked up only once.
        triggers = std::move(all);
    }
    return triggers->empty() ? nullptr : &*triggers;
}

TriggerDescriptions PetHouseDescription::GetMatchingTriggers(const TriggerRequest& request) const {
    const TriggerDescriptions* all = Triggers();
    return all ? TriggerDescription::GetMatchingTriggers(*all, request) : TriggerDescriptions();
}
