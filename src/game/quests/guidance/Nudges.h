#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "game/gamedata/descriptions/Description.h"

class Nudge;
class ScriptGroupDescription;

namespace Requirements {
class RequirementGroup;
}

/// <nudgeScript>: a few steps that show the player the way, played inside a game action and never saved. A quest task
/// names one by its id.
class NudgeScriptDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    /// Null without a child "scripts", which plays as a script of no steps.
    Ptr<ScriptGroupDescription> scripts;
};

/// A suggestion that the HUD offers with yes and no. Its name is the id of its sentence, and what the analytics call
/// it.
class NudgeDescription : public NudgeScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override;

    virtual Ptr<Nudge> CreateNudge();
    bool AreAppearRequirementsSatisfied() const;

    /// A nudge without it is never offered.
    int maxOccurrences = 0;
    /// From the end of one offer of it to the next.
    float cooldown = 0;
    /// The lowest wins.
    int priority = 0;
    /// None always holds.
    Ptr<Requirements::RequirementGroup> appearRequirements;
};

/// <nudges>: the nudges in the order of the game data, and the waits between offers.
class NudgesDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    /// From the first showing of the HUD to the first offer.
    float firstDelay = 0;
    /// After an offer, and after a search that found nothing.
    float cooldown = 0;
    std::vector<Ptr<NudgeDescription>> nudges;
};

/// A nudge at play: how often it has been offered in this run of the game, and when last.
class Nudge : public Managed {
public:
    explicit Nudge(NudgeDescription* description) : description(description) {}

    /// Offered fewer times than its limit, its requirements hold, and its own cool-down is over.
    bool CanShow(DateTime now) const;
    /// The sentence for the HUD, with its placeholders filled. None while there is nothing to name.
    virtual std::optional<std::string> GetLocalizedText();

    const Ptr<NudgeDescription> description;
    int occurrenceCount = 0;
    DateTime lastShown = DateTime::Min();
};

/// Names the dish that waits in the first kitchen with one ready, as "product".
class CollectProductNudge : public Nudge {
public:
    using Nudge::Nudge;
    std::optional<std::string> GetLocalizedText() override;
};

/// Names the avatar's first thought that is ready, as "thought".
class CollectThoughtNudge : public Nudge {
public:
    using Nudge::Nudge;
    std::optional<std::string> GetLocalizedText() override;
};

/// Names the first new workstation in the shop that the player can afford, as "workstation".
class NewWorkstationNudge : public Nudge {
public:
    using Nudge::Nudge;
    std::optional<std::string> GetLocalizedText() override;
};

/// The description of a nudge whose sentence names something of the player's.
template <class Kind>
class NudgeDescriptionOf : public NudgeDescription {
public:
    Ptr<Nudge> CreateNudge() override { return Make<Kind>(this); }
};

using CollectProductNudgeDescription = NudgeDescriptionOf<CollectProductNudge>;
using CollectThoughtNudgeDescription = NudgeDescriptionOf<CollectThoughtNudge>;
using NewWorkstationNudgeDescription = NudgeDescriptionOf<NewWorkstationNudge>;

template <class T, class Tag>
class DescriptionXmlToTypeMappings;
using NudgeXmlToTypeMappings = DescriptionXmlToTypeMappings<NudgeDescription, NudgeDescription>;
