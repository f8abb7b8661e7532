#pragma once

#include <string>
#include <vector>

#include "game/gamedata/time/TimeGroupDescription.h"

namespace Requirements {
class RequirementGroup;
}

/// <npcProfile>: one state of the default character's world.
class NpcProfileDescription : public Description, public ITimeGroupInterface {
public:
    void DeclareFields(XmlFields& fields) override;
    std::vector<Ptr<TimeGroupDescription>> GetTimeGroupDescriptions() const override;

    /// Never without times.
    bool IsActive(DateTime now) const;

    Ptr<TimeGroupDescription> times;
    Ptr<Requirements::RequirementGroup> requirements;
    /// A whole player record.
    std::string json;
};

/// <npcProfiles>: the first is shown unless a later one is active.
class NpcProfilesDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    /// Null and empty when there is no profile.
    NpcProfileDescription* GetDefaultNpcProfile() const;
    std::string GetActiveNpcProfileJson(DateTime now) const;

    std::vector<Ptr<NpcProfileDescription>> npcProfiles;
};
