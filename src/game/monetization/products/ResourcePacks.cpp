/*
 * Works out how much cash or how many coins a pack holds from its loot, and builds the pack's
 * display name from that amount, so name and contents agree.
 */
#include "game/monetization/products/ResourcePacks.h"

#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/loot/LootDescription.h"
#include "game/items/loot/LootSubEntryValueDescription.h"
#include "game/items/loot/Lootable.h"

namespace {

// Zero stands for a pack without a lootable as well as for a lootable without loot, so callers
// need no null checks.
template <class SubEntry>
int AmountOf(const ResourcePackDescription& pack) {
    const LootDescription* loot = pack.lootable ? pack.lootable->GetLootDescription() : nullptr;
    return loot ? loot->GetValueFromSubEntry<SubEntry>() : 0;
}

}  // namespace

int CashPackDescription::GetAmount() const {
    const int paid = AmountOf<LootSubEntryPaidCashDescription>(*this);
    // The two kinds are not added up. Paid 100 with promo 20 gives 100, and promo 20 counts only
    // when the paid amount is 0.
    return paid > 0 ? paid : AmountOf<LootSubEntryPromoCashDescription>(*this);
}

std::string CashPackDescription::Name() const {
    return Utils::LocalizationUtils::GetWithAmount("DiamondAmount", GetAmount());
}

void CoinPackDescription::DeclareFields(XmlFields& fields) {
    ResourcePackDescription::DeclareFields(fields);
    fields.Attribute("bgSprite", bgSprite);
}

int CoinPackDescription::GetAmount() const {
    return AmountOf<LootSubEntryCoinDescription>(*this);
}

std::string CoinPackDescription::Name() const {
    return Utils::LocalizationUtils::GetWithAmount("GoldAmount", GetAmount());
}
