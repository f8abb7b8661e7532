// The market's link, and the game guide's suggestions about the market: the default character's offers, a full
// storage and sales waiting to be collected.

#include "game/market/trading/menus/MarketLinks.h"

#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/LocalPlayer.h"
#include "game/items/storage/IngredientStorage.h"
#include "game/market/trading/MarketNpcItem.h"
#include "game/market/trading/TradingManager.h"
#include "game/market/trading/menus/MarketMenu.h"
#include "game/quests/guidance/GameGuide.h"

void ToolTipOpenMarketMenu::Open() {
    if (TradingManager::isMarketEnabled()) {
        Menus::marketMenu->OpenMenu();
    }
    FireOpenEvent();
}

namespace {

bool IsMarketOpen() {
    const TradingManager* market = TradingManager::instance();
    return market && market->IsMarketEnabled();
}

class MarketSuggestionDescription : public SuggestionDescription {
public:
    Ptr<ToolTipLink> CreateToolTipLink() const override { return Make<ToolTipOpenMarketMenu>(); }
};

/// <neighbourMarketSuggestion>: the default character has offers that have not been bought.
class NeighbourMarketSuggestionDescription : public MarketSuggestionDescription {
public:
    bool IsAvailable() const override {
        const MarketNpcItem* offers = MarketNpcItem::GetCurrentNpcMarket();
        return IsMarketOpen() && offers && offers->HasActiveSales();
    }
};

/// <sellItemMarketSuggestion>: a storage is nearly full, so some of it could be sold.
class SellItemMarketSuggestionDescription : public MarketSuggestionDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        MarketSuggestionDescription::DeclareFields(fields);
        fields.Attribute("storageId", storageId);
        fields.Attribute("capacityDeviation", capacityDeviation);
    }

    bool IsAvailable() const override {
        LocalPlayer* player = MainController::GetLocalPlayer();
        if (!IsMarketOpen() || !player) {
            return false;
        }
        const Item::IngredientStorage* storage = Item::IngredientStorage::FindStorage(*player, storageId);
        return storage && storage->GetCapacity() - storage->GetContainedItemCount(/*excludePendingItems=*/true) <=
                              capacityDeviation;
    }

private:
    int storageId = 0;
    int capacityDeviation = 0;
};

/// <marketCollectSaleSuggestion>: a sale has been bought, and its coins wait at the stall.
class MarketCollectSaleSuggestionDescription : public MarketSuggestionDescription {
public:
    bool IsAvailable() const override {
        const TradingManager* market = TradingManager::instance();
        return IsMarketOpen() && market->GetPlayerCompleteSalesCount() >= 1;
    }
};

}  // namespace

void RegisterMarketSuggestions() {
    using Kinds = SuggestionXmlToTypeMappings;
    Kinds::AddMapping<NeighbourMarketSuggestionDescription>("neighbourMarketSuggestion");
    Kinds::AddMapping<SellItemMarketSuggestionDescription>("sellItemMarketSuggestion");
    Kinds::AddMapping<MarketCollectSaleSuggestionDescription>("marketCollectSaleSuggestion");
}
