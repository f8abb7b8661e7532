#pragma once

#include <string>
#include <vector>

#include "game/items/ItemDescription.h"
#include "game/social/RelationshipLevel.h"

class Loots;
class Lootable;
class SceneObject;

/// One step of a relationship, from strangers to friends for ever. Its name is the text id of its display name.
class RelationshipStatusDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    /// Null without loot.
    Ptr<Loots> CreateLoots() const;
    /// Null when the status has no icon.
    SceneObject* CreateIcon(SceneObject* parent) const;

    Ptr<Lootable> loot;
    int level = 0;
    /// What a relationship of this status must hold to move on.
    int socialExp = 0;
    /// A social product made with this friend's help is done so much sooner.
    float durationBenefits = 0;
    std::string iconPrefab;
    /// Played by both figures in the level-up menu.
    std::string animation;
};

/// <relationship> in the game data: the table of statuses, and how many players may be bookmarked.
class RelationshipItemDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;

    /// The first of that level; null when there is none.
    RelationshipStatusDescription* GetRelationshipStatusDescription(int level) const;
    /// The one of the highest level below this one, else the first; null without statuses.
    RelationshipStatusDescription* GetStatusAtOrBelow(int level) const;

    /// Characters do not count.
    int relationshipLimit = 0;
    std::vector<Ptr<RelationshipStatusDescription>> relationshipStatuses;
};
