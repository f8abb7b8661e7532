/*
 * Reads nudges and their scripts from the game data, decides when one may be offered, and words
 * its sentence. CreateNudge pairs each description, which holds the limits, with a Nudge, which
 * holds the counters, and CanShow compares the two. The kinds that name something look it up
 * afresh at each call of GetLocalizedText, so the sentence follows the state of the game and is
 * none once the thing has gone.
 */
#include "game/quests/guidance/Nudges.h"

#include "game/actors/player/PlayerAvatarManager.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/production/foodbuildings/FoodBuildingComponent.h"
#include "game/production/foodbuildings/FoodBuildingProducts.h"
#include "game/production/products/ProductItemDescription.h"
#include "game/production/thoughts/ThoughtDescription.h"
#include "game/production/thoughts/ThoughtSlot.h"
#include "game/quests/scripts/ScriptGroupDescription.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/catalogue/ShopItemDatabase.h"
#include "game/world/catalogue/ShopItemDescription.h"
#include "game/world/catalogue/ShopItemUtils.h"

namespace {

std::string SentenceNaming(const Nudge& nudge, std::string_view placeholder, const Description& named) {
    // The replacement has to be set before the sentence is fetched, as that is when the
    // placeholder is filled. The thing's own name is a localisation id too, so it is looked up
    // first.
    Utils::LocalizationUtils::SetTempReplacementText(placeholder, Utils::LocalizationUtils::Get(named.Name()));
    return Utils::LocalizationUtils::Get(nudge.description->Name());
}

}  // namespace

void NudgeScriptDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Child("scripts", scripts);
}

void NudgeDescription::DeclareFields(XmlFields& fields) {
    NudgeScriptDescription::DeclareFields(fields);
    fields.Attribute("maxOccurrences", maxOccurrences);
    fields.Seconds("cooldown", cooldown);
    fields.Attribute("priority", priority);
    fields.Child("appearRequirements", appearRequirements);
}

// Virtual, so that a description read as one of the special kinds makes the matching Nudge without
// the manager knowing the kind.
Ptr<Nudge> NudgeDescription::CreateNudge() {
    return Make<Nudge>(this);
}

bool NudgeDescription::AreAppearRequirementsSatisfied() const {
    return Requirements::IsSatisfiedNullChecked(appearRequirements);
}

void NudgesDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Seconds("firstDelay", firstDelay);
    fields.Seconds("cooldown", cooldown);
    // The mappings choose the class of each child by its element name, so a new kind of nudge
    // needs an entry there.
    fields.Kinds<NudgeXmlToTypeMappings>(nudges);
}

bool Nudge::CanShow(DateTime now) const {
    // Both limits are strict: with a maximum of 3, counts 0 to 2 pass and 3 does not; with a
    // cool-down of 60, exactly 60 seconds is still too soon. A nudge not yet offered has the
    // earliest date as lastShown, so the cool-down does not hold it back.
    return occurrenceCount < description->maxOccurrences && description->AreAppearRequirementsSatisfied() &&
           (now - lastShown).TotalSeconds() > description->cooldown;
}

std::optional<std::string> Nudge::GetLocalizedText() {
    return Utils::LocalizationUtils::Get(description->Name());
}

std::optional<std::string> CollectProductNudge::GetLocalizedText() {
    const BuildingManager* buildings = BuildingManager::Instance();
    const Building* kitchen = buildings ? buildings->FindFirstBuildingWithCompleteProducts() : nullptr;
    const auto* component = kitchen ? kitchen->baseItem->FindComponent<Item::FoodBuildingComponent>() : nullptr;
    // Also covers a missing manager, no building with finished products, and a building without
    // the food component, since each of these leaves the component null.
    if (!component || component->GetCompletedProducts().empty()) {
        return std::nullopt;
    }
    const auto& product = component->GetCompletedProducts().front()->productItemDescription;
    // The optional is spelled out because a plain string and nullopt have no common type for the
    // two branches.
    return product ? std::optional(SentenceNaming(*this, "product", *product)) : std::nullopt;
}

std::optional<std::string> CollectThoughtNudge::GetLocalizedText() {
    const PlayerAvatarManager* avatars = PlayerAvatarManager::Instance();
    const ThoughtSlot* slot = avatars ? avatars->GetFirstCollectibleThoughtSlot() : nullptr;
    const ThoughtDescription* thought = slot ? slot->GetThoughtDescription() : nullptr;
    return thought ? std::optional(SentenceNaming(*this, "thought", *thought)) : std::nullopt;
}

std::optional<std::string> NewWorkstationNudge::GetLocalizedText() {
    for (const ShopItemDescription* item : ShopItemDatabase::Instance().ShopItemDescriptions()) {
        // The first match in the order of the database wins, whatever its price, and later items
        // are not tested.
        if (Utils::ShopItemUtils::IsNewAndAffordable(ItemCategory::Workstation, ItemSubcategory::Any, *item)) {
            return SentenceNaming(*this, "workstation", *item);
        }
    }
    return std::nullopt;
}
