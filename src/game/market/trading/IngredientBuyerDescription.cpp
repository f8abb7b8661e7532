/*
 * Loads an ingredient's buying limits and weighted amounts from XML, and creates the item
 * component that points back to them.
 */
#include "game/market/trading/IngredientBuyerDescription.h"

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/production/ingredients/IngredientItemDescription.h"

void BuyerAmountDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("ratePercentage", ratePercentage, 0);
    fields.Attribute("weight", weight, 0);
}

void IngredientBuyerDescription::DeclareFields(XmlFields& fields) {
    ItemComponentDescription::DeclareFields(fields);
    // Limits left at 0 make IsAmountDefinedWhenIngredientNotOwned false. It needs a minimum of at
    // least 1 and a maximum above 0, so 0 and 5 fail while 1 and 5 pass.
    fields.Attribute("minAmount", minAmount, 0);
    fields.Attribute("maxAmount", maxAmount, 0);
    fields.Attribute("servingCoin", servingCoin, 0);
    fields.Children("amount", amounts);
}

Ptr<Item::ItemComponent> IngredientBuyerDescription::CreateComponent() {
    return Make<IngredientBuyerComponent>(this);
}

IngredientItemDescription* IngredientBuyerDescription::ingredientItemDescription() const {
    return As<IngredientItemDescription>(itemDescription.Get());
}
