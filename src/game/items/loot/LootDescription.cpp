/*
 * Turns a loot table into rewards and lists what it could give. Each entry first passes its own
 * chance, then lets its group choose one child, so a table yields at most one reward per entry.
 * The GetPossible methods skip both steps and read the descriptions directly. Compare sets two
 * versions of a table side by side for the diff tool.
 */
#include "game/items/loot/LootDescription.h"

#include <algorithm>

#include "game/foundation/utils/RandomUtils.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/loot/LootSubEntryItemDescription.h"
#include "game/items/rewards/Loots.h"

namespace {

std::string EntryDisplay(const LootDescription& table, std::size_t index) {
    // The shorter of two compared tables runs out first; its absent entries are shown by this
    // text.
    return index < table.entries.size() ? table.entries[index]->GetLootDiffToolDisplay() : "NO LOOT";
}

}  // namespace

void LootEntryDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("chance", chance, kCertain);
    // The entry's element is also that of its group.
    if (!subEntryGroup) {
        // Made only once, so that a later pass over the fields works on the group already held.
        // The other methods use the group unchecked and need this to have run.
        subEntryGroup = Make<LootSubEntryGroupDescription>();
    }
    subEntryGroup->DeclareFields(fields);
}

Ptr<LootReward> LootEntryDescription::CreateLootReward() const {
    return subEntryGroup->CreateLootReward();
}

std::string LootEntryDescription::GetLootDiffToolDisplay() const {
    std::vector<std::string> lines = {"chance: " + FormatFloat(chance)};
    for (const LootSubEntryDescription* subEntry : subEntryGroup->entries) {
        lines.push_back(subEntry->GetLootDiffToolDisplay());
    }
    return Join(lines, "\n");
}

void LootDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Children("entry", entries);
}

void LootDescription::Compare(const Description& base, const Description* other, DiffToolResults& results) const {
    Description::Compare(base, other, results);
    const auto* older = As<LootDescription>(other);
    if (!older) {
        return;
    }
    // Entries are matched by position, so one inserted at the front makes the later ones compare
    // against their shifted neighbours.
    for (std::size_t i = 0; i < std::max(entries.size(), older->entries.size()); ++i) {
        UpdateDiffCheck(base, "loot", EntryDisplay(*this, i), EntryDisplay(*older, i), results);
    }
}

LootRewards LootDescription::CreateLootRewards() const {
    LootRewards rewards;
    for (const LootEntryDescription* entry : entries) {
        // The draw is in percent: with a chance of 25, a draw of 40 skips the entry and a draw of
        // 10 keeps it. No draw exceeds 100, so a certain entry is never skipped.
        if (Utils::RandomUtils::RangeFloat(0, LootEntryDescription::kCertain) > entry->chance) {
            continue;
        }
        // A passed roll may still give nothing, as with a marker or an unknown item; such nulls
        // are kept out of the list.
        if (const Ptr<LootReward> reward = entry->CreateLootReward()) {
            rewards.push_back(reward);
        }
    }
    return rewards;
}

// The result is an object even when no entry paid out, so test its contents rather than the
// pointer.
Ptr<Loots> LootDescription::CreateLoots() const {
    return Make<Loots>(CreateLootRewards());
}

std::vector<LootSubEntryItemDescription*> LootDescription::GetPossibleItemEntries() const {
    std::vector<LootSubEntryItemDescription*> all;
    for (const LootEntryDescription* entry : entries) {
        const auto found = entry->subEntryGroup->GetEntries<LootSubEntryItemDescription>();
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

std::vector<ItemDescription*> LootDescription::GetPossibleItems() const {
    std::vector<ItemDescription*> items;
    for (const LootSubEntryItemDescription* subEntry : GetPossibleItemEntries()) {
        // Unknown items are dropped here, so this list can be shorter than that of
        // GetPossibleItemEntries.
        if (ItemDescription* item = subEntry->GetItemDescription()) {
            items.push_back(item);
        }
    }
    return items;
}

// Looks only at the first item entry. If its item is unknown the result is null, even when a later
// entry has a known one.
ItemDescription* LootDescription::GetPossibleItem() const {
    const auto* first = GetFirstSubEntryDescription<LootSubEntryItemDescription>();
    return first ? first->GetItemDescription() : nullptr;
}
