/*
 * Implements the world market item, which holds a refresh timer and a list of user ids, and the
 * description that reads its settings and makes the item. CreateMarketWorld finds or adds the item
 * on the local player and leaves its timer due; without a player both static methods give null.
 * Saving and loading carry the timer and the ids through a MarketWorldItemNode.
 */
#include "game/market/trading/MarketWorldItem.h"

#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/Appointment.h"
#include "game/items/LocalPlayer.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/ItemNodes.h"
#include "game/server/records/MarketNodes.h"

void MarketWorldDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Attribute("maxEntries", maxEntries, 0);
    fields.Seconds("refreshTime", refreshTime);
    fields.Seconds("cleanPreviousUserIdsTime", cleanPreviousUserIdsTime);
}

Ptr<Item::BaseItem> MarketWorldDescription::CreateItem() {
    return Make<MarketWorldItem>(this);
}

MarketWorldItem::MarketWorldItem(ItemDescription* description)
    : BaseItem(description), refreshAppointment(Make<Item::Appointment>()) {}

MarketWorldItem* MarketWorldItem::GetMarketWorldItem() {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    return player ? player->FindItemWithType<MarketWorldItem>() : nullptr;
}

MarketWorldItem* MarketWorldItem::CreateMarketWorld() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    auto* item = player ? As<MarketWorldItem>(player->FindOrAddItem(MarketWorldDescription::ID)) : nullptr;
    if (!item) {
        return nullptr;
    }
    const MarketWorldDescription* description = item->marketWorldDescription();
    item->refreshAppointment->Reset();
    item->refreshAppointment->Start(NowUtc(), description ? static_cast<float>(description->refreshTime) : 0.0F);
    // The timer has just been started for the full refreshTime; the skip is what makes it count as
    // due at once, because TradingManager::IsWorldMarketRefreshDue accepts a skipped timer.
    item->refreshAppointment->SetSkipped(true);
    if (ValidationManager* journal = ValidationManager::Instance()) {
        journal->CreateMarketWorldItem();
    }
    return item;
}

MarketWorldDescription* MarketWorldItem::marketWorldDescription() const {
    return As<MarketWorldDescription>(description.Get());
}

Ptr<ItemNode> MarketWorldItem::WriteSaveDataImpl() {
    const auto node = Make<MarketWorldItemNode>();
    node->refreshAppointment = refreshAppointment->WriteNode();
    node->userIds = userIds;
    return node;
}

void MarketWorldItem::ReadSaveDataImpl(const ItemNode& record) {
    const auto* node = As<MarketWorldItemNode>(&record);
    // A record of another node type leaves the item as it was.
    if (!node) {
        return;
    }
    // A record without a timer keeps the one made in the constructor, so WriteSaveDataImpl still
    // has an appointment to write.
    if (node->refreshAppointment) {
        refreshAppointment->ReadNode(node->refreshAppointment);
    }
    userIds.assign(node->userIds.begin(), node->userIds.end());
}
