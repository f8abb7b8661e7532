#pragma once

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "game/actors/player/PlayerAvatarDescription.h"
#include "game/items/ItemCategory.h"
#include "game/items/ItemDescription.h"

class BuildingItemDescription;
class Lootable;
class TriggerDescription;

/// <target> of a boost: which buildings it may act on and, for a loot boost, what it finds there.
class BoostTargetDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;

    /// By category, exactly; by subcategory too, unless that is Any.
    bool IsCompatible(const BuildingItemDescription& building) const;

    ItemCategory category = ItemCategory::None;
    Ptr<Lootable> lootable;
    ItemSubcategory subcategory = ItemSubcategory::None;
};

/// <boost>: a perk that an avatar carries, which acts on one building once its cooldown has run out.
class BoostDescription : public ItemDescription {
public:
    /// Null when the game data hold no boost of that type or id. Of two that share one, the first counts. The
    /// look-ups are made at the first call after the game data were read, and kept until ResetCache.
    static BoostDescription* Find(BoostType type);
    static BoostDescription* Find(int id);
    /// Empties both look-ups, so that the next call makes them again from the game data then read.
    static void ResetCache();

    void DeclareFields(XmlFields& fields) override;
    /// A boost that the player has never had starts with a full cooldown.
    Ptr<Item::BaseItem> CreateItem() override;

    /// Agents and the boost mode use only the first.
    BoostTargetDescription* GetTargetDescription() const;
    bool IsCompatible(const BuildingItemDescription& building) const;

    // Each is null when the description has no animations; a trigger left out plays nothing.
    Ptr<TriggerDescription> animationReady;
    Ptr<TriggerDescription> animationIdle;
    Ptr<TriggerDescription> animationPreTeleport;
    Ptr<TriggerDescription> animationPostTeleport;
    Ptr<TriggerDescription> animationPreAction;
    Ptr<TriggerDescription> animationPostAction;

    TimeSpan cooldown;
    std::string icon;
    /// The text id of what an agent says when there is nothing to aim at.
    std::string noValidTargets;
    std::vector<Ptr<BoostTargetDescription>> targets;
    BoostType type = BoostType::NONE;
    /// From 1, the targets are drawn at random among the compatible buildings, this many at a time. At 0 they are the
    /// compatible buildings that are cooking.
    int randomTargets = 0;

private:
    int cooldownSeconds = 0;
};
