/*
 * Makes the analytics classes known to the rest of the game, by name, in a single call.
 * Descriptions are tied to XML element names, managers and components to text names, and larger
 * groups are handed to registration functions of their own. The function only registers: it
 * creates none of these objects itself and keeps no record of having run.
 */
#include "game/analytics/RegisterAnalytics.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/analytics/AnalyticsEventsDescription.h"
#include "game/analytics/dimensions/CustomDimensionRequirements.h"
#include "game/analytics/dimensions/CustomDimensions.h"
#include "game/analytics/experiments/AbToolRecords.h"
#include "game/analytics/experiments/ExperimentDescription.h"
#include "game/analytics/measuring/FrameCounter.h"
#include "game/analytics/measuring/MilestoneReporters.h"
#include "game/analytics/measuring/VisitPlayerAnalyticsEvent.h"
#include "game/analytics/messages/InAppMessageMenu.h"
#include "game/analytics/notifications/BuildingNotifications.h"
#include "game/analytics/notifications/FunctionalItemNotifications.h"
#include "game/analytics/notifications/InactiveNotifications.h"
#include "game/analytics/notifications/NotificationLaunchEventAndroidManager.h"
#include "game/analytics/notifications/NotificationsScheduler.h"
#include "game/analytics/notifications/menus/NotificationMenu.h"
#include "game/analytics/providers/AttributionManager.h"
#include "game/analytics/providers/CreateAnalyticsProvider.h"
#include "game/analytics/push/PushTags.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/world/ground/GroundManagers.h"

void RegisterAnalytics() {
    // The text is the XML element name, so it has to match the data files. It differs from the
    // class name, and renaming the class does not affect it.
    XmlToTypeMappings::AddMapping<AnalyticsEventsDescription>("analyticsEvents");
    XmlToTypeMappings::AddMapping<ExperimentDescription>("experiment");
    RegisterAbToolRecords();

    XmlToTypeMappings::AddMapping<NotificationsDescription>("notifications");
    // The two inactive notification elements go into a mapping table of their own, not the general
    // one that holds "notifications" above.
    NotificationXmlToTypeMappings::AddMapping<InactiveNotificationDescription>("inactiveNotification");
    NotificationXmlToTypeMappings::AddMapping<RandomInactiveNotificationDescription>("randomInactiveNotification");
    // Ground managers are registered through a different function from the components below, so a
    // class that changes from one kind to the other has to move its call as well.
    RegisterGroundManager<NotificationsScheduler>("NotificationsScheduler");
    RegisterGroundManager<NotificationPermissionManager>("NotificationPermissionManager");

    RegisterGroundManager<LevelAnalyticsStateManager>("LevelAnalyticsStateManager");

    // These functions register whole families, so a new member of one belongs in its function and
    // not in this list.
    RegisterBuildingNotifications();
    RegisterFunctionalItemNotifications();
    RegisterCustomDimensions();
    RegisterCustomDimensionRequirements();
    RegisterPushTags();

    // The name is passed separately from the type, and the compiler does not check that they
    // agree. In this block each text equals its class name, so renaming a class means deciding
    // about the text too.
    RegisterComponent<FrameCounter>("FrameCounter");
    RegisterComponent<PlaytestRecorderEventManager>("PlaytestRecorderEventManager");
    RegisterComponent<VisitPlayerAnalyticsEvent>("VisitPlayerAnalyticsEvent");
    RegisterComponent<CreateAppAnalyticsProvider>("CreateAppAnalyticsProvider");
    RegisterComponent<CreateSocialNetworkAnalyticsProvider>("CreateSocialNetworkAnalyticsProvider");
    RegisterComponent<NotificationLaunchEventAndroidManager>("NotificationLaunchEventAndroidManager");
    RegisterComponent<NotificationEntry>("NotificationEntry");
    RegisterComponent<NotificationMenu>("NotificationMenu");
    RegisterComponent<ShowNotificationMenuButton>("ShowNotificationMenuButton");
    RegisterComponent<AttributionManager>("AttributionManager");
    RegisterComponent<InAppMessageCloseButton>("InAppMessageCloseButton");
    RegisterComponent<InAppMessageMenu>("InAppMessageMenu");
    RegisterComponent<InAppMessagePollingManager>("InAppMessagePollingManager");
}
