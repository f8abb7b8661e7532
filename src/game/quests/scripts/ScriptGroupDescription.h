#pragma once

#include <vector>

#include "game/items/ItemDescription.h"
#include "game/quests/scripts/ScriptDescription.h"

class Lootable;
class LootReward;
class ScriptGroupItem;
class TimeGroupDescription;

/// <scripts>: steps that are played in order, such as a chapter of the tutorial.
class ScriptGroupDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;

    Ptr<Item::BaseItem> CreateItem() override;
    Ptr<ScriptGroupItem> CreateScriptGroupItem();

    /// Its requirements hold, and it is inside one of its times.
    bool IsAvailable(DateTime now) const;

    /// A step of an unknown name is a null, at which the group ends.
    std::vector<Ptr<ScriptDescription>> scripts;
    Ptr<Lootable> lootable;
    /// The player keeps the run for good, as proof that he has seen it.
    bool persist = false;
    /// Offered whenever the player's experience changes, until it can start.
    bool triggerWithExp = false;
    Ptr<Requirements::RequirementGroup> requirements;
    Ptr<TimeGroupDescription> times;

private:
    void ReadSteps(const XmlElement& steps);
};

/// Such a reward plays, and has nothing to show in a list of rewards.
bool IsScriptGroupReward(const LootReward* reward);
