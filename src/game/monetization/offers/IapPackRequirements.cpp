/*
 * Requirements that test which offer packs the player has been shown, what the player has bought,
 * and whether a pack's price segment suits that player. One kind reads the history in the player's
 * `IapPackStatesItem`; the other casts the context to `IapPackRequirementContext` and fails in any
 * other context. The tests on purchased price points share a base class that gathers the prices
 * and leaves the sum to its subclasses. All the types are local to this unit, so the data reaches
 * them only by the names registered at the end.
 */
#include <algorithm>
#include <optional>
#include <vector>

#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/utils/IapUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/gamedata/requirements/Requirement.h"
#include "game/items/LocalPlayer.h"
#include "game/monetization/offers/IapPackDescriptions.h"
#include "game/monetization/offers/IapPackStates.h"
#include "game/monetization/products/IapItems.h"
#include "game/server/records/PurchaseNodes.h"

namespace Requirements {
namespace {

// May be null, so each test that uses it checks first and fails without an item.
IapPackStatesItem* PackStatesOf(const RequirementContext* context) {
    return IapPackStatesItem::Of(TestedPlayer(context));
}

/// The last pack shown since the current machine state was entered, or null.
IapPackState* LastShownInState(const RequirementContext* context) {
    IapPackStatesItem* packs = PackStatesOf(context);
    return packs ? packs->GetLastShownIapPackStateInState() : nullptr;
}

// Holds as soon as the player has a state for the pack. The test itself does not ask whether that
// pack has expired.
class IapPackStartedRequirement : public Requirement {
public:
    void DeclareFields(XmlFields& fields) override {
        Requirement::DeclareFields(fields);
        fields.Attribute("iapId", iapId, 0);
    }

    bool IsSatisfied(const RequirementContext* context) const override {
        const IapPackStatesItem* packs = PackStatesOf(context);
        return packs && packs->GetState(iapId);
    }

    int iapId = 0;
};

class IapPackLastShownInStateRequirement : public Requirement {
public:
    bool IsSatisfied(const RequirementContext* context) const override { return LastShownInState(context); }
};

// Fails when no pack has been shown since the machine entered its state: nothing shown is not the
// same as timed out.
class IapPackTimedOutInStateRequirement : public Requirement {
public:
    bool IsSatisfied(const RequirementContext* context) const override {
        const IapPackState* last = LastShownInState(context);
        return last && last->IsExpired(NowUtc());
    }
};

// Holds when the last pack shown in this machine state was bought after it started. Buying a
// different product in that time does not count.
class HavePurchasedIapPackInStateRequirement : public Requirement {
public:
    bool IsSatisfied(const RequirementContext* context) const override {
        const IapPackState* last = LastShownInState(context);
        const IapTransactionItem* transactions = IapTransactionItem::Of(TestedPlayer(context));
        if (!last || !transactions) {
            return false;
        }
        // The end is one millisecond past now, so a purchase stamped with the current millisecond
        // falls inside whether or not the period includes its end.
        const auto bought = transactions->GetTransactionsWithinPeriod(last->startTime, NowUtc().AddMilliseconds(1));
        return std::ranges::any_of(bought, [&](const auto& record) { return record->iapId == last->description->id; });
    }
};

// Compares the player's highest price point now with the one stored in the machine's state. Only a
// rise counts: with 5 stored, 10 satisfies it, while 5 or less does not.
class IapMaxPricePointChangedInStateRequirement : public Requirement {
public:
    bool IsSatisfied(const RequirementContext* context) const override {
        IapPackStatesItem* packs = PackStatesOf(context);
        const IapPackStateMachineState* machine = packs ? packs->StateMachineState() : nullptr;
        return machine && IapUtils::GetMaxPricePoint(TestedPlayer(context)) > machine->maxPricePoint;
    }
};

class IapPackGroupIdRequirement : public Requirement {
public:
    void DeclareFields(XmlFields& fields) override {
        Requirement::DeclareFields(fields);
        fields.Attribute("groupId", groupId, 0);
    }

    bool IsSatisfied(const RequirementContext* context) const override {
        const auto* pack = dynamic_cast<const IapPackRequirementContext*>(context);
        // A group of 0 accepts every pack but still needs a pack context; a group of 3 accepts
        // only packs of group 3.
        return pack && (groupId == 0 || groupId == pack->groupId);
    }

    int groupId = 0;
};

// Both ends belong to the segment: 5 to 20 takes 5 and 20 but not 21. A segment of 0 to 0 takes
// only 0.
bool IsWithinSegment(int pricePoint, const IapPackRequirementContext& pack) {
    return pricePoint >= pack.minPricePointSegment && pricePoint <= pack.maxPricePointSegment;
}

class MaxIapPackPricePointRequirement : public Requirement {
public:
    bool IsSatisfied(const RequirementContext* context) const override {
        const auto* pack = dynamic_cast<const IapPackRequirementContext*>(context);
        return pack && IsWithinSegment(IapUtils::GetMaxPricePoint(TestedPlayer(context)), *pack);
    }
};

/// A price point worked out from the player's purchases, all or the latest, lies within the pack's segment.
class PurchasedPricePointIapPackRequirement : public Requirement {
public:
    void DeclareFields(XmlFields& fields) override {
        Requirement::DeclareFields(fields);
        fields.Attribute("lastPurchases", lastPurchases);
        fields.Attribute("minPricePoint", minPricePoint, 0);
    }

