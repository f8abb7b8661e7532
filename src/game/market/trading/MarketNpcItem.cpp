/*
 * Runs a timed set of offers from the town's characters: it draws them by slot, level and weight,
 * sells them, saves them and journals the changes. StartOffers is the shared path for a new market
 * and for a refresh; it restarts the timer, draws the offers and then journals the result. An
 * offer holds just a sale id and a bought flag, so price and goods are taken from the sale's
 * description when the player buys. Binary saves and record nodes carry the same state, the timer
 * and the offers, and must be kept in step.
 */
#include "game/market/trading/MarketNpcItem.h"

#include <algorithm>

#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/utils/RandomUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/PlayerLevelRequirement.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/Appointment.h"
#include "game/items/LocalPlayer.h"
#include "game/items/rewards/Loots.h"
#include "game/market/trading/MarketSettingsDescription.h"
#include "game/quests/model/QuestItem.h"
#include "game/quests/model/QuestTaskAction.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/ItemNodes.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/MarketNodes.h"
#include "game/server/saves/SerializerUtils.h"

void MarketNpcSaleDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Attribute("itemId", itemId, 0);
    fields.Attribute("bucketIndex", bucketIndex, 0);
    fields.Attribute("itemName", itemName);
    fields.Attribute("levelLimit", levelLimit, 0);
    fields.Attribute("quantity", quantity, 0);
    fields.Attribute("price", price, 0);
    fields.Attribute("weight", weight, 0);
    fields.Child("requirements", requirements);
}

bool MarketNpcSaleDescription::IsPlayerLevelRequirementSatisfied(int level) const {
    const auto* requirement =
        requirements ? requirements->FindRequirement<Requirements::PlayerLevelRequirement>() : nullptr;
    return !requirement || requirement->IsPlayerLevelSatisfied(level);
}

// Compares the goods and not the sale ids, so two sales of one item count as repeats. A null list
// sets no limit.
bool MarketNpcSaleDescription::IsUniqueInCurrentMarket(const std::vector<int>* chosenItemIds) const {
    return !chosenItemIds || std::ranges::find(*chosenItemIds, itemId) == chosenItemIds->end();
}

void MarketNpcDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Seconds("refreshTime", refreshSaleTime);
    fields.Children("sale", sales);
    if (fields.IsReading()) {
        // The loops over sales use each entry without a null check, so empty ones are removed
        // here.
        std::erase(sales, nullptr);
    }
}

Ptr<Item::BaseItem> MarketNpcDescription::CreateItem() {
    return Make<MarketNpcItem>(this);
}

MarketNpcSaleDescription* MarketNpcDescription::SelectRandomSaleDescription(
    int level, int slot, const std::vector<int>& chosenItemIds) const {
    // Fitting holds what suits the slot and level, and candidates holds those whose goods are not
    // on offer yet. If item 7 is already chosen and the slot has sales of 7 and 9, only 9 remains;
    // if it has 7 alone, 7 is used again.
    std::vector<MarketNpcSaleDescription*> fitting;
    for (const Ptr<MarketNpcSaleDescription>& sale : sales) {
        if (sale->bucketIndex == slot && sale->IsPlayerLevelRequirementSatisfied(level)) {
            fitting.push_back(sale.Get());
        }
    }
    std::vector<MarketNpcSaleDescription*> candidates;
    std::ranges::copy_if(fitting, std::back_inserter(candidates), [&](const MarketNpcSaleDescription* sale) {
        return sale->IsUniqueInCurrentMarket(&chosenItemIds);
    });
    // An item may repeat when nothing else suits the slot.
    if (candidates.empty()) {
        candidates = fitting;
    }
    if (candidates.empty()) {
        return nullptr;
    }
    std::vector<float> weights;
    for (const MarketNpcSaleDescription* sale : candidates) {
        weights.push_back(static_cast<float>(sale->weight));
    }
    // The weights follow the order of the candidates, so the index serves both. The clamp turns -1
    // into 0 and an index past the end into the last one; it needs a non-empty list, which the
    // check above ensures.
    const int index = Utils::RandomUtils::PickRandomWeightEntry(weights, static_cast<float>(MAX_WEIGHT));
    return candidates[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(candidates.size()) - 1))];
}

