/*
 * Reads a pack's text, icon, loot and requirements from the game data, and creates its loot at the
 * moment of consumption.
 */
#include "game/items/kinds/ResourcePackDescription.h"

#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/loot/Lootable.h"
#include "game/items/rewards/Loots.h"

void ResourcePackDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Attribute("description", descriptionText);
    fields.ChildText("iconPrefab", iconPrefab);
    Lootable::DeclareField(fields, lootable);
    fields.Child("requirements", requirements);
}

SceneObject* ResourcePackDescription::CreateIcon(SceneObject* parent) {
    return Utils::SceneObjectUtils::InstantiateSceneObject(iconPrefab, parent);
}

bool ResourcePackDescription::TryConsume(LocalPlayer& player, int /*count*/, AnalyticsEvent* eventSource) {
    // A pack without a lootable, or whose lootable yields nothing, still counts as consumed.
    if (const Ptr<Loots> loots = lootable ? lootable->CreateLoots() : nullptr) {
        loots->AddToPlayer(player, eventSource);
    }
    return true;
}

// TryConsume does not ask this, so a caller that wants the requirements kept must check them
// beforehand.
bool ResourcePackDescription::AreRequirementsSatisfied(const Requirements::RequirementContext* context) const {
    return Requirements::IsSatisfiedNullChecked(requirements, context);
}
