#pragma once

#include <string>
#include <vector>

#include "game/gamedata/descriptions/Description.h"

class NpcOrderTextDescription;
class NpcOrderTextsDescription;
class TimeGroupDescription;

namespace Requirements {
class RequirementContext;
class RequirementGroup;
}  // namespace Requirements

/// <npc>: a character of the neighbourhood. Among players it goes by its id, written in digits.
class NpcDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    std::string UserId() const { return std::to_string(id); }
    bool AreRequirementsSatisfied(const Requirements::RequirementContext* context = nullptr) const;

    /// Each is null when there is no such text.
    NpcOrderTextDescription* PickRandomGenericJobTextDescription() const;
    NpcOrderTextDescription* PickRandomBonusJobTextDescription() const;
    NpcOrderTextDescription* GetNpcJobTextDescription(int npcJobTextId) const;

    /// Names for Texture::Load.
    std::string iconTexture;
    std::string portraitTexture;
    Ptr<NpcOrderTextsDescription> genericJobTexts;
    Ptr<NpcOrderTextsDescription> bonusJobTexts;
    /// Both limit when it is listed in the friend bar.
    Ptr<Requirements::RequirementGroup> requirements;
    Ptr<TimeGroupDescription> times;
    int actorId = 0;
    bool canBeVisited = false;
    bool inFriendBar = false;
};