// Takes the sale's own id, as stored in an offer's saleId, and not the id of the goods. Null when
// no sale has it.
MarketNpcSaleDescription* MarketNpcDescription::FindSale(int saleId) const {
    for (const Ptr<MarketNpcSaleDescription>& sale : sales) {
        if (sale->id == saleId) {
            return sale.Get();
        }
    }
    return nullptr;
}

// The appointment is created with the item, so the other methods use it without a null check.
MarketNpcItem::MarketNpcItem(ItemDescription* description)
    : BaseItem(description), refreshSalesAppointment(Make<Item::Appointment>()) {}

MarketNpcItem* MarketNpcItem::GetCurrentNpcMarket() {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    return player ? player->FindItemWithType<MarketNpcItem>() : nullptr;
}

MarketNpcItem* MarketNpcItem::CreateNpcMarket() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    auto* market = player ? As<MarketNpcItem>(player->FindOrAddItem(MarketNpcDescription::ID)) : nullptr;
    // This runs whether the market was found or just added, so a call for a player who already has
    // one replaces its offers and restarts its timer.
    if (market) {
        market->StartOffers();
    }
    return market;
}

MarketNpcDescription* MarketNpcItem::marketNpcDescription() const {
    return As<MarketNpcDescription>(description.Get());
}

void MarketNpcItem::StartOffers() {
    const MarketNpcDescription* npcMarket = marketNpcDescription();
    refreshSalesAppointment->Reset();
    // Without a description the duration is 0.
    refreshSalesAppointment->Start(NowUtc(), npcMarket ? npcMarket->refreshSaleTime : 0.0F);
    // The item may have no owner, in which case the local player stands in; with neither, the
    // offers are drawn for level 1.
    LocalPlayer* player = Owner() ? Owner() : MainController::GetLocalPlayer();
    CreateRandomSales(player ? player->LevelNumber() : 1);
    // Journalled last, because the record is a snapshot of the item and has to hold the new timer
    // and offers.
    if (ValidationManager* journal = ValidationManager::Instance()) {
        const Ptr<ItemNode> node = As<ItemNode>(WriteSaveData().Get());
        journal->CreateMarketNpcItem(As<MarketNpcItemNode>(node.Get()));
    }
}

bool MarketNpcItem::TryRefreshNpcMarket() {
    if (!refreshSalesAppointment->IsCompleted(NowUtc())) {
        return false;
    }
    // The removal goes to the journal before StartOffers writes the creation, so the entries stand
    // in the order of the events.
    if (ValidationManager* journal = ValidationManager::Instance()) {
        journal->RemoveMarketNpcItem();
    }
    StartOffers();
    return true;
}

bool MarketNpcItem::HasActiveSales() const {
    // False for an empty list as well as for one where all offers are bought.
    return std::ranges::any_of(currentSales, [](const MarketNpcSaleItem& sale) { return !sale.complete; });
}

void MarketNpcItem::CreateRandomSales(int level) {
    currentSales.clear();
    std::vector<int> chosenItemIds;
    const MarketNpcDescription* npcMarket = marketNpcDescription();
    const int slots = MarketSettingsDescription::Get().marketNpcSlotsCount;
    // Slots count from 1 to match bucketIndex. An unfilled slot adds no entry, so a position in
    // currentSales is not a slot number: if slot 2 of 3 stays empty, the offer of slot 3 is at
    // index 1.
    for (int slot = 1; npcMarket && slot <= slots; ++slot) {
        if (const MarketNpcSaleDescription* sale = npcMarket->SelectRandomSaleDescription(level, slot, chosenItemIds)) {
            currentSales.push_back({.saleId = sale->id, .complete = false});
            // Remembered so that later slots prefer other goods.
            chosenItemIds.push_back(sale->itemId);
        }
    }
}

