/*
 * Reads single amounts out of a loot table without creating its rewards. A null table counts as 0
 * throughout.
 */
#include "game/items/loot/LootUtils.h"

#include "game/foundation/utils/MathUtils.h"
#include "game/items/loot/LootDescription.h"
#include "game/items/loot/LootSubEntryItemDescription.h"
#include "game/items/loot/LootSubEntryValueDescription.h"

namespace {

// The sub-entry type picks the kind, so the null check is written once for all value kinds.
template <class SubEntry>
int ValueOf(const LootDescription* loot) {
    return loot ? loot->GetValueFromSubEntry<SubEntry>() : 0;
}

}  // namespace

int LootDescriptionHelper::GetExp(const LootDescription* loot) {
    return ValueOf<LootSubEntryExpDescription>(loot);
}

int LootDescriptionHelper::GetItemCount(const LootDescription* loot) {
    // Items carry a fixed count, so unlike the values nothing is drawn here.
    const auto* items = loot ? loot->GetFirstSubEntryDescription<LootSubEntryItemDescription>() : nullptr;
    return items ? items->count : 0;
}

int LootUtils::GetCoin(const LootDescription* loot) {
    return ValueOf<LootSubEntryCoinDescription>(loot);
}

int LootUtils::GetCash(const LootDescription* loot) {
    const int promoCash = ValueOf<LootSubEntryPromoCashDescription>(loot);
    // A plain sum of two ints could overflow, which C++ leaves undefined.
    return Utils::MathUtils::SafeAddIntValue(promoCash, ValueOf<LootSubEntryPaidCashDescription>(loot));
}
