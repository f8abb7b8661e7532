/*
 * Reads boosts and their targets from game data and finds them again by type or id. DeclareFields
 * turns the XML into fields, checks the cooldown and loads the animation triggers; CreateItem then
 * makes the player's item from the result. Lookups go through a per-run cache that fills on the
 * first Find and, once ResetCache has emptied it, again on the next. Compatibility with a building
 * is decided by the first target record.
 */
#include "game/promotions/boosts/BoostDescription.h"

#include <charconv>
#include <map>

#include "engine/base/PerRun.h"
#include "game/actors/actions/ActorActionPlayAnimationTrigger.h"
#include "game/actors/animation/TriggerDescription.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/loot/Lootable.h"
#include "game/promotions/boosts/BoostItem.h"
#include "game/world/buildings/BuildingItemDescription.h"

namespace {

constexpr std::string_view kAnimations = "animations";

/// A trigger that the data leave out, or leave unset, plays nothing.
void ReadTrigger(const XmlElement& animations, std::string_view name, Ptr<TriggerDescription>& trigger) {
    const XmlElement element = animations.Child(name);
    // A missing element yields a fresh trigger, so trigger is set before the test below reads
    // through it.
    trigger = element ? ActorActionPlayAnimationTriggerDescription::ParseTrigger(element) : Make<TriggerDescription>();
    if (trigger->trigger == GameActorAnimationTrigger::Invalid) {
        trigger->trigger = GameActorAnimationTrigger::None;
    }
}

// Accepts a text only if all of it is one integer that fits an int. "90" gives 90, while "90s" and
// "1.5" stop before the end, and an empty text or one with a leading space fails. A minus sign is
// accepted, so "-5" gives -5.
std::optional<int> ParseWholeSeconds(const std::string& text) {
    int seconds = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seconds);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return seconds;
}

/// The boosts of the game data by type and by id. They are made in document order from the game data in use, rather
/// than as each boost is read, since a description is read on the description thread too and may belong to an
/// experiment's variant that is not in play.
struct BoostCaches {
    bool filled = false;
    std::map<BoostType, Ptr<BoostDescription>> descriptionByType;
    std::map<int, Ptr<BoostDescription>> descriptionById;
};

BoostCaches& FilledCaches() {
    BoostCaches& caches = PerRun<BoostCaches>();
    if (!caches.filled) {
        for (const Ptr<BoostDescription>& description : DescriptionDatabase::FindDescriptions<BoostDescription>()) {
            // try_emplace keeps the first entry for a key, so document order decides between
            // duplicates. If two boosts share a type but have different ids, the type finds the
            // earlier one and each id still finds its own.
            caches.descriptionByType.try_emplace(description->type, description);
            caches.descriptionById.try_emplace(description->id, description);
        }
        caches.filled = true;
    }
    return caches;
}

}  // namespace

void BoostTargetDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Attribute("category", category, ItemCategory::None);
    fields.Attribute("subcategory", subcategory, ItemSubcategory::None);
    Lootable::DeclareField(fields, lootable);
}

// The category must match exactly, while a subcategory of Any accepts each building in that
// category. The default for a missing subcategory is None, which is compared like any other value
// and is not a wildcard.
bool BoostTargetDescription::IsCompatible(const BuildingItemDescription& building) const {
    return building.category == category &&
           (subcategory == ItemSubcategory::Any || building.subcategory == subcategory);
}

// Null means that no boost in the game data has this type; BoostAgentBehaviour then carries none.
BoostDescription* BoostDescription::Find(BoostType type) {
    BoostCaches& caches = FilledCaches();
    const auto found = caches.descriptionByType.find(type);
    return found == caches.descriptionByType.end() ? nullptr : found->second.Get();
}

BoostDescription* BoostDescription::Find(int id) {
    BoostCaches& caches = FilledCaches();
    const auto found = caches.descriptionById.find(id);
    return found == caches.descriptionById.end() ? nullptr : found->second.Get();
}

// Clearing filled along with the maps is what makes the next Find collect the descriptions again.
// With the flag left set, each lookup would miss.
void BoostDescription::ResetCache() {
    BoostCaches& caches = PerRun<BoostCaches>();
    caches.descriptionByType.clear();
    caches.descriptionById.clear();
    caches.filled = false;
}

void BoostDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Attribute("type", type, BoostType::NONE);
    // The cooldown passes through a text so that its format can be checked. Starting from the
    // present number means that a pass that isn't reading has the current value to work with, and
    // such a pass leaves before the parsing below.
    std::string cooldownText = std::to_string(cooldownSeconds);
    fields.Attribute("cooldown", cooldownText, "0");
    fields.Attribute("icon", icon);
    fields.Attribute("randomTargets", randomTargets);
    fields.Children("target", targets);
    fields.Within("l10n", [&](XmlFields& texts) { texts.Attribute("noTargets", noValidTargets); });
    if (!fields.IsReading()) {
        return;
    }
    const std::optional<int> seconds = ParseWholeSeconds(cooldownText);
    fields.Require(seconds.has_value(), "the cooldown is not a whole number of seconds");
    cooldownSeconds = *seconds;
    cooldown = TimeSpan::FromSeconds(cooldownSeconds);
    fields.Require(static_cast<bool>(fields.Element().Child("l10n")), "a boost needs its <l10n> texts");
    // Without an <animations> element the six triggers are left as they were. With one, each
    // missing child becomes a trigger of None, so a partial list is fine.
    if (const XmlElement animations = fields.Element().Child(kAnimations)) {
        ReadTrigger(animations, "ready", animationReady);
        ReadTrigger(animations, "idle", animationIdle);
        ReadTrigger(animations, "preTeleport", animationPreTeleport);
        ReadTrigger(animations, "postTeleport", animationPostTeleport);
        ReadTrigger(animations, "preAction", animationPreAction);
        ReadTrigger(animations, "postAction", animationPostAction);
    }
}

// A new item starts on cooldown: with 600 seconds it is ready ten minutes after it is made. The
// agent hands this time to its Boost.
Ptr<Item::BaseItem> BoostDescription::CreateItem() {
    const auto item = Make<BoostItem>(this);
    item->readyAt = NowUtc() + cooldown;
    return item;
}

// Several <target> elements can be read, but just the first is used here and in IsCompatible.
BoostTargetDescription* BoostDescription::GetTargetDescription() const {
    return targets.empty() ? nullptr : targets.front().Get();
}

// A boost without targets fits no building, so an agent carrying it gathers none.
bool BoostDescription::IsCompatible(const BuildingItemDescription& building) const {
    const BoostTargetDescription* target = GetTargetDescription();
    return target && target->IsCompatible(building);
}
