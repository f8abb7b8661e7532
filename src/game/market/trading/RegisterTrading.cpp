#include "game/market/trading/RegisterTrading.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/items/ItemXmlToTypeMappings.h"
#include "game/market/trading/IngredientBuyerDescription.h"
#include "game/market/trading/MarketNpcBuyersDescription.h"
#include "game/market/trading/MarketNpcItem.h"
#include "game/market/trading/MarketSettingsDescription.h"
#include "game/market/trading/MarketWorldItem.h"
#include "game/market/trading/TradableDescription.h"
#include "game/market/trading/TradingManager.h"
#include "game/market/trading/TradingStallBuildingDescription.h"

void RegisterTrading() {
    XmlToTypeMappings::AddMapping<MarketSettingsDescription>("marketSettings");
    XmlToTypeMappings::AddMapping<MarketNpcBuyersDescription>("marketBuyers");
    XmlToTypeMappings::AddMapping<MarketWorldDescription>("marketWorld");
    XmlToTypeMappings::AddMapping<MarketNpcDescription>("marketNpc");
    ItemComponentXmlToTypeMappings::AddMapping<TradableDescription>("tradable");
    ItemComponentXmlToTypeMappings::AddMapping<IngredientBuyerDescription>("buyer");
    ItemComponentXmlToTypeMappings::AddMapping<TradingStallBuildingDescription>("tradingStallBuilding");
    RegisterComponent<TradingManager>("TradingManager");
}
