/*
 * Reads, compares and prices a kind of item. DeclareFields fills the default cost and the listed
 * components, while AddImplicitComponent adds further ones under ids from 10000 up, and both kinds
 * share one vector. Every price query goes through Cost(), which picks the discount's cost or the
 * default by a flag that UpdateItemDiscount sets. A price therefore follows the clock only as far
 * as that method is called.
 */
#include "game/items/ItemDescription.h"

#include <algorithm>
#include <cmath>

#include "engine/base/TypeName.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/BaseItem.h"
#include "game/items/Counts.h"
#include "game/items/ItemXmlToTypeMappings.h"
#include "game/items/Stackable.h"
#include "game/items/costs/CoinCostDescription.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/costs/ItemDiscountDescription.h"

namespace {

constexpr int kUnsellable = -1;
constexpr float kSaleShareOfCoinCost = 0.05f;
constexpr int kSaleCoinsPerCash = 100;

std::string ComponentListDisplay(const std::vector<Ptr<ItemComponentDescription>>& components) {
    std::vector<std::string> names;
    for (const ItemComponentDescription* component : components) {
        names.push_back(TypeName(typeid(*component)));
    }
    // Sorting makes the text independent of the order in which the components are listed.
    std::ranges::sort(names);
    return names.empty() ? "NULL" : Join(names, "\n");
}

}  // namespace

void ItemDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("sellCoins", sellCoins);
    fields.ComparedText("sellCoins", [&] { return GetSellCoinDisplay(); });

    // Outside reading this is the cost in force, so a running discount shows up in the field and
    // in the compared text.
    Ptr<CostGroupDescription> cost = fields.IsReading() ? nullptr : Cost();
    fields.Child("cost", cost);
    fields.ComparedText("cost", [&] { return cost ? cost->GetCostDiffToolDisplay() : "NOT IN SHOP"; });

    // The field works on a copy, because the vector also holds implicit components that a reading
    // must not drop. The block at the end merges the two.
    std::vector<Ptr<ItemComponentDescription>> listed = componentDescriptions;
    fields.Kinds<ItemComponentXmlToTypeMappings>("components", listed);
    fields.ComparedText("componentList", [&] { return ComponentListDisplay(componentDescriptions); });

    if (fields.IsReading()) {
        defaultCost = cost;
        // Those that were read before belong to a reading that failed; the implicit ones stay first.
        std::erase_if(componentDescriptions,
                      [](ItemComponentDescription* component) { return component->id < IMPLICIT_COMPONENT_START_ID; });
        for (ItemComponentDescription* component : listed) {
            component->itemDescription = this;
            componentDescriptions.emplace_back(component);
        }
    }
}

void ItemDescription::Compare(const Description& baseDescription, const Description* otherDescription,
                              DiffToolResults& results) const {
    const auto* other = As<ItemDescription>(otherDescription);
    if (!other) {
        return;
    }
    Description::Compare(baseDescription, other, results);
    for (const ItemComponentDescription* component : componentDescriptions) {
        // Components are paired by exact class, not by id, and the first of that class wins. One
        // without a counterpart is skipped here; the sorted componentList text is what shows the
        // difference.
        const auto counterpart = std::ranges::find_if(
            other->componentDescriptions,
            [&](const ItemComponentDescription* candidate) { return typeid(*candidate) == typeid(*component); });
        if (counterpart != other->componentDescriptions.end()) {
            component->Compare(baseDescription, *counterpart, results);
        }
    }
}

Ptr<Item::BaseItem> ItemDescription::CreateItem() {
    return Make<Item::BaseItem>(this);
}

// The base kind refuses. The shorter overload calls this virtual one with a count of 1, so a
// subclass needs to override only this.
bool ItemDescription::TryConsume(LocalPlayer& /*player*/, int /*count*/, AnalyticsEvent* /*eventSource*/) {
    return false;
}

