/*
 * Reads the game guide's data and answers questions about it: what a suggestion says, which
 * category it has, and which tip to draw. The XML holds one mixed list of suggestions, which is
 * split on reading into ordinary ones and random tips. The tips' weights go into a list of their
 * own, and the draw relies on both lists having the same order.
 */
#include "game/quests/guidance/GameGuide.h"

#include "engine/base/Text.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/utils/RandomUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementGroup.h"

namespace {

constexpr float kWinningTipWeight = 100;

// Both category tests go through this, so " Actionable " counts as "actionable". A category that
// matches neither constant makes both tests false.
std::string NormalisedCategory(std::string_view category) {
    return ToLower(Trim(category));
}

}  // namespace

void SuggestionDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("iconPrefab", iconPrefab);
    fields.Attribute("entryPrefab", entryPrefab);
    fields.Attribute("text", text);
    fields.Attribute("category", category, TEXT_CATEGORY);
    fields.Attribute("priority", priority, LOW_PRIORITY);
}

std::string SuggestionDescription::GetText() const {
    return Utils::LocalizationUtils::Get(text);
}

bool SuggestionDescription::IsTextCategory() const {
    return NormalisedCategory(category) == TEXT_CATEGORY;
}

bool SuggestionDescription::IsActionableCategory() const {
    return NormalisedCategory(category) == ACTIONABLE_CATEGORY;
}

void RandomTipSuggestionDescription::DeclareFields(XmlFields& fields) {
    SuggestionDescription::DeclareFields(fields);
    fields.Attribute("weight", weight);
}

void GameGuideDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("suggestionsToShowLimit", suggestionsToShowLimit, DEFAULT_SUGGESTIONS_TO_SHOW_LIMIT);
    fields.Attribute("tutorialScriptId", tutorialScriptId);
    fields.Attribute("actorId", actorId);
    fields.Child("requirements", requirements);

    // The two lists are joined so that the XML sees a single one, with the tips last. A pass that
    // does not read stops after that and leaves the members as they were.
    std::vector<Ptr<SuggestionDescription>> all = suggestionDescriptions;
    all.insert(all.end(), randomTipDescriptions.begin(), randomTipDescriptions.end());
    fields.Kinds<SuggestionXmlToTypeMappings>("suggestions", all);
    if (!fields.IsReading()) {
        return;
    }
    // All three lists are emptied before the split, so reading again does not add to the earlier
    // content.
    suggestionDescriptions.clear();
    randomTipDescriptions.clear();
    randomTipWeights.clear();
    for (const Ptr<SuggestionDescription>& suggestion : all) {
        if (const Ptr<RandomTipSuggestionDescription> tip = As<RandomTipSuggestionDescription>(suggestion)) {
            randomTipDescriptions.push_back(tip);
            // Each weight is added together with its tip. Tips of weight 10, 0 and 30 give the
            // weights {10, 0, 30}, and index 2 means the third tip in both lists.
            randomTipWeights.push_back(tip->weight);
        } else {
            suggestionDescriptions.push_back(suggestion);
        }
    }
}

GameGuideDescription* GameGuideDescription::Find() {
    return DescriptionDatabase::FindDescription<GameGuideDescription>();
}

RandomTipSuggestionDescription* GameGuideDescription::SelectRandomTip() const {
    // An empty list has no valid index, so it must be caught before the draw.
    if (randomTipDescriptions.empty()) {
        return nullptr;
    }
    // The draw returns an index into the weights, which is used directly on the tips. Sorting or
    // filtering one list alone would pair tips with the wrong weights.
    return randomTipDescriptions[Utils::RandomUtils::PickRandomWeightEntry(randomTipWeights, kWinningTipWeight)];
}

bool GameGuideDescription::AreRequirementsSatisfied() const {
    return Requirements::IsSatisfiedNullChecked(requirements);
}

Ptr<SuggestionDescription> CreateSuggestionDescriptionFromXmlName(std::string_view xmlName) {
    return SuggestionXmlToTypeMappings::CreateDescriptionInstanceFromXmlName(xmlName);
}
