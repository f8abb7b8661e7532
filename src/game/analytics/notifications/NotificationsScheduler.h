#pragma once

#include "engine/scene/Component.h"
#include "game/analytics/notifications/NotificationsDescription.h"

/// Schedules the local notifications when the game goes to the background, and cancels them when it comes back.
class NotificationsScheduler : public Component {
public:
    void OnCreated() override;
    void OnPauseChanged(bool paused) override;
    void OnQuit() override;

private:
    static void Cleanup();
    PendingNotifications CreatePendingNotifications() const;
    void ScheduleNotifications() const;

    Ptr<NotificationsDescription> notificationsDescription;
    bool isPaused = false;
};

/// Local notifications need no permission, so this steps aside when it starts.
class NotificationPermissionManager : public Component {
public:
    void OnStarted() override { Destroy(this); }
};
