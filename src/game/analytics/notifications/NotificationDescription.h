#pragma once

#include <string>
#include <vector>

#include "game/gamedata/descriptions/Description.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"

class NotificationDescription;
class NotificationSurfaceDescription;
class NotificationThrottleDescription;

namespace Requirements {
class RequirementGroup;
}

/// A notification that the phone might be asked to show. It lasts for one scheduling pass.
struct PendingNotification {
    int Priority() const;
    void Schedule() const;

    float GetRescheduledSecondsFromNow(const NotificationSurfaceDescription& resurface) const;
    void RescheduleResurfacableNotification(const NotificationSurfaceDescription& resurface);
    /// Moves it to its window's end and out of the quiet hours, where the throttle asks for that.
    void TryPostponePendingNotification(const NotificationThrottleDescription& throttle);

    const NotificationDescription* notificationDescription = nullptr;
    std::string message;
    float secondsFromNow = 0;
    /// The text id that the message was made from. It is reported when the notification is opened.
    std::string notificationName;
};

using PendingNotifications = std::vector<PendingNotification>;

/// A kind of notification: it looks at one part of the player's state, changes nothing, and says what is worth telling.
class NotificationDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;
    virtual PendingNotifications CreatePendingNotifications() const = 0;

    /// The lower, the more important.
    int priority = 0;
    std::string textId;
    bool throttled = false;
    bool delayable = false;
    int settingId = 0;
    int resurfaceCount = 0;
    Ptr<Requirements::RequirementGroup> requirements;

protected:
    /// Looks the message up, which uses up the placeholders that were set for it.
    PendingNotification NotifyIn(double seconds) const { return NotifyIn(seconds, textId); }
    PendingNotification NotifyIn(double seconds, const std::string& messageId) const;
};

using NotificationXmlToTypeMappings = DescriptionXmlToTypeMappings<NotificationDescription>;
