#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

class Description;

/// The names of the log channels.
struct DebugConstants {
    static constexpr const char* DEBUG_CHANNEL_SELECTION = "SELECTION";
    static constexpr const char* DEBUG_CHANNEL_ANIMATION = "ANIMATION";
    static constexpr const char* DEBUG_CHANNEL_ACTION = "ACTION";
    static constexpr const char* DEBUG_CHANNEL_ACTIVITY = "ACTIVITY";
    static constexpr const char* DEBUG_CHANNEL_IO = "IO";
    static constexpr const char* DEBUG_CHANNEL_SERVER = "SERVER";
    static constexpr const char* DEBUG_CHANNEL_FOODTRUCK = "FOODTRUCK";
    static constexpr const char* DEBUG_CHANNEL_GAMEACTOR = "GAMEACTOR";
    static constexpr const char* DEBUG_CHANNEL_BOOST = "BOOST";
    static constexpr const char* DEBUG_CHANNEL_MARKET = "MARKET";
    static constexpr const char* DEBUG_CHANNEL_DAILY_REWARD = "DAILY_REWARD";
    static constexpr const char* DEBUG_CHANNEL_IAPPACKSTATE = "IAPPACKSTATE";
    static constexpr const char* DEBUG_CHANNEL_AD = "AD";
};

struct DebugConstantsCore {
    static constexpr const char* DEBUG_CHANNEL_FACEBOOK = "FACEBOOK";
    static constexpr const char* DEBUG_CHANNEL_ACHIEVEMENT = "ACHIEVEMENT";
    static constexpr const char* DEBUG_CHANNEL_ANALYTICS = "ANALYTICS";
    static constexpr const char* DEBUG_CHANNEL_LOCAL_NOTIFICATION = "LOCAL_NOTIFICATION";
    static constexpr const char* DEBUG_CHANNEL_OPTIMIZATION = "OPTIMIZATION";
};

/// The developer's log: named channels that can be let through, soft assertions, and the on-screen console. The
/// channel list is read from the preferences the first time it is used in a run.
namespace DebugUtils {

/// A message of a channel that is not let through is dropped; one without a channel always passes.
void Log(std::string_view message, std::string_view channel = {});
/// Formats the text and keeps it to itself.
template <class... Arguments>
void LogFormat(fmt::format_string<Arguments...> format, std::string_view /*channel*/, Arguments&&... arguments) {
    [[maybe_unused]] const std::string text = fmt::format(format, std::forward<Arguments>(arguments)...);
}
void LogWarning(std::string_view message);
void LogError(std::string_view message);
/// Why the debug menu did not do what was asked: a red line on the console, and a warning in the log.
void Refuse(std::string_view message);

void AssertTrue(bool condition, std::string_view message);
void AssertFalse(bool condition, std::string_view message);
void AssertFail(std::string_view message);
void AssertNotNull(const void* object, std::string_view message);
/// Throws std::invalid_argument for a missing list or element.
void AssertUniqueIds(const std::vector<const Description*>* descriptions);

std::vector<std::string>& Channels();
void ReadChannels();
void WriteChannels();
void ClearChannels();
/// Even when it is there already.
void AddChannel(std::string_view name);
void TryAddChannel(std::string_view name);

}  // namespace DebugUtils
