/*
 * Turns the notification descriptions into local notifications when the game pauses or quits, and
 * wipes them on creation and on resume. Each kind that its setting and requirements let through
 * contributes pending notifications. These are sorted by time; the unthrottled ones are scheduled
 * outright and the rest must first pass the selection. Scheduling itself cancels nothing, so it
 * relies on the cleanup that ran before it.
 */
#include "game/analytics/notifications/NotificationsScheduler.h"

#include <algorithm>

#include "game/analytics/notifications/NotificationManagers.h"
#include "game/analytics/notifications/NotificationSelection.h"
#include "game/foundation/platform/BasePlatform.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/requirements/RequirementGroup.h"

void NotificationsScheduler::OnCreated() {
    notificationsDescription = DescriptionDatabase::FindDescription<NotificationsDescription>();
    Cleanup();
}

void NotificationsScheduler::OnPauseChanged(bool paused) {
    isPaused = paused;
    if (paused) {
        ScheduleNotifications();
    } else {
        Cleanup();
    }
}

void NotificationsScheduler::OnQuit() {
    // A pause has already scheduled everything, so quitting from the paused state must not do it a
    // second time.
    if (!isPaused) {
        ScheduleNotifications();
    }
}

void NotificationsScheduler::Cleanup() {
    if (INotificationManager* manager = BasePlatform::GetPlatform()->GetNotificationManager()) {
        manager->ResetBadgeCounter();
        manager->ClearAllReceivedNotifications();
        manager->CancelAllScheduledNotifications();
    }
}

PendingNotifications NotificationsScheduler::CreatePendingNotifications() const {
    PendingNotifications all;
    for (const NotificationDescription* kind : notificationsDescription->notificationDescriptions) {
        if (notificationsDescription->IsNotificationSettingEnabled(kind->settingId) &&
            Requirements::IsSatisfiedNullChecked(kind->requirements)) {
            const PendingNotifications wanted = kind->CreatePendingNotifications();
            all.insert(all.end(), wanted.begin(), wanted.end());
        }
    }
    return all;
}

void NotificationsScheduler::ScheduleNotifications() const {
    // CreatePendingNotifications dereferences the description without a check, so a missing one
    // must be caught here.
    if (!notificationsDescription || !MainController::GetLocalPlayer()) {
        return;
    }
    PendingNotifications pending = CreatePendingNotifications();
    // Stable, so notifications due at the same second keep the order of their descriptions.
    std::stable_sort(pending.begin(), pending.end(),
                     [](const auto& a, const auto& b) { return a.secondsFromNow < b.secondsFromNow; });

    const auto isUnthrottled = [](const auto& notification) {
        return !notification.notificationDescription->throttled;
    };
    // Runs from latest to earliest: of two due in 60 and 300 seconds, the one at 300 is scheduled
    // first.
    for (auto latest = pending.rbegin(); latest != pending.rend(); ++latest) {
        if (isUnthrottled(*latest)) {
            latest->Schedule();
        }
    }
    // Otherwise the selection would see the unthrottled ones too and could schedule them twice.
    std::erase_if(pending, isUnthrottled);
    for (const PendingNotification& selected : NotificationSelection::Select(*notificationsDescription, pending)) {
        selected.Schedule();
    }
}
