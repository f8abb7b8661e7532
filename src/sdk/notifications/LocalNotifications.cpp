/*
 * Hands out the desktop's notifications object and turns a scheduled subtitle's byte pairs back
 * into UTF-8.
 */
#include "sdk/notifications/LocalNotifications.h"

#include <climits>

#include "engine/base/PerRun.h"
#include "engine/base/Text.h"

LocalNotifications& LocalNotifications::Current() {
    return PerRun<DesktopLocalNotifications>();
}

std::string DesktopLocalNotifications::MessageOf(int id) const {
    const std::string& bytes = scheduled.at(id).subtitle;
    std::u16string units;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto high = static_cast<unsigned char>(bytes[i]);
        const auto low = static_cast<unsigned char>(bytes[i + 1]);
        // The high byte is shifted up by eight bits: 0x20 and 0xAC join to 0x20AC, the euro sign.
        units += static_cast<char16_t>(high << CHAR_BIT | low);
    }
    return FromUtf16(units);
}
