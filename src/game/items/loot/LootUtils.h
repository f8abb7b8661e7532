#pragma once

class LootDescription;

// What a table shows before it is rolled: the first sub-entry of each kind, with a range drawn anew at each call, and
// 0 when there is none.

namespace LootDescriptionHelper {
int GetExp(const LootDescription* loot);
int GetItemCount(const LootDescription* loot);
}  // namespace LootDescriptionHelper

namespace LootUtils {
int GetCoin(const LootDescription* loot);
/// Promotional and paid together.
int GetCash(const LootDescription* loot);
}  // namespace LootUtils
