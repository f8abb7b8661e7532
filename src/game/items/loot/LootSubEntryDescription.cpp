/*
 * Holds what the choices of a loot entry share, and the group that picks among them. A group is
 * itself a choice, so groups nest: rolling one descends through the chosen children until a single
 * reward, or null, comes back. Searches use Leaves instead, which ignores weights.
 */
#include "game/items/loot/LootSubEntryDescription.h"

#include "game/foundation/utils/RandomUtils.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/ItemXmlToTypeMappings.h"

void LootSubEntryDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("weight", weight, WEIGHT_DEFAULT);
    fields.Attribute("rare", rare);
}

std::string LootSubEntryDescription::GetLootDiffToolDisplay() const {
    return "weight: " + std::to_string(weight) + (rare ? " / is rare" : "");
}

LootSubEntryGroupDescription::LootSubEntryGroupDescription(std::vector<Ptr<LootSubEntryDescription>> entries)
    : entries(std::move(entries)) {}

void LootSubEntryGroupDescription::DeclareFields(XmlFields& fields) {
    LootSubEntryDescription::DeclareFields(fields);
    fields.Kinds<LootSubEntryXmlToTypeMappings>(entries);
}

Ptr<LootReward> LootSubEntryGroupDescription::CreateLootReward() const {
    // An only child needs no draw, so even a weight of 0 does not rule it out.
    if (entries.size() == 1) {
        return entries.front()->CreateLootReward();
    }
    std::vector<int> weights;
    // The weights keep the order of the entries, because the index drawn from them is used on the
    // entries below. Weights of 1 and 3 favour the second child three to one.
    for (const LootSubEntryDescription* entry : entries) {
        weights.push_back(entry->weight);
    }
    const int chosen = Utils::RandomUtils::PickRandomWeightedInts(weights);
    // A negative index means that nothing could be drawn, and must not reach the vector.
    return chosen < 0 ? nullptr : entries[chosen]->CreateLootReward();
}

std::vector<LootSubEntryDescription*> LootSubEntryGroupDescription::Leaves() const {
    std::vector<LootSubEntryDescription*> leaves;
    for (LootSubEntryDescription* entry : entries) {
        // A nested group is replaced by its own leaves at the place where it stood, which keeps
        // document order. The group itself is never listed, so a search for the group type finds
        // nothing.
        if (const auto* group = As<LootSubEntryGroupDescription>(entry)) {
            const std::vector<LootSubEntryDescription*> nested = group->Leaves();
            leaves.insert(leaves.end(), nested.begin(), nested.end());
        } else {
            leaves.push_back(entry);
        }
    }
    return leaves;
}
