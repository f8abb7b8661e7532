#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/items/ItemCategory.h"
#include "game/quests/tasks/QuestTaskKind.h"

class PurchaseShopItemTask : public QuestTaskKind<QuestProgressTask, PurchaseShopItemTaskNode> {
public:
    using QuestTaskKind::QuestTaskKind;

    Ptr<ToolTipLink> CreateToolTipLink() const override;

protected:
    bool TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) override;
};

/// <purchaseShopItem>: buy from the building shop or the avatar shop.
class PurchaseShopItemTaskDescription : public QuestTaskKindDescription<PurchaseShopItemTask> {
public:
    void DeclareFields(XmlFields& fields) override;

    /// Never empty.
    std::vector<ItemCategory> categories;
    ItemSubcategory subcategory = ItemSubcategory::None;
    /// It counts the coins spent instead of the items.
    bool useCoins = false;
    bool isTimeLimited = false;
};

class MarketSaleTask : public QuestTaskKind<QuestProgressTask, MarketSaleTaskNode> {
public:
    using QuestTaskKind::QuestTaskKind;

protected:
    bool TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) override;
};

/// <marketSale>: counts the coins that change hands on the market.
class MarketSaleTaskDescription : public QuestTaskKindDescription<MarketSaleTask> {};

/// It remembers whom it has counted.
class BookmarkFriendTask : public QuestProgressTask {
public:
    using QuestProgressTask::QuestProgressTask;

    void ReadSaveData(const Utils::JsonNode& record) override;

protected:
    bool TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) override;
    Ptr<QuestTaskNode> CreateQuestTaskNode() const override;

private:
    std::set<std::string> friendIds;
};

/// <bookmarkFriend>: make friends, each of whom counts once.
class BookmarkFriendTaskDescription : public QuestTaskKindDescription<BookmarkFriendTask> {};

class ViewBillboardVideoTask : public QuestTaskKind<QuestProgressTask, ViewBillboardVideoTaskNode> {
public:
    using QuestTaskKind::QuestTaskKind;

    Ptr<ToolTipLink> CreateToolTipLink() const override;

protected:
    bool TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) override;
};

/// <viewBillboardVideo>: watch one of the billboard's videos.
class ViewBillboardVideoTaskDescription : public QuestTaskKindDescription<ViewBillboardVideoTask> {
public:
    void DeclareFields(XmlFields& fields) override;

    int videoCampaignId = 0;
    int videoId = 0;
};

class BingoMilestoneTask : public QuestTaskKind<QuestProgressTask, BingoMilestoneTaskNode> {
public:
    using QuestTaskKind::QuestTaskKind;

protected:
    bool TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) override;
};

/// <bingoMilestone>: reach a level of the bingo event.
class BingoMilestoneTaskDescription : public QuestTaskKindDescription<BingoMilestoneTask> {
public:
    void DeclareFields(XmlFields& fields) override;

    int milestone = 0;
};
