/*
 * Ties the names used in game data and templates to the C++ types built for them, with separate
 * mapping tables for the different families of XML elements, so each string is a lookup key that
 * must change together with the data that uses it.
 */
#include "game/social/news/RegisterNews.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/gamedata/balance/DynamicDataLoader.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/items/ItemXmlToTypeMappings.h"
#include "game/social/news/NewsDescription.h"
#include "game/social/news/NewsLinks.h"
#include "game/social/news/NewsManager.h"
#include "game/social/news/NewsStates.h"
#include "game/social/news/Newsstand.h"
#include "game/world/ground/GroundManagers.h"

void RegisterNews() {
    DynamicDataXmlToTypeMappings::AddMapping<NewsDescription>("news");
    // Image and icon names go into tables of their own, so a short name such as "url" or "item"
    // need only be unique within its family.
    NewsImageXmlToTypeMappings::AddMapping<NewsImageUrlDescription>("url");
    NewsImageXmlToTypeMappings::AddMapping<NewsImageAmazonDescription>("amazon");
    NewsIconXmlToTypeMappings::AddMapping<NewsIconPrefabDescription>("prefab");
    NewsIconXmlToTypeMappings::AddMapping<NewsIconItemDescription>("item");
    RegisterNewsLinks();
    RegisterNewsSteps();
    XmlToTypeMappings::AddMapping<NewsStatesDescription>("newsStates");
    ItemComponentXmlToTypeMappings::AddMapping<NewsstandBuildingDescription>("newsstandBuilding");
    RegisterGroundManager<NewsManager>("NewsManager");
    RegisterComponent<NewsstandMenu>("NewsstandMenu");
    RegisterComponent<NewsstandEntry>("NewsstandEntry");
    RegisterComponent<FacebookIncentiveNewsstandEntry>("FacebookIncentiveNewsstandEntry");
    RegisterComponent<NewsstandDot>("NewsstandDot");
}
