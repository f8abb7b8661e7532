#pragma once

#include <vector>

#include "game/gamedata/descriptions/Description.h"

/// <orderCount>: the size of the board from so many completed workbenches on.
class OrderSettingOrderCountDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    int workbenchCount = 0;
    int count = 0;
};

/// <customerCount>: the share of the seats that are taken while so many orders are being served.
class OrderSettingCustomerCountDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    int servingOrderCount = 0;
    float seatMultiplyer = 0;
};

/// <storageLimit>: how much of a storage one order may ask for.
class OrderSettingStorageLimitDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    int GetLimitCount(int capacity) const;

    int storageId = 0;
    /// Of the storage's capacity.
    float percentage = 0;
    int maxCount = 0;
};

/// <orderSetting>: tunes the restaurant's board. Where a list is empty, its look-ups give null or 0.
class OrderSettingDescription : public Description {
public:
    /// Settings of all zeros stand in when the game data has none.
    static Ptr<OrderSettingDescription> Instance();

    void DeclareFields(XmlFields& fields) override;

    int GetOrderCountDescriptionIndex(int workbenchCount) const;
    OrderSettingOrderCountDescription* GetOrderCountDescription(int workbenchCount) const;
    int GetOrderCount(int workbenchCount) const;
    /// Null and 0 at the last entry.
    OrderSettingOrderCountDescription* GetNextLevelOrderCountDescription(int workbenchCount) const;
    int GetNextLevelOrderCount(int workbenchCount) const;
    int GetMaxOrderCount() const;

    OrderSettingCustomerCountDescription* GetCustomerCountDescription(int servingOrderCount) const;
    float GetSeatMultiplyer(int servingOrderCount) const;

    /// Null for a storage without a limit.
    OrderSettingStorageLimitDescription* GetStorageLimitDescription(int storageId) const;

    /// Both in seconds.
    int bonusOrderCooldown = 0;
    int discardTime = 0;
    /// A share from this range moves from a random order's experience to its coins.
    float servingRewardMultiplyerMin = 0;
    float servingRewardMultiplyerMax = 0;
    /// The chance of one more hard order while the hard ones are the majority.
    float orderDifficultyRatio = 0;
    /// The first two are in rising order.
    std::vector<Ptr<OrderSettingOrderCountDescription>> orderCounts;
    std::vector<Ptr<OrderSettingCustomerCountDescription>> customerCounts;
    std::vector<Ptr<OrderSettingStorageLimitDescription>> storageLimits;
};