    bool IsSatisfied(const RequirementContext* context) const override {
        const auto* pack = dynamic_cast<const IapPackRequirementContext*>(context);
        if (!pack) {
            return false;
        }
        const IapTransactionItem* transactions = IapTransactionItem::Of(TestedPlayer(context));
        // A player without a transaction item passes with no look at the segment. An item that
        // holds no purchases goes on below with a price point of 0.
        if (!transactions) {
            return true;
        }
        // A negative count is raised to 0 before it is passed on.
        const IapTransactionItem::Transactions purchases =
            lastPurchases ? transactions->GetLatestTransactions(std::max(*lastPurchases, 0))
                          : transactions->GetAllTransactions();
        std::vector<int> pricePoints;
        for (const FulfilledTransactionNode* purchase : purchases) {
            // A product that a balance update has removed tells nothing of the price point.
            if (const auto* product = DescriptionDatabase::FindDescription<IAPDescription>(purchase->iapId)) {
                pricePoints.push_back(product->defaultUSD);
            }
        }
        // An empty list stops here, so `PricePointOf` can rely on at least one price.
        const int pricePoint = pricePoints.empty() ? 0 : PricePointOf(pricePoints);
        // `minPricePoint` is a floor under the result: with a floor of 10, a price point of 4 is
        // tested as 10 and fits a segment of 10 to 20.
        return IsWithinSegment(std::max(pricePoint, minPricePoint), *pack);
    }

protected:
    // Reduces the gathered prices to a single price point; this is the only step in which the
    // subclasses differ.
    virtual int PricePointOf(const std::vector<int>& pricePoints) const = 0;

private:
    // Optional so that a missing attribute, which means all purchases, can be told from a 0, which
    // asks for the latest 0.
    std::optional<int> lastPurchases;
    int minPricePoint = 0;
};

class AveragePurchasedPricePointIapPackRequirement : public PurchasedPricePointIapPackRequirement {
    int PricePointOf(const std::vector<int>& pricePoints) const override {
        return IapUtils::GetAverageIapPricePoint(pricePoints);
    }
};

// Takes the lower of two measures, so that one large purchase does not lift the result. For prices
// of 2, 2 and 20, a mean of 8 and a median of 2 give 2.
class LowestPurchasedPricePointIapPackRequirement : public PurchasedPricePointIapPackRequirement {
    int PricePointOf(const std::vector<int>& pricePoints) const override {
        return std::min(IapUtils::GetAverageIapPricePoint(pricePoints), IapUtils::GetMedianIapPricePoint(pricePoints));
    }
};

// Looks only at the gathered purchases, so with `lastPurchases` set an older and higher one does
// not count. `MaxIapPackPricePointRequirement` has no such limit.
class MaxPurchasedPricePointIapPackRequirement : public PurchasedPricePointIapPackRequirement {
    int PricePointOf(const std::vector<int>& pricePoints) const override {
        return IapUtils::GetMaxIapPricePoint(pricePoints);
    }
};

}  // namespace
}  // namespace Requirements

// The strings are the names by which the data refers to these types, so a renamed string needs the
// same change in the data.
void RegisterIapPackRequirements() {
    using namespace Requirements;
    XmlToTypeMappings::AddMapping<IapPackStartedRequirement>("iapPackStartedRequirement");
    XmlToTypeMappings::AddMapping<IapPackLastShownInStateRequirement>("iapPackLastShownInStateRequirement");
    XmlToTypeMappings::AddMapping<IapPackTimedOutInStateRequirement>("iapPackTimedOutInStateRequirement");
    XmlToTypeMappings::AddMapping<HavePurchasedIapPackInStateRequirement>("havePurchasedIapPackInStateRequirement");
    XmlToTypeMappings::AddMapping<IapMaxPricePointChangedInStateRequirement>(
        "iapMaxPricePointChangedInStateRequirement");
    XmlToTypeMappings::AddMapping<IapPackGroupIdRequirement>("iapPackGroupIdRequirement");
    XmlToTypeMappings::AddMapping<MaxIapPackPricePointRequirement>("maxIapPackPricePointRequirement");
    XmlToTypeMappings::AddMapping<AveragePurchasedPricePointIapPackRequirement>(
        "averagePurchasedPricePointIapPackRequirement");
    XmlToTypeMappings::AddMapping<LowestPurchasedPricePointIapPackRequirement>(
        "lowestPurchasedPricePointIapPackRequirement");
    XmlToTypeMappings::AddMapping<MaxPurchasedPricePointIapPackRequirement>("maxPurchasedPricePointIapPackRequirement");
}
