/*
 * Deals tips from a shrinking pool, which GetValidHint rids of tips that no longer apply, refills
 * when it runs out and draws from, erasing each pick.
 */
#include "game/quests/hints/HintsManager.h"

#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/quests/hints/HintDescription.h"

std::string HintsManager::GetHint() {
    const Ptr<HintDescription> hint = GetValidHint();
    return Utils::LocalizationUtils::Get(hint ? hint->Name() : "LOADING...");
}

Ptr<HintDescription> HintsManager::GetValidHint() {
    DropInvalidHints();
    if (validHints.empty()) {
        // This copies the kept list, so erasing from the pool leaves that list whole for the next
        // round. The copy also holds tips that don't apply, hence the second drop.
        validHints = HintDescriptions();
        DropInvalidHints();
    }
    const Ptr<HintDescription> hint = Utils::RandomUtils::PickRandomWeightable(validHints);
    std::erase(validHints, hint);
    return hint;
}

bool HintsManager::IsValidHintDescription(const HintDescription* hint) {
    return hint->AreRequirementsSatisfied();
}

const HintsManager::Hints& HintsManager::HintDescriptions() {
    if (!hintDescriptions) {
        hintDescriptions = DescriptionDatabase::FindDescriptions<HintDescription>();
    }
    return *hintDescriptions;
}

void HintsManager::DropInvalidHints() {
    std::erase_if(validHints, [](const HintDescription* hint) { return !IsValidHintDescription(hint); });
}
