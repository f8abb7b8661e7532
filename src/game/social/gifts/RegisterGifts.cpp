/*
 * Ties the names used in the game data and in templates to the classes behind them, for friends'
 * gifts, the inbox, customer service and promotions.
 */
#include "game/social/gifts/RegisterGifts.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/social/gifts/CustomerServiceGifts.h"
#include "game/social/gifts/GiftDescription.h"
#include "game/social/gifts/GiftInboxChecker.h"
#include "game/social/gifts/GiftManager.h"
#include "game/social/gifts/InboxPanel.h"
#include "game/social/gifts/PromoGifts.h"
#include "game/world/ground/GroundManagers.h"

// The strings are the link to the data and do not follow the class names: renaming a class needs
// no change to them, but changing a string cuts off data that uses the old one.
void RegisterGifts() {
    XmlToTypeMappings::AddMapping<GiftDescription>("gift");
    XmlToTypeMappings::AddMapping<SingleUseCodesDescription>("singleusecodes");
    RegisterComponent<GiftManager>("GiftManager");
    RegisterComponent<GiftInboxChecker>("GiftInboxChecker");
    RegisterComponent<InboxPanel>("InboxPanel");
    RegisterComponent<GiftEntry>("GiftEntry");
    RegisterComponent<AcceptAllButton>("AcceptAllButton");
    RegisterComponent<SendMoreGiftsButton>("SendMoreGiftsButton");
    RegisterComponent<SendGiftButton>("SendGiftButton");
    RegisterComponent<OpenGiftInboxButton>("OpenGiftInboxButton");

    XmlToTypeMappings::AddMapping<PromoGiftDescription>("promoGift");
    XmlToTypeMappings::AddMapping<PromoGiftHistoryItemDescription>("promoGiftHistory");
    // These two are registered as ground managers, unlike GiftManager, which is an ordinary
    // component.
    RegisterGroundManager<CustomerServiceMessageManager>("CustomerServiceMessageManager");
    RegisterGroundManager<PromoGiftManager>("PromoGiftManager");
    RegisterComponent<CustomerServiceGiftMenu>("CustomerServiceGiftMenu");
    RegisterComponent<PromoGiftMenu>("PromoGiftMenu");
}
