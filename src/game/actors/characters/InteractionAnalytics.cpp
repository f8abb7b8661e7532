/*
 * Builds and sends two analytics events, one for using a building and one for dealing with another
 * player. Each function gathers its parameters from the current game state and sends the event at
 * once, keeping nothing between calls.
 */
#include "game/actors/characters/InteractionAnalytics.h"

#include "game/actors/activities/InteractiveBuildingActivityUtils.h"
#include "game/analytics/AnalyticsEventUtils.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/social/neighbours/NpcDatabase.h"
#include "game/social/relationships/RelationshipItem.h"
#include "game/social/relationships/RelationshipManager.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItemDescription.h"

namespace InteractionAnalytics {
namespace {

using Parameter = AnalyticsEventParameter;

}  // namespace

// The building must have its Building and item description, as both are dereferenced unchecked.
void SendItemInteraction(InteractiveBuilding& building) {
    const BuildingItemDescription& item = *building.GetBuilding()->GetBuildingItemDescription();
    ZarvoAnalyticsEvent event(AnalyticsEventName::itemInteraction, MainController::GetLocalPlayer());
    // The friend's id is added only on a visit, so its absence marks an interaction in the
    // player's own world.
    if (MainController::IsVisitingFriend()) {
        event.AddParam(Parameter::friendID, AnalyticsEventUtils::GetFriendIdParameterValue(
                                                MainController::GetCurrentlyViewedPlayer()->userId));
    }
    event.AddParam(Parameter::itemID, item.id);
    event.AddParam(Parameter::decorName, item.Name());
    event.AddParam(Parameter::decorCategory, EnumName(item.category));
    event.AddParam(Parameter::decorSubCategory, EnumName(item.subcategory));
    // For a functional building the same name is sent twice, as decorName and again as
    // functionalItemName.
    if (IsFunctionalBuilding(building)) {
        event.AddParam(Parameter::functionalItemName, item.Name());
    }
    event.Send();
}

void SendPlayerInteraction(const std::string& userId, const std::string& interactionType) {
    ZarvoAnalyticsEvent event(AnalyticsEventName::playerInteraction, MainController::GetLocalPlayer());
    event.AddParam(Parameter::friendID, AnalyticsEventUtils::GetFriendIdParameterValue(userId));
    event.AddParam(Parameter::interactionType, interactionType);
    // The status is read at the moment of the call, so a caller that also changes the relationship
    // decides by its order which status is reported. Without relationship data it is "Stranger".
    const RelationshipItem* relationships = RelationshipManager::GetRelationshipItem();
    event.AddParam(Parameter::relationshipStatus,
                   relationships ? relationships->GetStatusName(userId) : std::string("Stranger"));
    event.Send();
}

}  // namespace InteractionAnalytics
