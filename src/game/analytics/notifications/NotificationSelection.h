/*
 * Holds the state of a single selection pass, which is entered through Select alone. Select builds
 * the object, lets it move notifications from the remaining list to the selected one, and gives
 * the selected ones back.
 */
#pragma once

#include <limits>
#include <optional>

#include "game/analytics/notifications/NotificationsDescription.h"

/// One pass of choosing the few throttled notifications that are worth disturbing the player for.
class NotificationSelection {
public:
    /// `throttled` is in order of time.
    static PendingNotifications Select(const NotificationsDescription& rules, PendingNotifications throttled);

private:
    using Pick = std::optional<PendingNotification>;

    NotificationSelection(const NotificationsDescription& rules, PendingNotifications throttled)
        : rules(rules), remaining(std::move(throttled)) {}

    void FillWindow(const NotificationThrottleDescription& throttle);
    void ThinOutTheRest();
    void Accept(PendingNotification notification);

    PendingNotifications TakeRemainingBefore(float limit);
    bool KeepsGap(const PendingNotification& notification) const;
    Pick TakeMostImportant(PendingNotifications& candidates) const;
    Pick SelectCandidate(PendingNotifications& candidates);
    Pick SelectRescheduledNotification(float duration);
    Pick SelectLapsedNotifications(PendingNotifications& lapsed) const;
    Pick SelectRemainingNotificationsRandomly(float limit);

    // Held by reference, so the rules must outlive the pass.
    const NotificationsDescription& rules;
    // Kept in order of time, and shortened from the front.
    PendingNotifications remaining;
    // Copies waiting for a later day; one kind may have several.
    PendingNotifications resurfacing;
    PendingNotifications selected;
    // The lowest value lets the first pick pass the gap check.
    float lastSelectedNotificationTime = std::numeric_limits<float>::lowest();
};
