/*
 * Reads the club event's descriptions from XML, looks up levels, prizes and ingredient points in
 * them, and creates the items and components that they describe. Each DeclareFields calls its base
 * first and then binds its own attributes and children. The lookups run through short lists and
 * return null when nothing matches, so callers must check. The pointers they return belong to the
 * descriptions and live no longer than those.
 */
#include "game/guilds/events/GuildEventDescriptions.h"

#include <algorithm>

#include "engine/templates/Template.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/guilds/events/GuildEventItem.h"
#include "game/guilds/events/GuildEventPendingPrize.h"
#include "game/guilds/events/GuildEventPrizeLootDescription.h"
#include "game/items/loot/Lootable.h"
#include "game/items/references/InitialItemsDescription.h"
#include "game/production/ingredients/IngredientItem.h"
#include "game/ui/menus/MenuUtils.h"

namespace {

// Null for an empty prefab name or a missing parent, so an event without an icon needs no check
// before the call.
SceneObject* CreatePrefab(const std::string& prefab, SceneObject* parent) {
    return prefab.empty() || !parent ? nullptr : MenuUtils::CreateFromTemplate(Template(prefab), parent);
}

}  // namespace

void GuildEventSubLevelDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("points", points);
    fields.Attribute("mysteryBoxId", mysteryBoxId);
}

void GuildEventLevelDescription::DeclareFields(XmlFields& fields) {
    EventLevelDescription::DeclareFields(fields);
    fields.Children("subLevel", subLevels);
}

// Searches by id and not by position, so the order in the XML is free. The first match wins if an
// id occurs twice.
GuildEventSubLevelDescription* GuildEventLevelDescription::GetSubLevelDescription(int subLevelId) const {
    const auto found = std::ranges::find(subLevels, subLevelId, &GuildEventSubLevelDescription::id);
    return found == subLevels.end() ? nullptr : found->Get();
}

// The last sub-level is the one with the highest id, wherever it stands: ids 3, 1, 2 give 3. An
// empty list gives null.
GuildEventSubLevelDescription* GuildEventLevelDescription::GetLastSubLevelDescription() const {
    const auto last = std::ranges::max_element(subLevels, {}, &GuildEventSubLevelDescription::id);
    return last == subLevels.end() ? nullptr : last->Get();
}

void GuildEventPrizeLootsDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("leagueId", leagueId);
    fields.Children("loot", loots);
    if (fields.IsReading()) {
        // Puts the loots in rising order of rank once they are read, so ranks 10, 1, 3 become 1,
        // 3, 10. Loots of equal rank keep their order from the XML. GetPrizeLootDescription hands
        // the list on in this order.
        std::ranges::stable_sort(loots, {}, &GuildEventPrizeLootDescription::rank);
    }
}

GuildEventPrizeLootDescription* GuildEventPrizeLootsDescription::GetPrizeLootDescription(int rank) const {
    return EventTables::PrizeOfRank(loots, rank);
}

void GuildEventDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Attribute("iconPrefab", iconPrefab);
    fields.Child("times", times);
    fields.Child("items", items);
    Lootable::DeclareField(fields, startLoot, "startLoot");
    Lootable::DeclareField(fields, endLoot, "endLoot");
    fields.Children("levels", "level", levels);
    fields.Attribute("guildGroupEntryPointsThreshold", guildGroupEntryPointsThreshold);
    fields.Seconds("prizeExpireDuration", prizeExpireDuration);
    fields.Seconds("comingSoonDisplayDuration", comingSoonDisplayDuration, DEFAULT_COMING_SOON_DISPLAY_SECONDS);
    fields.Attribute("leaguePrizeLootsId", leaguePrizeLootsId);
    fields.Children("prizeLootsList", "prizeLoots", prizeLootsList);
    // Checked on reading alone, when the child has had its chance to be filled.
    if (fields.IsReading()) {
        fields.Require(items != nullptr, "a club event lists its own items in <items>");
    }
}

Ptr<Item::BaseItem> GuildEventDescription::CreateItem() {
    return CreateGuildEventItem();
}

// Makes a new item on each call, tied to this description; CreateItem comes here too, so both ways
// give the same kind of item.
Ptr<GuildEventItem> GuildEventDescription::CreateGuildEventItem() {
    return Make<GuildEventItem>(this);
}

SceneObject* GuildEventDescription::CreateIcon(SceneObject* parent) {
    return CreatePrefab(iconPrefab, parent);
}

