/*
 * Binds the names of the trading feature to its C++ types in one function. Descriptions, item
 * components and achievements go into mapping tables of their own, keyed by XML name, and runtime
 * components go into the component registry. A name has to be registered before anything looks it
 * up, so RegisterTrading must run before game data or templates that use these names are read.
 */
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
#include "game/market/trading/TradingAchievements.h"
#include "game/market/trading/TradingManager.h"
#include "game/market/trading/TradingStallBuilding.h"
#include "game/market/trading/TradingStallBuildingDescription.h"
#include "game/market/trading/menus/CreateSaleMenu.h"
#include "game/market/trading/menus/MarketButton.h"
#include "game/market/trading/menus/MarketLinks.h"
#include "game/market/trading/menus/MarketMenu.h"
#include "game/market/trading/menus/SaleEntries.h"

void RegisterTrading() {
    // The string is the key and the template argument the type bound to it. Renaming a class
    // therefore leaves the data valid, whereas changing a string breaks the data that uses it.
    XmlToTypeMappings::AddMapping<MarketSettingsDescription>("marketSettings");
    XmlToTypeMappings::AddMapping<MarketNpcBuyersDescription>("marketBuyers");
    XmlToTypeMappings::AddMapping<MarketWorldDescription>("marketWorld");
    XmlToTypeMappings::AddMapping<MarketNpcDescription>("marketNpc");
    // These descriptions belong to a part of an item and not to a whole one, hence the separate
    // table: TradableDescription derives from ItemComponentDescription, while
    // MarketWorldDescription above derives from ItemDescription.
    ItemComponentXmlToTypeMappings::AddMapping<TradableDescription>("tradable");
    ItemComponentXmlToTypeMappings::AddMapping<IngredientBuyerDescription>("buyer");
    ItemComponentXmlToTypeMappings::AddMapping<TradingStallBuildingDescription>("tradingStallBuilding");
    RegisterComponent<TradingManager>("TradingManager");
    RegisterMarketSuggestions();
    // The achievement classes themselves are not named here: each description type carries its
    // achievement as the template argument of AchievementKindDescription.
    AchievementXmlToTypeMappings::AddMapping<EarnTradeCoinAchievementDescription>("earnTradeCoinAchievement");
    AchievementXmlToTypeMappings::AddMapping<SpendTradeCoinAchievementDescription>("spendTradeCoinAchievement");
    AchievementXmlToTypeMappings::AddMapping<CreateTradesAchievementDescription>("createTradesAchievement");
    // In the RegisterComponent calls the string equals the class name, unlike the XML names above,
    // so a component name leads straight to its class. Keep the two equal when adding one.
    RegisterComponent<TradingStallBuildingLocal>("TradingStallBuildingLocal");
    RegisterComponent<TradingStallBuildingVisit>("TradingStallBuildingVisit");
    RegisterComponent<MarketButton>("MarketButton");
    RegisterComponent<MarketMenu>("MarketMenu");
    RegisterComponent<MyTradesMarketPanel>("MyTradesMarketPanel");
    RegisterComponent<FriendsMarketPanel>("FriendsMarketPanel");
    RegisterComponent<WorldMarketPanel>("WorldMarketPanel");
    RegisterComponent<MarketPlayerEntry>("MarketPlayerEntry");
    RegisterComponent<MarketFriendEntry>("MarketFriendEntry");
    RegisterComponent<MarketWorldPlayerEntry>("MarketWorldPlayerEntry");
    RegisterComponent<MarketDefaultFriendEntry>("MarketDefaultFriendEntry");
    RegisterComponent<MarketConnectToFacebookButton>("MarketConnectToFacebookButton");
    RegisterComponent<MarketAddFriendEntry>("MarketAddFriendEntry");
    RegisterComponent<SaleEntry>("SaleEntry");
    RegisterComponent<SaleEntryOther>("SaleEntryOther");
    RegisterComponent<SaleEntryDefaultFriend>("SaleEntryDefaultFriend");
    RegisterComponent<MarketConfirmMenu>("MarketConfirmMenu");
    RegisterComponent<MyTradesCancelOkButton>("MyTradesCancelOkButton");
    RegisterComponent<MyTradesCancelAbortButton>("MyTradesCancelAbortButton");
    RegisterComponent<UnlockPremiumSlotButton>("UnlockPremiumSlotButton");
    RegisterComponent<UnlockFriendSlotButton>("UnlockFriendSlotButton");
    RegisterComponent<MarketPaidRefreshWorldButton>("MarketPaidRefreshWorldButton");
    RegisterComponent<MarketFlyingIcon>("MarketFlyingIcon");
    RegisterComponent<CreateSaleMenu>("CreateSaleMenu");
    RegisterComponent<CreateSalePanel>("CreateSalePanel");
    RegisterComponent<MarketIngredientEntry>("MarketIngredientEntry");
    RegisterComponent<HoldRepeatButton>("HoldRepeatButton");
}