bool ItemDescription::TryConsume(LocalPlayer& player, AnalyticsEvent* eventSource) {
    return TryConsume(player, 1, eventSource);
}

// The discount pointer needs no check of its own, since the flag is set only when a discount was
// found.
CostGroupDescription* ItemDescription::Cost() const {
    return isDiscounted ? itemDiscountDescription->cost.Get() : DefaultCost();
}

void ItemDescription::SetDefaultCost(CostGroupDescription* cost) {
    defaultCost = cost;
}

// An existing group is refilled in place, so whoever holds a pointer to it sees the new costs. A
// new group is made only when there is none.
void ItemDescription::SetCosts(std::vector<Ptr<CostDescription>> costs) {
    if (CostGroupDescription* group = DefaultCost()) {
        group->SetCosts(std::move(costs));
    } else {
        SetDefaultCost(Make<CostGroupDescription>(std::move(costs)));
    }
}

void ItemDescription::SetCoinCost(int coinCost) {
    SetCosts({Make<CoinCostDescription>(coinCost)});
}

bool ItemDescription::IsFree(LocalPlayer& player) const {
    return IsPurchasable() && Cost()->IsFree(player);
}

int ItemDescription::GetCoinCost() const {
    return IsPurchasable() ? Cost()->GetCoinCost() : 0;
}

int ItemDescription::GetCashCost() const {
    return IsPurchasable() ? Cost()->GetCashCost() : 0;
}

// A positive amount is taken as it stands. With 0 the price derives from the cost in force, coins
// before cash, so a discount lowers it too.
int ItemDescription::GetSellCoins() const {
    if (sellCoins == kUnsellable) {
        return 0;
    }
    if (sellCoins > 0) {
        return sellCoins;
    }
    if (const int coins = GetCoinCost(); coins > 0) {
        // A cost of 250 coins gives 12.5, floored to 12. Below 20 coins the result is 0, and the
        // cash cost is not tried.
        return static_cast<int>(std::floor(static_cast<float>(coins) * kSaleShareOfCoinCost));
    }
    // A cost of 3 cash sells for 300 coins. With neither cost the result is 0.
    return SaturatingProduct(std::max(GetCashCost(), 0), kSaleCoinsPerCash);
}

std::string ItemDescription::GetSellCoinDisplay() const {
    return sellCoins == kUnsellable ? "UNSELLABLE" : std::to_string(sellCoins);
}

// Looks the discount up once, by id, and remembers a null result as well. The id must be set
// before the first call.
ItemDiscountDescription* ItemDescription::GetItemDiscountDescription() const {
    if (!itemDiscountDescriptionInitialized) {
        itemDiscountDescription = ItemDiscountDatabase::Instance().FindItemDiscountDescription(id);
        itemDiscountDescriptionInitialized = true;
    }
    return itemDiscountDescription;
}

void ItemDescription::UpdateItemDiscount(DateTime now) {
    const ItemDiscountDescription* discount = GetItemDiscountDescription();
    isDiscounted = discount && discount->IsAvailable(now);
}

bool ItemDescription::IsStackable() const {
    return HasItemComponentDescription<StackableDescription>();
}

// Without implicit components this gives 10000; with ids 3 and 10004 it gives 10005. The result
// already contains the offset that AddImplicitComponent adds to its argument.
int ItemDescription::GetNextImplicitComponentId() const {
    int next = IMPLICIT_COMPONENT_START_ID;
    for (const ItemComponentDescription* component : componentDescriptions) {
        next = std::max(next, component->id + 1);
    }
    return next;
}

// An argument of 2 is stored as 10002. The offset is what keeps the component when DeclareFields
// erases the ids below 10000.
void ItemDescription::AddImplicitComponent(ItemComponentDescription* component, int componentId) {
    component->id = GetImplicitComponentId(componentId);
    component->itemDescription = this;
    componentDescriptions.emplace_back(component);
}
