/*
 * Supplies three analytics values, the id, personal level and points of the community event the
 * player has joined, and registers their XML names. Each value is read afresh from the manager's
 * active item, and with no manager or no item it is absent rather than 0.
 */
#include "game/events/community/CommunityEventDimensions.h"

#include <string>

#include "game/events/community/CommunityEventDescriptions.h"
#include "game/events/community/CommunityEventItem.h"
#include "game/events/community/CommunityEventManager.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"

CommunityEventItem* CommunityEventCustomDimensionDescription::ActiveItem() {
    const CommunityEventManager* manager = CommunityEventManager::Instance();
    return manager ? manager->activeCommunityEventItem.Get() : nullptr;
}

OptionalText CommunityEventIdCustomDimension::GetValue() const {
    const CommunityEventItem* item = ActiveItem();
    return item ? OptionalText(std::to_string(item->description->id)) : std::nullopt;
}

OptionalText CommunityEventLevelCustomDimension::GetValue() const {
    const CommunityEventItem* item = ActiveItem();
    return item ? OptionalText(std::to_string(item->Level())) : std::nullopt;
}

OptionalText CommunityEventPointsCustomDimension::GetValue() const {
    const CommunityEventItem* item = ActiveItem();
    return item ? OptionalText(std::to_string(item->GetCumulativePoints())) : std::nullopt;
}

// Each name ties an XML element to the class made for it, so it has to match the data exactly.
void RegisterCommunityEventDimensions() {
    XmlToTypeMappings::AddMapping<CommunityEventIdCustomDimension>("communityEventIdCustomDimension");
    XmlToTypeMappings::AddMapping<CommunityEventLevelCustomDimension>("communityEventLevelCustomDimension");
    XmlToTypeMappings::AddMapping<CommunityEventPointsCustomDimension>("communityEventPointsCustomDimension");
}
