/*
 * Loads store products from the game data, works out which SKU and loot apply at the moment, and
 * keeps the list of products for this platform. Reading a product that is not consumable also adds
 * a rule to its requirements, so ownership is checked together with the rules from the data. SKU
 * lookups go through Effective, which follows running discounts to the linked product; their
 * results can therefore change while the list itself stays the same. Rewards are chosen by the
 * local player's level at the time of the call.
 */
#include "game/monetization/products/IAPDescription.h"

#include <algorithm>

#include "game/foundation/shell/MainController.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/InverseRequirement.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/gamedata/requirements/kinds/OwnItemRequirement.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/costs/ItemDiscountDescription.h"
#include "game/items/rewards/LootReward.h"
#include "game/monetization/products/IapItems.h"

namespace {

/// Discounts that link in a circle end here.
constexpr int kMaxDiscountLinks = 16;

}  // namespace

void IAPLootDescription::DeclareFields(XmlFields& fields) {
    LootDescription::DeclareFields(fields);
    fields.Attribute("level", level, 0).Compared();
}

void IAPDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Attribute("skuId", skuId).Compared();
    fields.Attribute("consumable", consumable, false).Compared();
    fields.Attribute("description", descriptionText).Compared();
    fields.Attribute("defaultUSD", defaultUSD, 0).Compared();
    // The data tools compare these two but never write them back.
    const bool isWritten = fields.IsWriting();
    if (!isWritten) {
        fields.Attribute("originalPriceMultiplier", originalPriceMultiplier, 0.0f).Compared();
    }
    fields.Attribute("iconPrefab", iconPrefab).Compared();
    if (!isWritten) {
        fields.Attribute("shopOrder", shopOrder, 0).Compared();
    }
    fields.ChildTexts("platform", runtimePlatformGroups, true);
    // A list of enum values has no text of its own to compare, so the names are joined into one
    // string, in the order of the data.
    fields.ComparedText("runtimePlatformGroups", [this] {
        std::vector<std::string> names;
        std::ranges::transform(runtimePlatformGroups, std::back_inserter(names), EnumName<RuntimePlatformGroup>);
        return Join(names, ",");
    });
    fields.Child("requirements", requirements).Compared();
    fields.Children("loot", lootDescriptions).Compared();
    fields.ChildTexts("tag", tags);
    fields.ComparedText("tags", [this] { return Join(tags, "\n"); });
    // This has to come after the requirements are read, since the rule is added to them. It is
    // limited to reading because the other passes also run through this method and would add the
    // rule again.
    if (fields.IsReading() && !consumable) {
        RequireNotOwned();
    }
}

// Makes ownership an extra condition on top of those from the data. For example, "A or B" becomes
// a new group that holds the group "A or B" and "does not own this product"; a group of another
// type just gets the rule as one more member.
void IAPDescription::RequireNotOwned() {
    using namespace Requirements;
    // Added to a group of alternatives, the rule would be just one more way to pass.
    if (!requirements || requirements->type == RequirementGroupType::Or) {
        // The exchange puts a new group in place and hands back the old one, which is null if the
        // data had no requirements. This relies on a new group not being of the Or type.
        const Ptr<RequirementGroup> alternatives = std::exchange(requirements, Make<RequirementGroup>());
        if (alternatives) {
            requirements->AddRequirement(alternatives);
        }
    }
    // Owning one is enough to fail the rule, as it inverts "has at least 1 of this id".
    requirements->AddRequirement(Make<InverseRequirement>(Make<HaveItemRequirement>(id, 1).Get()));
}

Ptr<Item::BaseItem> IAPDescription::CreateItem() {
    return CreateIapItem();
}

Ptr<IapItem> IAPDescription::CreateIapItem() {
    return Make<IapItem>(this);
}

SceneObject* IAPDescription::CreateIcon(SceneObject* parent) {
    // The icon is this product's own even while a discount runs; only the SKU and the description
    // text are taken from the linked product.
    return iconPrefab.empty() ? nullptr : Utils::SceneObjectUtils::InstantiateSceneObject(iconPrefab, parent);
}

IAPDiscountDescription* IAPDescription::GetIapDiscountDescription() const {
    return As<IAPDiscountDescription>(GetItemDiscountDescription());
}

// Follows discounts from product to product. If A is discounted to B and B to C, the result is C.
// If A and B link to each other, the loop stops after 16 steps, which is back at A.
const IAPDescription& IAPDescription::Effective() const {
    const IAPDescription* product = this;
    for (int links = 0; links < kMaxDiscountLinks && product->IsDiscounted(); ++links) {
        const IAPDiscountDescription* discount = product->GetIapDiscountDescription();
        // A discount of another kind, or one without a linked product, leaves the product reached
        // so far in effect.
        if (!discount || !discount->LinkedIAPDescription()) {
            break;
        }
        product = discount->LinkedIAPDescription();
    }
    return *product;
}

bool IAPDescription::IsAvailableToPurchase(const Requirements::RequirementContext* context) const {
    return Requirements::IsSatisfiedNullChecked(requirements, context);
}

bool IAPDescription::IsAvailableOnCurrentPlatform() const {
    return RuntimePlatformUtils::MatchCurrentPlatformGroups(runtimePlatformGroups);
}

bool IAPDescription::HasTag(std::string_view tag) const {
    return std::ranges::find(tags, tag) != tags.end();
}

// Picks the last entry whose level the player has reached. With entries for 1, 10 and 20, level 15
// passes 1 and 10, stops at 20 and returns the entry for 10. The early stop depends on the entries
// being sorted by level.
IAPLootDescription* IAPDescription::GetLootDescription(int level) const {
    IAPLootDescription* reached = nullptr;
    for (IAPLootDescription* loot : lootDescriptions) {
        // The first entry is taken whatever its level, so a player below it still gets loot: with
        // a single entry for level 5, level 3 returns that one.
        if (reached && loot->level > level) {
            break;
        }
        reached = loot;
    }
    return reached;
}

LootRewards IAPDescription::CreateRewards() const {
    const IAPLootDescription* loot = GetLootDescription(MainController::GetLocalPlayer()->LevelNumber());
    // A product without loot gives an empty set of rewards, so callers need no null check.
    return loot ? loot->CreateLootRewards() : LootRewards();
}

void IAPStarterPackDescription::DeclareFields(XmlFields& fields) {
    IAPDescription::DeclareFields(fields);
    fields.Attribute("linkedIAPId", linkedIAPId, 0).Compared();
}

IapDatabase::IapDatabase() : iapDescriptions(DescriptionDatabase::FindDescriptions<IAPDescription>()) {
    // Filtered once, on construction, so the lookups below cannot return a product of another
    // platform.
    std::erase_if(iapDescriptions, [](IAPDescription* product) { return !product->IsAvailableOnCurrentPlatform(); });
}

IAPDescription* IapDatabase::FindIapDescription(std::string_view skuId) const {
    // Compares the SKU in effect now. While A is discounted to B, A is found under B's SKU, and if
    // both are in the list, the one that comes first in the game data wins.
    const auto found = std::ranges::find(iapDescriptions, skuId, [](IAPDescription* iap) { return iap->SkuId(); });
    return found != iapDescriptions.end() ? found->Get() : nullptr;
}

// A snapshot of the SKUs in effect now. It can hold the same id twice, when a discounted product
// and the one it links to are both listed.
std::vector<std::string> IapDatabase::GetAllSkuIds() const {
    std::vector<std::string> skuIds;
    for (const IAPDescription* product : iapDescriptions) {
        skuIds.push_back(product->SkuId());
    }
    return skuIds;
}
