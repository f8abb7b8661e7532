/*
 * Merges and removes tags, and passes an opened message to the callback held in the options.
 */
#include "sdk/notifications/PushSdk.h"

#include "engine/base/PerRun.h"

PushSdk& PushSdk::Current() {
    return PerRun<DesktopPushSdk>();
}

void DesktopPushSdk::SendTags(const Tags& sent) {
    // Merged by name, so tags absent from the new set stay.
    for (const auto& [name, value] : sent) {
        tags[name] = value;
    }
}

void DesktopPushSdk::DeleteTag(const std::string& name) {
    tags.erase(name);
}

void DesktopPushSdk::Open(const OpenedNotification& notification) const {
    if (options.onOpened) {
        options.onOpened(notification);
    }
}
