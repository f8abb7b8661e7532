/*
 * Reads and writes the game data of thought slots, and answers which thoughts they offer. Thoughts
 * are kept as ids and looked up at each call, so reading this data does not need the thoughts
 * themselves. CreateItem makes the ThoughtSlotsItem that builds its slots from here, and
 * InitialThoughtComponentDescription can then plant a thought in it.
 */
#include "game/production/thoughts/ThoughtSlotsItemDescription.h"

#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/PlayerLevelRequirement.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/production/thoughts/ThoughtDescription.h"
#include "game/production/thoughts/ThoughtSlotsItem.h"

namespace {

/// One line of the list of thoughts on offer.
class OfferedThought : public Description {
public:
    explicit OfferedThought(int thoughtId = 0) : thoughtId(thoughtId) {}

    void DeclareFields(XmlFields& fields) override { fields.Attribute("thoughtId", thoughtId); }

    int thoughtId;
};

// Serves reading and writing alike: the ids are wrapped in objects that can declare a field, and
// after a read they are unwrapped again. The order of the ids is kept.
void DeclareThoughtIds(XmlFields& fields, std::vector<int>& thoughtIds) {
    std::vector<Ptr<OfferedThought>> offered;
    for (const int thoughtId : thoughtIds) {
        offered.push_back(Make<OfferedThought>(thoughtId));
    }
    fields.Children("thoughts", "thought", offered);
    // When writing, the ids are the source and stay as they are.
    if (fields.IsReading()) {
        thoughtIds.clear();
        for (const OfferedThought* thought : offered) {
            thoughtIds.push_back(thought->thoughtId);
        }
    }
}

}  // namespace

void ThoughtSlotDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Child("requirements", requirements);
    fields.Child("cost", cost);
    // A shortcut into the group, not a field of its own. It can be looked up only after the
    // requirements have been read.
    if (fields.IsReading() && requirements) {
        playerLevelRequirement = requirements->FindRequirement<Requirements::PlayerLevelRequirement>();
    }
}

void ThoughtSlotsItemDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Attribute("initialSlots", initialSlots);
    fields.Children("thoughtSlot", additionalThoughtSlots);
    DeclareThoughtIds(fields, thoughtIds);
}

Ptr<Item::BaseItem> ThoughtSlotsItemDescription::CreateItem() {
    return Make<ThoughtSlotsItem>(this);
}

// Builds a new list at each call, so the caller may change it freely.
std::vector<ThoughtDescription*> ThoughtSlotsItemDescription::GetThoughtDescriptions() const {
    std::vector<ThoughtDescription*> thoughts;
    for (const int thoughtId : thoughtIds) {
        if (auto* thought = DescriptionDatabase::FindDescription<ThoughtDescription>(thoughtId)) {
            thoughts.push_back(thought);
        }
    }
    return thoughts;
}

ThoughtDescription* ThoughtSlotsItemDescription::FindThoughtDescription(
    const IngredientItemDescription* ingredient) const {
    for (ThoughtDescription* thought : GetThoughtDescriptions()) {
        // Without the check on `ingredient`, null would match the first thought that grows no
        // ingredient.
        if (ingredient && thought->GetContainedIngredientItemDescription() == ingredient) {
            return thought;
        }
    }
    return nullptr;
}

void InitialThoughtComponentDescription::DeclareFields(XmlFields& fields) {
    ItemReferenceComponentDescription::DeclareFields(fields);
    fields.Attribute("progress", progress);
}

void InitialThoughtComponentDescription::Apply(Item::BaseItem& item) const {
    auto* slots = As<ThoughtSlotsItem>(&item);
    auto* thought = DescriptionDatabase::FindDescription<ThoughtDescription>(itemId);
    // An item that is not a set of slots, or an id that finds no thought, is passed over silently.
    if (slots && thought) {
        slots->SetThoughtProgress(thought, progress);
    }
}
