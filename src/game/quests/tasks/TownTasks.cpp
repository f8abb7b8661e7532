#include "game/quests/tasks/TownTasks.h"

#include <algorithm>

#include "game/avatars/shop/AvatarShopMenu.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/BaseItem.h"
#include "game/market/shop/ToolTipOpenBuildingShop.h"
#include "game/monetization/video/VideoCampaigns.h"
#include "game/server/records/QuestNodes.h"
#include "game/world/catalogue/ShopItemDescription.h"

namespace {

bool IsWanted(const ShopItemDescription& item, const PurchaseShopItemTaskDescription& wanted) {
    const auto matches = [&](ItemCategory category) {
        return ItemCategoryExtensions::CompareEqual(item.category, category);
    };
    return (!wanted.isTimeLimited || item.itemTypeTag == ItemTypeTag::Limited) &&
           std::any_of(wanted.categories.begin(), wanted.categories.end(), matches) &&
           ItemSubcategoryExtensions::CompareEqual(item.subcategory, wanted.subcategory);
}

}  // namespace

void PurchaseShopItemTaskDescription::DeclareFields(XmlFields& fields) {
    QuestProgressTaskDescription::DeclareFields(fields);
    fields.Attribute("useCoins", useCoins);
    fields.Attribute("isTimeLimited", isTimeLimited);
    fields.Attribute("subcategory", subcategory, ItemSubcategory::None);
    fields.ChildTexts("category", categories);
    if (fields.IsReading() && categories.empty()) {
        categories = {ItemCategory::None};
    }
}

bool PurchaseShopItemTask::TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) {
    const auto& wanted = DescriptionAs<PurchaseShopItemTaskDescription>();
    const auto* item = args.ObjectAt<Item::BaseItem>(0);
    const auto* bought = item ? As<ShopItemDescription>(item->description) : nullptr;
    if (!bought || !IsWanted(*bought, wanted)) {
        return false;
    }
    const int amount = wanted.useCoins ? bought->GetCoinCost() : 1;
    return amount >= 1 && PaySteps(rewards, amount);
}

Ptr<ToolTipLink> PurchaseShopItemTask::CreateToolTipLink() const {
    const auto& wanted = DescriptionAs<PurchaseShopItemTaskDescription>();
    if (wanted.action == QuestTaskAction::PurchaseBuildingItem) {
        const auto isIndoor = [](ItemCategory category) {
            return ItemCategoryExtensions::CompareEqual(category, ItemCategory::Indoor);
        };
        if (wanted.categories.size() > 1 && std::ranges::any_of(wanted.categories, isIndoor) &&
            ItemSubcategoryExtensions::CompareEqual(wanted.subcategory, ItemSubcategory::Living)) {
            return Make<ToolTipOpenBuildingShop>(ItemCategory::Indoor, ItemSubcategory::Living);
        }
        return Make<ToolTipOpenBuildingShop>(wanted.categories.front(), wanted.subcategory);
    }
    return wanted.action == QuestTaskAction::PurchaseAvatarItem ? Make<ToolTipOpenAvatarShop>() : nullptr;
}

bool MarketSaleTask::TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) {
    const int* price = args.ValueAt<int>(0);
    return price && PaySteps(rewards, *price);
}

bool BookmarkFriendTask::TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) {
    const auto* userId = args.ValueAt<std::string>(0);
    return userId && friendIds.insert(*userId).second && PaySteps(rewards, 1);
}

void BookmarkFriendTask::ReadSaveData(const Utils::JsonNode& record) {
    QuestProgressTask::ReadSaveData(record);
    if (const auto* node = As<const BookmarkFriendTaskNode>(&record)) {
        friendIds = std::set(node->friendIds.begin(), node->friendIds.end());
    }
}

Ptr<QuestTaskNode> BookmarkFriendTask::CreateQuestTaskNode() const {
    const auto node = Make<BookmarkFriendTaskNode>();
    node->friendIds = std::vector(friendIds.begin(), friendIds.end());
    return node;
}

void ViewBillboardVideoTaskDescription::DeclareFields(XmlFields& fields) {
    QuestProgressTaskDescription::DeclareFields(fields);
    fields.Attribute("videoCampaignId", videoCampaignId);
    fields.Attribute("videoId", videoId);
}

bool ViewBillboardVideoTask::TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) {
    const auto& wanted = DescriptionAs<ViewBillboardVideoTaskDescription>();
    return args.Equals(0, wanted.videoCampaignId) && args.Equals(1, wanted.videoId) &&
           QuestProgressTask::TryNotifyTaskAction(rewards, args);
}

Ptr<ToolTipLink> ViewBillboardVideoTask::CreateToolTipLink() const {
    return Make<ToolTipOpenVideoBillboard>(DescriptionAs<ViewBillboardVideoTaskDescription>().videoId);
}

void BingoMilestoneTaskDescription::DeclareFields(XmlFields& fields) {
    QuestProgressTaskDescription::DeclareFields(fields);
    fields.Attribute("milestone", milestone);
}

bool BingoMilestoneTask::TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) {
    const bool namesLevel = args.Size() == 1 && args.ValueAt<int>(0);
    return (!namesLevel || args.Equals(0, DescriptionAs<BingoMilestoneTaskDescription>().milestone)) &&
           QuestProgressTask::TryNotifyTaskAction(rewards, args);
}
