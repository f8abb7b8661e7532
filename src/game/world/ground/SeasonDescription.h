#pragma once

#include <string>
#include <vector>

#include "game/foundation/utils/RandomUtils.h"
#include "game/gamedata/time/TimeGroupDescription.h"

class DefaultCustomizationGroupDescription;

namespace Requirements {
class RequirementGroup;
}

/// A character or car that a season sends through the world.
class SeasonActorDescription : public Description, public Utils::Weightable {
public:
    void DeclareFields(XmlFields& fields) override;
    int GetWeight() const override { return weight; }

    int actorId = 0;
    int weight = 1;
};

/// <season>: how the world looks for a time, and who walks through it.
class SeasonDescription : public Description, public ITimeGroupInterface {
public:
    using Actors = std::vector<Ptr<SeasonActorDescription>>;

    void DeclareFields(XmlFields& fields) override;
    std::vector<Ptr<TimeGroupDescription>> GetTimeGroupDescriptions() const override;

    std::string worldPrefab;
    /// Shows an expansion that is not bought yet.
    std::string expansionPrefab;
    /// A season without times is in force only as the default one.
    Ptr<TimeGroupDescription> times;
    Ptr<Requirements::RequirementGroup> requirements;
    std::vector<Ptr<DefaultCustomizationGroupDescription>> defaultCustomizations;
    Actors pedestrianActors;
    Actors carActors;
    Actors buyerActors;
};
