/*
 * Reads an item's trading limits and optional sell requirements from game data, and makes the
 * component through which TradingManager finds them on an item.
 */
#include "game/market/trading/TradableDescription.h"

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementGroup.h"

void TradableDescription::DeclareFields(XmlFields& fields) {
    ItemComponentDescription::DeclareFields(fields);
    fields.Attribute("startTradingPrice", startTradingPrice, START_TRADING_PRICE_DEFAULT);
    // Left at 0, this makes TradingManager::WhyNoSale refuse every price above 0.
    fields.Attribute("maxTradingPrice", maxTradingPrice, 0);
    fields.Attribute("maxTradingCount", maxTradingCount, 0);
    fields.Child("sellRequirements", sellRequirements);
}

Ptr<Item::ItemComponent> TradableDescription::CreateComponent() {
    return Make<TradableComponent>(this);
}

bool TradableDescription::AreSellRequirementsSatisfied() const {
    return !sellRequirements || sellRequirements->IsSatisfied();
}
