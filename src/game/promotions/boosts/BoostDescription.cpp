#include "game/promotions/boosts/BoostDescription.h"

#include <charconv>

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
    trigger = element ? ActorActionPlayAnimationTriggerDescription::ParseTrigger(element) : Make<TriggerDescription>();
    if (trigger->trigger == GameActorAnimationTrigger::Invalid) {
        trigger->trigger = GameActorAnimationTrigger::None;
    }
}

std::optional<int> ParseWholeSeconds(const std::string& text) {
    int seconds = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seconds);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return seconds;
}

}  // namespace

void BoostTargetDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Attribute("category", category, ItemCategory::None);
    fields.Attribute("subcategory", subcategory, ItemSubcategory::None);
    Lootable::DeclareField(fields, lootable);
}

bool BoostTargetDescription::IsCompatible(const BuildingItemDescription& building) const {
    return building.category == category &&
           (subcategory == ItemSubcategory::Any || building.subcategory == subcategory);
}

BoostDescription* BoostDescription::Find(BoostType type) {
    return BoostDatabase::Instance().Find(type);
}

BoostDescription* BoostDescription::Find(int id) {
    return BoostDatabase::Instance().Find(id);
}

void BoostDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Attribute("type", type, BoostType::NONE);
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
    if (const XmlElement animations = fields.Element().Child(kAnimations)) {
        ReadTrigger(animations, "ready", animationReady);
        ReadTrigger(animations, "idle", animationIdle);
        ReadTrigger(animations, "preTeleport", animationPreTeleport);
        ReadTrigger(animations, "postTeleport", animationPostTeleport);
        ReadTrigger(animations, "preAction", animationPreAction);
        ReadTrigger(animations, "postAction", animationPostAction);
    }
}

Ptr<Item::BaseItem> BoostDescription::CreateItem() {
    const auto item = Make<BoostItem>(this);
    item->readyAt = NowUtc() + cooldown;
    return item;
}

BoostTargetDescription* BoostDescription::GetTargetDescription() const {
    return targets.empty() ? nullptr : targets.front().Get();
}

bool BoostDescription::IsCompatible(const BuildingItemDescription& building) const {
    const BoostTargetDescription* target = GetTargetDescription();
    return target && target->IsCompatible(building);
}

BoostDatabase::BoostDatabase() : descriptions(DescriptionDatabase::FindDescriptions<BoostDescription>()) {}

BoostDescription* BoostDatabase::Find(BoostType type) const {
    for (const Ptr<BoostDescription>& description : descriptions) {
        if (description->type == type) {
            return description;
        }
    }
    return nullptr;
}

BoostDescription* BoostDatabase::Find(int id) const {
    for (const Ptr<BoostDescription>& description : descriptions) {
        if (description->id == id) {
            return description;
        }
    }
    return nullptr;
}