// Puts the event's icon inside a container and returns the container. Without a container no icon
// is made; without an icon the empty container is still returned.
SceneObject* GuildEventDescription::CreateMasteryIcon(SceneObject* parent) {
    SceneObject* container = CreatePrefab(MASTERY_ICON_CONTAINER, parent);
    if (container) {
        CreateIcon(container);
    }
    return container;
}

// A list of one entry, which is null if the event has no times.
std::vector<Ptr<TimeGroupDescription>> GuildEventDescription::GetTimeGroupDescriptions() const {
    return {times};
}

// Searches by the level's own number, while IsMaxLevel goes by the count of levels.
GuildEventLevelDescription* GuildEventDescription::GetLevelDescription(int level) const {
    const auto found = std::ranges::find(levels, level, &GuildEventLevelDescription::level);
    return found == levels.end() ? nullptr : found->Get();
}

// Takes levels to be numbered from 1 without gaps. With five levels, 4 gives false, and 5 or more
// gives true; with no levels, 0 is already the highest.
bool GuildEventDescription::IsMaxLevel(int level) const {
    return level >= static_cast<int>(levels.size());
}

// Finds the league's list first and then the rank within it. A league without a list gives null,
// with no fallback to another league's prizes.
GuildEventPrizeLootDescription* GuildEventDescription::GetPrizeLootDescription(int leagueId, int rank) const {
    const auto found = std::ranges::find(prizeLootsList, leagueId, &GuildEventPrizeLootsDescription::leagueId);
    return found == prizeLootsList.end() ? nullptr : (*found)->GetPrizeLootDescription(rank);
}

void IngredientGuildEventEntryMasteryDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("masteryLevel", masteryLevel);
    fields.Attribute("bonusPoints", bonusPoints);
}

void IngredientGuildEventEntryDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("guildEventId", guildEventId);
    fields.Attribute("normalPoints", normalPoints);
    fields.Attribute("expressPoints", expressPoints);
    fields.Attribute("level", level);
    fields.Children("mastery", masteries);
}

// Matches the mastery level exactly.
IngredientGuildEventEntryMasteryDescription* IngredientGuildEventEntryDescription::FindMastery(int masteryLevel) const {
    const auto found =
        std::ranges::find(masteries, masteryLevel, &IngredientGuildEventEntryMasteryDescription::masteryLevel);
    return found == masteries.end() ? nullptr : found->Get();
}

// A level without an entry of its own earns no bonus, even if a lower one has one: with entries
// for levels 1 and 3, level 2 gives 0.
int IngredientGuildEventEntryDescription::GetBonusPoints(int masteryLevel) const {
    const IngredientGuildEventEntryMasteryDescription* mastery = FindMastery(masteryLevel);
    return mastery ? mastery->bonusPoints : 0;
}

void IngredientGuildEventDescription::DeclareFields(XmlFields& fields) {
    ItemComponentDescription::DeclareFields(fields);
    fields.Children("entry", entries);
}

Ptr<Item::ItemComponent> IngredientGuildEventDescription::CreateComponent() {
    return Make<IngredientGuildEventComponent>(this);
}

// One ingredient can have entries for several events; the first with this event's id counts. Null
// means that the ingredient has none for that event.
IngredientGuildEventEntryDescription* IngredientGuildEventDescription::FindGuildEventEntry(int guildEventId) const {
    const auto found = std::ranges::find(entries, guildEventId, &IngredientGuildEventEntryDescription::guildEventId);
    return found == entries.end() ? nullptr : found->Get();
}

// The cast is unchecked. It holds because CreateComponent passes an
// IngredientGuildEventDescription, so a component must not be made with another kind of
// description.
IngredientGuildEventDescription* IngredientGuildEventComponent::ingredientGuildEventDescription() const {
    return static_cast<IngredientGuildEventDescription*>(description.Get());
}

Item::IngredientItem* IngredientGuildEventComponent::ingredientItem() const {
    return As<Item::IngredientItem>(GetItem());
}

// Leads to the typed method below, so that a pending prize is made in one place whether or not the
// caller knows its type.
Ptr<Item::BaseItem> GuildEventPendingPrizeItemDescription::CreateItem() {
    return CreateGuildEventPrizeItem();
}

Ptr<GuildEventPendingPrizeItem> GuildEventPendingPrizeItemDescription::CreateGuildEventPrizeItem() {
    return Make<GuildEventPendingPrizeItem>(this);
}
