#pragma once

#include <string>
#include <vector>

#include "game/foundation/platform/RuntimePlatformUtils.h"
#include "game/gamedata/descriptions/Database.h"
#include "game/items/ItemDescription.h"
#include "game/items/loot/LootDescription.h"

class IAPDiscountDescription;
class IapItem;

namespace Requirements {
class RequirementContext;
class RequirementGroup;
}  // namespace Requirements

/// What a store product grants from one player level on.
class IAPLootDescription : public LootDescription {
public:
    void DeclareFields(XmlFields& fields) override;

    int level = 0;
};

/// <iap>: something that is sold for real money. Unless it is `consumable`, it is offered only until it is owned.
class IAPDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    /// The same as CreateIapItem.
    Ptr<Item::BaseItem> CreateItem() override;
    Ptr<IapItem> CreateIapItem();
    SceneObject* CreateIcon(SceneObject* parent) override;

    // While a discount runs, these are the linked product's.
    const std::string& SkuId() const { return Effective().skuId; }
    /// The id of the banner's text.
    const std::string& DescriptionText() const { return Effective().descriptionText; }
    IAPDiscountDescription* GetIapDiscountDescription() const;

    bool IsAvailableToPurchase(const Requirements::RequirementContext* context = nullptr) const;
    bool IsAvailableOnCurrentPlatform() const;
    bool HasTag(std::string_view tag) const;
    /// An offer pack or a timed offer, as opposed to a plain pack of currency.
    virtual bool IsBundle() const { return false; }

    /// Null for a product without loot.
    IAPLootDescription* GetLootDescription(int level) const;
    /// A new roll, for the local player's level.
    std::vector<Ptr<LootReward>> CreateRewards() const;

    bool consumable = false;
    /// In US cents.
    int defaultUSD = 0;
    std::string iconPrefab;
    int shopOrder = 0;
    float originalPriceMultiplier = 0;
    std::vector<RuntimePlatformGroup> runtimePlatformGroups;
    Ptr<Requirements::RequirementGroup> requirements;
    /// By rising level.
    std::vector<Ptr<IAPLootDescription>> lootDescriptions;
    std::vector<std::string> tags;

protected:
    std::string skuId;
    std::string descriptionText;

private:
    const IAPDescription& Effective() const;
    void RequireNotOwned();
};

/// A first purchase that leads on to another product. No element of the game data names it, so none is made yet.
class IAPStarterPackDescription : public IAPDescription {
public:
    void DeclareFields(XmlFields& fields) override;

    int linkedIAPId = 0;
};

/// The products that are sold on this platform, in the order of the game data.
class IapDatabase : public Database {
public:
    IapDatabase();

    static IapDatabase& Instance() { return GetInstance<IapDatabase>(); }

    const std::vector<Ptr<IAPDescription>>& IapDescriptions() const { return iapDescriptions; }
    IAPDescription* FindIapDescription(std::string_view skuId) const;
    std::vector<std::string> GetAllSkuIds() const;

private:
    std::vector<Ptr<IAPDescription>> iapDescriptions;
};
