/*
 * Makes the monetization types known to the game under text names, all in one call. Description
 * types are bound to XML element names, while ground managers and components are registered under
 * names of their own. Areas such as purchase requirements, rating, offers, ads and video menus
 * bring their own Register functions, which are called from here along with the direct
 * registrations. The mappings have to be in place before game data that uses these elements is
 * read.
 */
#include "game/monetization/RegisterMonetization.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/monetization/ads/AdConfig.h"
#include "game/monetization/ads/VideoAdItem.h"
#include "game/monetization/ads/VideoAdStand.h"
#include "game/monetization/ads/VideoAds.h"
#include "game/monetization/menus/IapLootEntry.h"
#include "game/monetization/menus/IapMenu.h"
#include "game/monetization/menus/IapShopEntry.h"
#include "game/monetization/menus/NotEnoughResourcesMenu.h"
#include "game/monetization/menus/PurchaseFinishedMenu.h"
#include "game/monetization/menus/StoreButtons.h"
#include "game/monetization/offers/FreeOfferEntry.h"
#include "game/monetization/offers/FreeOffers.h"
#include "game/monetization/offers/IapIndicator.h"
#include "game/monetization/offers/IapPackDescriptions.h"
#include "game/monetization/offers/IapPackStateMachineManager.h"
#include "game/monetization/offers/IapPackStates.h"
#include "game/monetization/offers/OfferGameActions.h"
#include "game/monetization/offers/OfferMenus.h"
#include "game/monetization/offers/TimedIapManager.h"
#include "game/monetization/offers/TimedIapPanel.h"
#include "game/monetization/products/IAPDescription.h"
#include "game/monetization/products/IapItems.h"
#include "game/monetization/products/IapLayoutsDescription.h"
#include "game/monetization/products/PurchaseRequirements.h"
#include "game/monetization/products/ResourcePacks.h"
#include "game/monetization/purchases/IAPManager.h"
#include "game/monetization/purchases/IapEventManager.h"
#include "game/monetization/rating/RateOurApp.h"
#include "game/monetization/video/VideoBillboardMenus.h"
#include "game/monetization/video/VideoCampaigns.h"
#include "game/monetization/video/VideoMenus.h"
#include "game/world/ground/GroundManagers.h"
#include "sdk/store/PretendStore.h"

void RegisterMonetization() {
    // The string is the element name in the XML and the template argument is the class that reads
    // it, so an iap element becomes an IAPDescription. Changing the string means changing the data
    // with it.
    XmlToTypeMappings::AddMapping<IAPDescription>("iap");
    XmlToTypeMappings::AddMapping<IapTransactionDescription>("iapTransaction");
    XmlToTypeMappings::AddMapping<IapLayoutsDescription>("iapLayouts");
    XmlToTypeMappings::AddMapping<CashPackDescription>("cashPack");
    XmlToTypeMappings::AddMapping<CoinPackDescription>("coinPack");
    RegisterPurchaseRequirements();
    RegisterRating();
    RegisterIapPackDescriptions();
    RegisterIapPackRequirements();
    XmlToTypeMappings::AddMapping<IapIndicatorDescription>("iapIndicator");
    RegisterOfferScripts();
    RegisterOfferMenus();
    RegisterTimedIapPanel();
    RegisterFreeOffers();
    RegisterComponent<FreeOfferEntry>("FreeOfferEntry");
    // Maps the ad group, ad provider and ad network elements, and registers AdProviderManager and
    // AdProviderEventManager, so none of those appear below.
    RegisterAdConfig();
    RegisterVideoAds();
    RegisterVideoAdStand();
    RegisterVideoMenus();
    RegisterVideoCampaigns();
    RegisterVideoBillboardMenus();
    XmlToTypeMappings::AddMapping<VideoAdDescription>("videoAd");

    // Managers go through RegisterGroundManager instead of RegisterComponent; a new one added with
    // the components below would miss that registration.
    RegisterGroundManager<IAPManager>("IAPManager");
    RegisterGroundManager<IapEventManager>("IapEventManager");
    RegisterGroundManager<IapPackStateMachineManager>("IapPackStateMachineManager");
    RegisterGroundManager<TimedIapManager>("TimedIapManager");
    RegisterGroundManager<IapIndicatorManager>("IapIndicatorManager");

    // Each string repeats its class name. A class renamed in code keeps its old string unless
    // whatever refers to it by name changes too.
    RegisterComponent<AddResourceButton>("AddResourceButton");
    RegisterComponent<BuyResourcesButton>("BuyResourcesButton");
    RegisterComponent<IapLootEntry>("IapLootEntry");
    RegisterComponent<IapMenu>("IapMenu");
    RegisterComponent<IapPanel>("IapPanel");
    RegisterComponent<IapShopEntry>("IapShopEntry");
    RegisterComponent<NotEnoughResourcesIapPanel>("NotEnoughResourcesIapPanel");
    RegisterComponent<NotEnoughResourcesMenu>("NotEnoughResourcesMenu");
    RegisterComponent<NotEnoughStickerMenu>("NotEnoughStickerMenu");
    // Comes from the SDK's store code, not from the monetization folders, but is registered with
    // the menus here.
    RegisterComponent<PretendStoreSheet>("PretendStoreSheet");
    RegisterComponent<PurchaseFinishedMenu>("PurchaseFinishedMenu");
}
