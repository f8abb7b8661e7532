/*
 * Compares an owned amount with a required one, and builds the skip purchase on the difference.
 * Derived classes supply the balance and, if the lack can be bought, a price for it.
 */
#include "game/items/costs/AmountCostDescription.h"

#include <typeinfo>

#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/utils/MathUtils.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/Counts.h"

void AmountCostDescription::DeclareFields(XmlFields& fields) {
    CostDescription::DeclareFields(fields);
    fields.Attribute("amount", amount, 0);
}

bool AmountCostDescription::CanAfford(LocalPlayer& player, int count) const {
    // Multiplied in 64 bits, since 50000 times 50000 would overflow an int.
    return GetAmountOwned(player) >= std::int64_t{count} * amount;
}

std::string AmountCostDescription::GetProgressText(LocalPlayer& player) const {
    return std::to_string(GetAmountOwned(player)) + "/" + std::to_string(amount);
}

int AmountCostDescription::GetMissingAmount(LocalPlayer& player) const {
    // Needing 100 and owning 30 gives 70, while owning 130 gives -30, for which GetSkipCost offers
    // no price.
    return Utils::MathUtils::SafeAddIntValue(amount, -GetAmountOwned(player));
}

Ptr<CostDescription> AmountCostDescription::GetSkipCost(LocalPlayer& player) const {
    const int missing = GetMissingAmount(player);
    return missing > 0 ? GetSkipCostWithAmount(player, missing) : nullptr;
}

bool AmountCostDescription::TryPurchaseSkip(LocalPlayer& player, AnalyticsEvent* eventSource) const {
    // Measured before the purchase, which may change what the player owns, so that the hook below
    // gets the amount that was priced.
    const int missing = GetMissingAmount(player);
    if (!CostDescription::TryPurchaseSkip(player, eventSource)) {
        return false;
    }
    OnSkipPurchasedWithAmount(player, missing);
    return true;
}

bool AmountCostDescription::SharesBalanceWith(const AmountCostDescription& other) const {
    // Same class means same balance. A class whose objects can draw on different balances has to
    // override this.
    return typeid(*this) == typeid(other);
}

int AmountCostDescription::Total(int count) const {
    return SaturatingProduct(amount, count);
}

std::string AmountCostDescription::AmountText(const char* textId) const {
    return Utils::LocalizationUtils::GetWithAmount(textId, amount);
}
