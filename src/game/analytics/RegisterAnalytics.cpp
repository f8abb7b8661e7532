#include "game/analytics/RegisterAnalytics.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/analytics/AnalyticsEventsDescription.h"
#include "game/analytics/experiments/ExperimentDescription.h"
#include "game/analytics/messages/InAppMessageMenu.h"
#include "game/analytics/notifications/InactiveNotifications.h"
#include "game/analytics/notifications/NotificationsScheduler.h"
#include "game/analytics/providers/AttributionManager.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/world/ground/GroundManagers.h"

void RegisterAnalytics() {
    XmlToTypeMappings::AddMapping<AnalyticsEventsDescription>("analyticsEvents");
    XmlToTypeMappings::AddMapping<ExperimentDescription>("experiment");

    XmlToTypeMappings::AddMapping<NotificationsDescription>("notifications");
    NotificationXmlToTypeMappings::AddMapping<InactiveNotificationDescription>("inactiveNotification");
    NotificationXmlToTypeMappings::AddMapping<RandomInactiveNotificationDescription>("randomInactiveNotification");
    RegisterGroundManager<NotificationsScheduler>("NotificationsScheduler");
    RegisterGroundManager<NotificationPermissionManager>("NotificationPermissionManager");

    RegisterComponent<AttributionManager>("AttributionManager");
    RegisterComponent<InAppMessageCloseButton>("InAppMessageCloseButton");
    RegisterComponent<InAppMessageMenu>("InAppMessageMenu");
    RegisterComponent<InAppMessagePollingManager>("InAppMessagePollingManager");
}
