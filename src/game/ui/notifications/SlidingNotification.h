#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "game/foundation/utils/SingletonBehaviour.h"

/// The base of banners. A banner's template rests above the screen's top edge; see UI/Kit/Banner.
class SlidingNotification : public Component {
public:
    /// Called once, with what the banner was queued with.
    virtual void SetNotificationData(Managed* data) = 0;
};

struct SlidingNotificationQueueElement {
    Ptr<Managed> data;
    std::string templatePath;
};

/// Slides banners in and out again, one at a time and in the order of their coming.
class SlidingNotificationManager : public Utils::SingletonBehaviour<SlidingNotificationManager> {
public:
    void AddNotification(std::string_view templatePath, Managed* data);
    /// Whether such a banner, with this very data, is waiting or on screen.
    bool HasNotificationType(std::string_view templatePath, const Managed* data) const;

    void DeclareFields(Fields& fields) override;

private:
    Task ShowAll();
    Task Slide(Ref<SceneObject> banner);

    float animateTime = 0.5f;
    float showTime = 2;
    float targetY = 0;
    std::deque<SlidingNotificationQueueElement> notificationsQueue;
};
