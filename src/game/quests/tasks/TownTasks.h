#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/items/ItemCategory.h"
#include "game/quests/tasks/QuestProgressTask.h"

/// <purchaseShopItem>: buy from the building shop or the avatar shop.
class PurchaseShopItemTaskDescription : public QuestProgressTaskDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<QuestTask> CreateQuestTask(Quest& quest) override;

    /// Never empty.
    std::vector<ItemCategory> categories;
    ItemSubcategory subcategory = ItemSubcategory::None;
    /// It counts the coins spent instead of the items.
    bool useCoins = false;
    bool isTimeLimited = false;
};

class PurchaseShopItemTask : public QuestProgressTask {
public:
    using QuestProgressTask::QuestProgressTask;

    Ptr<ToolTipLink> CreateToolTipLink() const override;

protected:
    bool TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) override;
    Ptr<QuestTaskNode> CreateQuestTaskNode() const override;
};

/// <marketSale>: counts the coins that change hands on the market.
class MarketSaleTaskDescription : public QuestProgressTaskDescription {
public:
    Ptr<QuestTask> CreateQuestTask(Quest& quest) override;
};

class MarketSaleTask : public QuestProgressTask {
public:
    using QuestProgressTask::QuestProgressTask;

protected:
    bool TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) override;
    Ptr<QuestTaskNode> CreateQuestTaskNode() const override;
};

/// <bookmarkFriend>: make friends, each of whom counts once.
class BookmarkFriendTaskDescription : public QuestProgressTaskDescription {
public:
    Ptr<QuestTask> CreateQuestTask(Quest& quest) override;
};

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

/// <viewBillboardVideo>: watch one of the billboard's videos.
class ViewBillboardVideoTaskDescription : public QuestProgressTaskDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<QuestTask> CreateQuestTask(Quest& quest) override;

    int videoCampaignId = 0;
    int videoId = 0;
};

class ViewBillboardVideoTask : public QuestProgressTask {
public:
    using QuestProgressTask::QuestProgressTask;

    Ptr<ToolTipLink> CreateToolTipLink() const override;

protected:
    bool TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) override;
    Ptr<QuestTaskNode> CreateQuestTaskNode() const override;
};

/// <bingoMilestone>: reach a level of the bingo event.
class BingoMilestoneTaskDescription : public QuestProgressTaskDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<QuestTask> CreateQuestTask(Quest& quest) override;

    int milestone = 0;
};

class BingoMilestoneTask : public QuestProgressTask {
public:
    using QuestProgressTask::QuestProgressTask;

protected:
    bool TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) override;
    Ptr<QuestTaskNode> CreateQuestTaskNode() const override;
};
