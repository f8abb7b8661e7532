#pragma once

#include <string>
#include <vector>

#include "game/gamedata/descriptions/Description.h"

class ToolTipLink;

namespace Requirements {
class RequirementGroup;
}

/// One line of the game guide: something the player could do next. It knows when it applies, and an actionable one
/// where a tap leads. A kind lives with the feature it speaks of, and joins SuggestionXmlToTypeMappings there.
class SuggestionDescription : public Description {
public:
    static constexpr const char* TEXT_CATEGORY = "text";
    static constexpr const char* ACTIONABLE_CATEGORY = "actionable";
    static constexpr int LOW_PRIORITY = 20;

    void DeclareFields(XmlFields& fields) override;

    /// Whether it applies to the player now.
    virtual bool IsAvailable() const { return true; }
    /// Null for one that leads nowhere.
    virtual Ptr<ToolTipLink> CreateToolTipLink() const { return nullptr; }
    virtual std::string GetText() const;

    /// "category" is compared without blanks around it, and in any letter case.
    bool IsTextCategory() const;
    bool IsActionableCategory() const;

    std::string iconPrefab;
    std::string entryPrefab;
    std::string text;
    std::string category = TEXT_CATEGORY;
    /// The lowest comes first.
    int priority = LOW_PRIORITY;
};

/// <randomTipSuggestion>: a hint that is drawn by weight, and shown at the top of the guide.
class RandomTipSuggestionDescription : public SuggestionDescription {
public:
    void DeclareFields(XmlFields& fields) override;

    float weight = 0;
};

/// <gameguide>: what the guide may suggest, and the neighbour who suggests it.
class GameGuideDescription : public Description {
public:
    static constexpr int DEFAULT_SUGGESTIONS_TO_SHOW_LIMIT = 20;
    static constexpr const char* ANALYTICS_UI_TYPE = "Game Guide";
    static constexpr const char* ANALYTICS_UI_NAME = "Game Guide";

    void DeclareFields(XmlFields& fields) override;

    /// The only one of the game data, or null.
    static GameGuideDescription* Find();

    /// Null when there are none. A tip of weight 100 wins over all others.
    RandomTipSuggestionDescription* SelectRandomTip() const;
    bool AreRequirementsSatisfied() const;

    int suggestionsToShowLimit = DEFAULT_SUGGESTIONS_TO_SHOW_LIMIT;
    /// A persisted group that the guide's button plays first, once.
    int tutorialScriptId = 0;
    /// Who is shown in the guide's portrait.
    int actorId = 0;
    Ptr<Requirements::RequirementGroup> requirements;
    /// All but the tips, in the order of the game data until the menu sorts them.
    std::vector<Ptr<SuggestionDescription>> suggestionDescriptions;
    std::vector<Ptr<RandomTipSuggestionDescription>> randomTipDescriptions;
    std::vector<float> randomTipWeights;
};

template <class T, class Tag>
class DescriptionXmlToTypeMappings;
using SuggestionXmlToTypeMappings = DescriptionXmlToTypeMappings<SuggestionDescription, SuggestionDescription>;

/// A new suggestion of the class mapped to that name, unread; null for a name that is not in the table.
Ptr<SuggestionDescription> CreateSuggestionDescriptionFromXmlName(std::string_view xmlName);
