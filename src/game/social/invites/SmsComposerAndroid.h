/*
 * Hands a text to the device's native composer for text messages, after a check of the platform.
 */
#pragma once

#include <string_view>

#include "sdk/device/Device.h"
#include "sdk/device/NativeDialogs.h"

namespace SmsComposerAndroid {

/// Does nothing off Android.
inline void OpenSmsComposer(std::string_view text) {
    if (Device::IsAndroid()) {
        NativeDialogs::Current().ShowSmsComposer(text);
    }
}

}  // namespace SmsComposerAndroid
