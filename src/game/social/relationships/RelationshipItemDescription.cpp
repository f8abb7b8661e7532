/*
 * Reads the table of relationship statuses from the game data and answers lookups by level. Each
 * status carries its price, loot, icon and benefit, and the item description makes the
 * RelationshipItem that uses them. The exact lookup serves new relationships and level-ups, the
 * tolerant one serves saves.
 */
#include "game/social/relationships/RelationshipItemDescription.h"

#include "engine/templates/Template.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/loot/Lootable.h"
#include "game/items/rewards/Loots.h"
#include "game/social/relationships/RelationshipItem.h"
#include "game/ui/menus/MenuUtils.h"

void RelationshipStatusDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    Lootable::DeclareField(fields, loot);
    fields.Attribute("level", level, 0);
    fields.Attribute("socialExp", socialExp, 0);
    fields.Seconds("durationBenefits", durationBenefits);
    fields.Attribute("iconPrefab", iconPrefab);
    fields.Attribute("animation", animation);
}

Ptr<Loots> RelationshipStatusDescription::CreateLoots() const {
    return loot ? loot->CreateLoots() : nullptr;
}

SceneObject* RelationshipStatusDescription::CreateIcon(SceneObject* parent) const {
    if (iconPrefab.empty()) {
        return nullptr;
    }
    return MenuUtils::CreateFromTemplate(iconPrefab, parent);
}

void RelationshipItemDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Attribute("relationshipLimit", relationshipLimit, 0);
    fields.Children("status", relationshipStatuses);
}

Ptr<Item::BaseItem> RelationshipItemDescription::CreateItem() {
    return Make<RelationshipItem>(this);
}

RelationshipStatusDescription* RelationshipItemDescription::GetRelationshipStatusDescription(int level) const {
    for (const Ptr<RelationshipStatusDescription>& status : relationshipStatuses) {
        if (status->level == level) {
            return status;
        }
    }
    // Null also marks the end of the table: Relationship::GetNextStatusDescription then stays at
    // its current status.
    return nullptr;
}

RelationshipStatusDescription* RelationshipItemDescription::GetStatusAtOrBelow(int level) const {
    if (RelationshipStatusDescription* exact = GetRelationshipStatusDescription(level)) {
        return exact;
    }
    RelationshipStatusDescription* best = nullptr;
    for (const Ptr<RelationshipStatusDescription>& status : relationshipStatuses) {
        // Walks the whole list, so the statuses need not be sorted. Of two with the same level,
        // the earlier one is kept.
        if (status->level < level && (!best || status->level > best->level)) {
            best = status;
        }
    }
    // With levels 1, 2 and 3, a request for 5 gives 3. A request for 0 finds nothing below it and
    // gives the status listed first, whatever its level.
    return best ? best : (relationshipStatuses.empty() ? nullptr : relationshipStatuses.front().Get());
}
