/*
 * Defines conditions on the player's purchases that game data can name in XML. Each one works out
 * its answer from the player when asked and keeps no tally of its own. The two that deal in money
 * share a base class, which checks a number of cents against a range and leaves it to the subclass
 * to produce that number. The function at the end ties the XML names to the classes.
 */
#include "game/monetization/products/PurchaseRequirements.h"

#include <optional>

#include "game/foundation/utils/IapUtils.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/gamedata/requirements/PlayerEventDispatcher.h"
#include "game/gamedata/requirements/Requirement.h"
#include "game/items/LocalPlayer.h"
#include "game/monetization/products/IAPDescription.h"
#include "game/monetization/products/IapItems.h"

namespace Requirements {
namespace {

class HavePurchasedIAPRequirement : public Requirement {
    bool IsSatisfied(const RequirementContext* context) const override {
        const LocalPlayer* player = TestedPlayer(context);
        return player && player->OwnsItemWithDescriptionType<IAPDescription>();
    }

    // The filter lets through just the added items that are described as products, since other
    // items cannot change the answer of IsSatisfied.
    Ptr<RequirementEventDispatcher> CreateEventDispatcher(const RequirementContext* context) override {
        const auto isProduct = [](Item::BaseItem& item) { return As<IAPDescription>(item.description) != nullptr; };
        return Make<PlayerSatisfyEventDispatcher>(this, context, &LocalPlayer::ItemAddedEvent, isProduct);
    }
};

class HaveOnlyPurchasedIapRequirement : public Requirement {
    void DeclareFields(XmlFields& fields) override {
        Requirement::DeclareFields(fields);
        fields.Attribute("iapId", iapId, 0);
    }

    bool IsSatisfied(const RequirementContext* context) const override {
        const LocalPlayer* player = TestedPlayer(context);
        // A missing player gives an empty list, which then fails the size test, so front() is not
        // reached on an empty vector.
        const std::vector<IapItem*> bought = player ? player->FindAllItemsWithType<IapItem>() : std::vector<IapItem*>();
        // The sole item must also be the right one. With iapId 7, a single item of product 7
        // passes, while items of products 7 and 9 together fail.
        return bought.size() == 1 && bought.front()->description->id == iapId;
    }

    int iapId = 0;
};

/// Some figure of the player's purchases, in US cents, lies in a range.
class PurchasedCentsRequirement : public Requirement {
    void DeclareFields(XmlFields& fields) override {
        Requirement::DeclareFields(fields);
        fields.Attribute("minAmount", minAmount, 0);
        // No default is given, unlike for minAmount, so a missing upper bound can be told apart
        // from a bound of 0.
        fields.Attribute("maxAmount", maxAmount);
    }

    bool IsSatisfied(const RequirementContext* context) const override {
        const LocalPlayer* player = TestedPlayer(context);
        // Without a player the answer is false, even if the range would admit 0 cents.
        return player && IapUtils::IsPricePointValid(CentsOf(*player), minAmount, maxAmount);
    }

    virtual int CentsOf(const LocalPlayer& player) const = 0;

    int minAmount = 0;
    std::optional<int> maxAmount;
};

class HavePurchasedIapAmountRequirement : public PurchasedCentsRequirement {
    int CentsOf(const LocalPlayer& player) const override {
        int total = 0;
        // Adds up what each item reports. Two items of 499 and 999 give 1498, and no items give 0.
        for (const IapItem* item : player.FindAllItemsWithType<IapItem>()) {
            total += item->GetTotalUSD();
        }
        return total;
    }
};

class HavePurchasedIapPricePointRequirement : public PurchasedCentsRequirement {
    int CentsOf(const LocalPlayer& player) const override { return IapUtils::GetMaxPricePoint(&player); }
};

}  // namespace
}  // namespace Requirements

void RegisterPurchaseRequirements() {
    using namespace Requirements;
    XmlToTypeMappings::AddMapping<HavePurchasedIAPRequirement>("havePurchasedIAPRequirement");
    XmlToTypeMappings::AddMapping<HaveOnlyPurchasedIapRequirement>("haveOnlyPurchasedIapRequirement");
    XmlToTypeMappings::AddMapping<HavePurchasedIapAmountRequirement>("havePurchasedIapAmountRequirement");
    XmlToTypeMappings::AddMapping<HavePurchasedIapPricePointRequirement>("havePurchasedIapPricePointRequirement");
}
