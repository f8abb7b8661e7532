/*
 * Reads a character from XML and serves its job texts, either at random or by id. The generic and
 * the bonus texts are separate lists, each of them optional, and the two helpers below let the
 * public methods treat a missing list as one without a match.
 */
#include "game/social/neighbours/NpcDescription.h"

#include <algorithm>

#include "game/foundation/utils/RandomUtils.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/gamedata/time/TimeGroupDescription.h"
#include "game/social/neighbours/NpcOrderTexts.h"

namespace {

NpcOrderTextDescription* PickText(const NpcOrderTextsDescription* texts) {
    return texts ? Utils::RandomUtils::PickRandom(texts->npcJobDescriptions) : nullptr;
}

// Turns the end iterator of a failed search into null, so callers need a single check for both a
// missing list and an unknown id.
NpcOrderTextDescription* FindText(const NpcOrderTextsDescription* texts, int id) {
    if (!texts) {
        return nullptr;
    }
    const auto found = std::ranges::find_if(texts->npcJobDescriptions, FindItemById(id));
    return found == texts->npcJobDescriptions.end() ? nullptr : found->Get();
}

}  // namespace

void NpcDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("iconTexture", iconTexture);
    fields.Attribute("portraitTexture", portraitTexture);
    fields.Attribute("actorId", actorId);
    fields.Attribute("canBeVisited", canBeVisited);
    fields.Attribute("inFriendBar", inFriendBar);
    fields.Child("genericJobTexts", genericJobTexts);
    fields.Child("bonusJobTexts", bonusJobTexts);
    fields.Child("requirements", requirements);
    fields.Child("times", times);
}

bool NpcDescription::AreRequirementsSatisfied(const Requirements::RequirementContext* context) const {
    return Requirements::IsSatisfiedNullChecked(requirements, context);
}

NpcOrderTextDescription* NpcDescription::PickRandomGenericJobTextDescription() const {
    return PickText(genericJobTexts);
}

NpcOrderTextDescription* NpcDescription::PickRandomBonusJobTextDescription() const {
    return PickText(bonusJobTexts);
}

// Searches the generic texts first. If both lists held a text with id 5, the generic one would be
// returned and the bonus one never reached.
NpcOrderTextDescription* NpcDescription::GetNpcJobTextDescription(int npcJobTextId) const {
    NpcOrderTextDescription* generic = FindText(genericJobTexts, npcJobTextId);
    return generic ? generic : FindText(bonusJobTexts, npcJobTextId);
}
