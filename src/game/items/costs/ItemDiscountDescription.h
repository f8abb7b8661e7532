#pragma once

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "game/gamedata/descriptions/Database.h"
#include "game/gamedata/descriptions/Description.h"
#include "game/gamedata/descriptions/DescriptionLoader.h"

class CostGroupDescription;
class IAPDescription;
class TimeGroupDescription;

/// <itemDiscount>: another price for an item, at certain times or always.
class ItemDiscountDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    bool IsAvailable(DateTime now) const;
    /// In seconds; 0 when it is not running or has no times.
    float GetTimeToExpire(DateTime now) const;

    int itemId = 0;
    Ptr<CostGroupDescription> cost;
    Ptr<TimeGroupDescription> timeGroup;
};

/// <iapDiscount>: while it runs, a store product stands for the linked one.
class IAPDiscountDescription : public ItemDiscountDescription {
public:
    void DeclareFields(XmlFields& fields) override;

    template <class Product = IAPDescription>
    Product* LinkedIAPDescription() const {
        return As<Product>(linkedIAP.GetDescription());
    }

    DescriptionLoader linkedIAP;
    std::vector<std::string> descriptions;
};

/// Every discount of the game data.
class ItemDiscountDatabase : public Database {
public:
    static ItemDiscountDatabase& Instance();

    ItemDiscountDatabase();

    const std::vector<Ptr<ItemDiscountDescription>>& ItemDiscountDescriptions() const { return discounts; }
    /// An item's first discount is its only one.
    ItemDiscountDescription* FindItemDiscountDescription(int itemId) const;

private:
    std::vector<Ptr<ItemDiscountDescription>> discounts;
};
