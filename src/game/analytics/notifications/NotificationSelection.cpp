/*
 * Thins a time-ordered list of notifications down to those that will be sent. Each throttle takes
 * what falls before its end and makes up to its count of picks: first an ordinary candidate, then
 * an earlier one moved to a later day, then an inactivity call. What lies beyond the last window
 * is cut into repeating windows with at most one pick each. The time of the last pick is shared by
 * all steps and keeps the picks apart.
 */
#include "game/analytics/notifications/NotificationSelection.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "game/analytics/notifications/InactiveNotifications.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/utils/CollectionUtils.h"

namespace {

bool IsMoreImportant(const PendingNotification& a, const PendingNotification& b) {
    return a.Priority() < b.Priority();
}

PendingNotification TakeOut(PendingNotifications& list, PendingNotifications::iterator place) {
    PendingNotification taken = std::move(*place);
    // Erasing invalidates iterators into the list, so callers must not use `place` afterwards.
    list.erase(place);
    return taken;
}

}  // namespace

PendingNotifications NotificationSelection::Select(const NotificationsDescription& rules,
                                                   PendingNotifications throttled) {
    NotificationSelection selection(rules, std::move(throttled));
    // Durations all count from now, and each window removes what it takes. With durations of one
    // and three days, the second window sees only what falls from day one up to day three.
    for (const NotificationThrottleDescription* throttle : rules.notificationThrottleDescriptions) {
        selection.FillWindow(*throttle);
    }
    // ThinOutTheRest divides by this duration. When it is zero, whatever remains after the
    // throttles is dropped.
    if (rules.repeatThrottleDuration > 0) {
        selection.ThinOutTheRest();
    }
    return std::move(selection.selected);
}

void NotificationSelection::FillWindow(const NotificationThrottleDescription& throttle) {
    PendingNotifications candidates;
    PendingNotifications lapsed;
    for (const PendingNotification& notification : TakeRemainingBefore(throttle.duration)) {
        const NotificationDescription* kind = notification.notificationDescription;
        // Copies are set aside before any pick is made, so a notification that loses here can come
        // back in this window or a later one. A negative count adds none.
        resurfacing.insert(resurfacing.end(), std::max(kind->resurfaceCount, 0), notification);
        (As<InactiveNotificationDescription>(kind) ? lapsed : candidates).push_back(notification);
    }
    // TakeMostImportant keeps the first among equals, so the shuffle decides between equal
    // priorities.
    IListExtension::Shuffle(candidates);

    for (int turn = 0; turn < throttle.count; ++turn) {
        Pick pick = SelectCandidate(candidates);
        pick = pick ? pick : SelectRescheduledNotification(throttle.duration);
        pick = pick ? pick : SelectLapsedNotifications(lapsed);
        if (pick) {
            // Postponing comes before Accept, so that the next gap is measured from the final
            // time.
            pick->TryPostponePendingNotification(throttle);
            Accept(*pick);
        }
    }
}

void NotificationSelection::ThinOutTheRest() {
    while (!remaining.empty()) {
        const float first = remaining.front().secondsFromNow;
        // With a repeat of 86400 and a first time of 100000, the window ends at 86400 * (1 + 1) =
        // 172800. The limit always lies past the first one, so each round removes at least that
        // and the loop ends.
        const float windowEnd = rules.repeatThrottleDuration * (std::floor(first / rules.repeatThrottleDuration) + 1);
        // Rounding must not leave the first one outside its own window.
        const float limit = std::max(windowEnd, std::nextafter(first, std::numeric_limits<float>::infinity()));
        if (const Pick pick = SelectRemainingNotificationsRandomly(limit)) {
            Accept(*pick);
        }
    }
}

void NotificationSelection::Accept(PendingNotification notification) {
    lastSelectedNotificationTime = notification.secondsFromNow;
    selected.push_back(std::move(notification));
}

PendingNotifications NotificationSelection::TakeRemainingBefore(float limit) {
    // This needs the list in order of time: the cut is made at the first one that reaches the
    // limit, and nothing behind it is looked at.
    const auto end = std::find_if(remaining.begin(), remaining.end(),
                                  [&](const auto& notification) { return notification.secondsFromNow >= limit; });
    PendingNotifications taken(remaining.begin(), end);
    remaining.erase(remaining.begin(), end);
    return taken;
}

bool NotificationSelection::KeepsGap(const PendingNotification& notification) const {
    // The difference is signed, so anything earlier than the last pick fails unless the minimum is
    // negative. With a minimum of 3600 and a last pick at 7200, 10000 is refused and 10800 passes.
    return notification.secondsFromNow - lastSelectedNotificationTime >= rules.minTimeBetweenNotifications;
}

NotificationSelection::Pick NotificationSelection::TakeMostImportant(PendingNotifications& candidates) const {
    auto best = candidates.end();
    for (auto candidate = candidates.begin(); candidate != candidates.end(); ++candidate) {
        if (KeepsGap(*candidate) && (best == candidates.end() || IsMoreImportant(*candidate, *best))) {
            best = candidate;
        }
    }
    return best == candidates.end() ? Pick() : TakeOut(candidates, best);
}

NotificationSelection::Pick NotificationSelection::SelectCandidate(PendingNotifications& candidates) {
    const Pick pick = TakeMostImportant(candidates);
    if (pick) {
        // Once a kind has been picked in its own right, its waiting copies go, including those
        // from earlier windows.
        std::erase_if(resurfacing, [&](const PendingNotification& clone) {
            return clone.notificationDescription->id == pick->notificationDescription->id;
        });
    }
    return pick;
}

NotificationSelection::Pick NotificationSelection::SelectRescheduledNotification(float duration) {
    std::stable_sort(resurfacing.begin(), resurfacing.end(), IsMoreImportant);
    const DateTime now = NowUtc().ToLocal();
    // This is the date one day before the window's end. At noon on the 1st with a three-day window
    // it is the 3rd, so only a resurface day of 2 fits.
    const DateTime lastDay = now.AddSeconds(duration).AddDays(-1).Date();
    for (const NotificationSurfaceDescription* resurface : rules.notificationSurfaceDescriptions) {
        if (now.AddDays(resurface->day).Date() != lastDay) {
            continue;
        }
        const auto clone = std::find_if(resurfacing.begin(), resurfacing.end(), [&](const auto& candidate) {
            const float gap = candidate.GetRescheduledSecondsFromNow(*resurface) - lastSelectedNotificationTime;
            // A copy whose own time was already on that day is passed over. The gap is absolute
            // here, so a copy may also land before the last pick if it is far enough away.
            return now.AddSeconds(candidate.secondsFromNow).Date() != lastDay &&
                   std::abs(gap) >= rules.minTimeBetweenNotifications;
        });
        if (clone != resurfacing.end()) {
            clone->RescheduleResurfacableNotification(*resurface);
            return TakeOut(resurfacing, clone);
        }
    }
    return std::nullopt;
}

NotificationSelection::Pick NotificationSelection::SelectLapsedNotifications(PendingNotifications& lapsed) const {
    return TakeMostImportant(IListExtension::Shuffle(lapsed));
}

NotificationSelection::Pick NotificationSelection::SelectRemainingNotificationsRandomly(float limit) {
    // The whole window leaves the remaining list, so those that are not picked are dropped.
    PendingNotifications window = TakeRemainingBefore(limit);
    Random::Shuffle(window);
    return TakeMostImportant(window);
}
