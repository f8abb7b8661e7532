/*
 * Shows queued banners one after another, each sliding to a target height, resting there and
 * sliding back. The element on show stays at the front of the queue until its banner is done, so a
 * queue that is not empty also means that the loop is running. A banner that cannot be made is
 * skipped.
 */
#include "game/ui/notifications/SlidingNotification.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Template.h"
#include "game/ui/menus/MenuUtils.h"

namespace {

constexpr const char* kContainerTag = "SlidingNotificationContainer";

/// Null when the banner cannot be shown, which must not hold up those behind it.
SceneObject* CreateBanner(const SlidingNotificationQueueElement& element) {
    SceneObject* container = Scenes::FindWithTag(kContainerTag);
    // Slide leaves a finished banner in the container, and it is removed here, when the next one
    // is made.
    MenuUtils::Clear(container);
    SceneObject* banner = container ? MenuUtils::CreateFromTemplate(element.templatePath, container) : nullptr;
    if (!banner) {
        return nullptr;
    }
    // An exception that got out would end ShowAll with its element still queued. The queue would
    // then never go from empty to 1 again, and no later banner would start.
    try {
        Ref(banner->GetInChildren<SlidingNotification>())->SetNotificationData(element.data);
    } catch (const std::exception& failure) {
        Log::Failure("The banner \"{}\" cannot be shown: {}", element.templatePath, failure.what());
        return nullptr;
    }
    return banner;
}

}  // namespace

void SlidingNotificationManager::DeclareFields(Fields& fields) {
    fields.Add("animateTime", animateTime);
    fields.Add("showTime", showTime);
    fields.Add("targetY", targetY);
}

void SlidingNotificationManager::AddNotification(std::string_view templatePath, Managed* data) {
    notificationsQueue.push_back({data, std::string(templatePath)});
    // A size of 1 means that the queue was empty and no loop is running. A second banner makes it
    // 2 and is picked up by the running loop.
    if (notificationsQueue.size() == 1) {
        StartTask(ShowAll());
    }
}

bool SlidingNotificationManager::HasNotificationType(std::string_view templatePath, const Managed* data) const {
    return std::ranges::any_of(notificationsQueue, [&](const SlidingNotificationQueueElement& element) {
        // This includes the banner on show. Data are compared by address, not by content.
        return element.data == data && element.templatePath == templatePath;
    });
}

Task SlidingNotificationManager::ShowAll() {
    while (!notificationsQueue.empty()) {
        if (SceneObject* banner = CreateBanner(notificationsQueue.front())) {
            co_await Slide(banner);
        }
        // Removed only after the slide: any earlier, and a banner added meanwhile would start a
        // second loop.
        notificationsQueue.pop_front();
    }
}

Task SlidingNotificationManager::Slide(Ref<SceneObject> banner) {
    const Vec3 rest = banner->LocalPosition();
    Tweens::LocalPosition(banner, {rest.x, targetY, rest.z}, animateTime).With(Ease::OutQuart);
    // The tween is not awaited, so this wait covers the slide in as well. With 0.5 to animate and
    // 3 to show, the way back starts after 3.5 seconds and ends after 4.
    co_await Seconds(animateTime + showTime);
    Tweens::LocalPosition(banner, rest, animateTime).With(Ease::InQuart);
    co_await Seconds(animateTime);
}