bool MarketNpcItem::BuyItem(MarketNpcSaleItem& sale, const MarketNpcSaleDescription& saleDescription) {
    // The sale is a reference, so the caller must pass the entry of currentSales itself; marking a
    // copy would leave the offer open.
    sale.complete = true;
    LocalPlayer* player = Owner() ? Owner() : MainController::GetLocalPlayer();
    if (!player) {
        return true;
    }
    // The price covers the whole quantity: a sale of 3 units at 50 takes 50 coins, not 150.
    player->AddCoins(-saleDescription.price);
    if (ItemDescription* goods = DescriptionDatabase::FindDescription<ItemDescription>(saleDescription.itemId)) {
        player->AddItems(goods, saleDescription.quantity);
    }
    // The quest notification receives this list to fill, so it has to come before the steps that
    // pay out the rewards and write them to the journal.
    LootRewards rewards;
    if (QuestItem* quests = player->GetQuestItem()) {
        quests->NotifyTaskAction(QuestTaskAction::PurchaseSale, NowUtc(), rewards, {saleDescription.price});
    }
    player->AddPendingLootRewards(rewards);
    for (const Ptr<LootReward>& reward : rewards) {
        player->ApplyLootReward(reward);
    }
    if (ValidationManager* journal = ValidationManager::Instance()) {
        journal->BuyItemMarketNpc(sale.saleId, Loots::WriteLootsNode(rewards));
    }
    return true;
}

// ReadSaveDataImpl takes the values back in exactly this order: version, timer, count, then a
// header, id and flag for each offer. A change here needs the same change there, or later values
// are read from the wrong place.
void MarketNpcItem::WriteSaveDataImpl(BinaryWriter& writer) {
    SerializerUtils::WriteSerializerVersion(writer, 1);
    refreshSalesAppointment->WriteSaveData(writer);
    writer.WriteInt32(static_cast<int>(currentSales.size()));
    for (const MarketNpcSaleItem& sale : currentSales) {
        SerializerUtils::WriteDummySerializerHeader(writer);
        writer.WriteInt32(sale.saleId);
        writer.WriteBool(sale.complete);
    }
}

void MarketNpcItem::ReadSaveDataImpl(BinaryReader& reader) {
    SerializerUtils::ReadSerializerVersion(reader);
    refreshSalesAppointment->ReadSaveData(reader);
    currentSales.clear();
    // A count of 0 or less reads no offers and leaves the list empty.
    for (int left = reader.ReadInt32(); left > 0; --left) {
        SerializerUtils::ReadDummySerializerHeader(reader);
        MarketNpcSaleItem sale;
        sale.saleId = reader.ReadInt32();
        sale.complete = reader.ReadBool();
        currentSales.push_back(sale);
    }
}

Ptr<ItemNode> MarketNpcItem::WriteSaveDataImpl() {
    const auto node = Make<MarketNpcItemNode>();
    node->refreshSalesAppointment = refreshSalesAppointment->WriteNode();
    std::vector<Ptr<MarketNpcSaleNode>> sales;
    for (const MarketNpcSaleItem& sale : currentSales) {
        const auto each = Make<MarketNpcSaleNode>();
        each->saleId = sale.saleId;
        each->complete = sale.complete;
        sales.push_back(each);
    }
    node->currentSales = std::move(sales);
    return node;
}

void MarketNpcItem::ReadSaveDataImpl(const ItemNode& record) {
    const auto* node = As<MarketNpcItemNode>(&record);
    // A record of another kind leaves the item as it was.
    if (!node) {
        return;
    }
    // A record without a timer keeps the present one, while the offers below are replaced in
    // either case.
    if (node->refreshSalesAppointment) {
        refreshSalesAppointment->ReadNode(node->refreshSalesAppointment);
    }
    currentSales.clear();
    for (const Ptr<MarketNpcSaleNode>& sale : node->currentSales) {
        if (sale) {
            currentSales.push_back({.saleId = sale->saleId, .complete = sale->complete});
        }
    }
}
