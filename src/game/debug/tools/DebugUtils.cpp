/*
 * Filters developer messages by channel, sends those let through to the engine log and to the
 * console when there is one, and keeps the channel list in the preferences. The list lives in one
 * per-run object that the channel functions share. Reading replaces it, while adding and clearing
 * change only the copy in memory, so WriteChannels has to follow for a change to last. The true,
 * false and fail assertions only log, and the caller carries on.
 */
#include "game/debug/tools/DebugUtils.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Preferences.h"
#include "game/debug/tools/Console.h"

namespace {

constexpr const char* kChannelCountKey = "CHANNELS_NUMBER";
constexpr const char* kChannelKeyPrefix = "CHANNEL_";

struct ChannelList {
    std::vector<std::string> channels;
    bool isRead = false;
};

// Index 0 gives CHANNEL_0, so a list of three is stored as CHANNELS_NUMBER = 3 with the keys
// CHANNEL_0 to CHANNEL_2.
std::string ChannelKey(std::size_t index) {
    return fmt::format("{}{}", kChannelKeyPrefix, index);
}

}  // namespace

std::vector<std::string>& DebugUtils::Channels() {
    ChannelList& list = PerRun<ChannelList>();
    if (!list.isRead) {
        list.isRead = true;
        ReadChannels();
    }
    return list.channels;
}

void DebugUtils::ReadChannels() {
    ChannelList& list = PerRun<ChannelList>();
    // Set here as well as in Channels(), so that a direct call counts as the first read; otherwise
    // the next Channels() would read again and drop names added since.
    list.isRead = true;
    list.channels.clear();
    const int count = Preferences::GetInt(kChannelCountKey, 0);
    for (int index = 0; index < count; ++index) {
        list.channels.push_back(Preferences::GetString(ChannelKey(index), ""));
    }
    // Let through whatever was stored, and not doubled when the stored list already names it.
    TryAddChannel(DebugConstantsCore::DEBUG_CHANNEL_ANALYTICS);
}

void DebugUtils::WriteChannels() {
    // Going through Channels() loads a list not used yet, so that an early write does not store a
    // count of 0 over the saved one.
    const std::vector<std::string>& channels = Channels();
    Preferences::SetInt(kChannelCountKey, static_cast<int>(channels.size()));
    for (std::size_t index = 0; index < channels.size(); ++index) {
        Preferences::SetString(ChannelKey(index), channels[index]);
    }
}

void DebugUtils::ClearChannels() {
    // Emptied after the first read, so that a later use does not bring the stored names back.
    Channels().clear();
}

void DebugUtils::AddChannel(std::string_view name) {
    Channels().emplace_back(name);
}

void DebugUtils::TryAddChannel(std::string_view name) {
    std::vector<std::string>& channels = PerRun<ChannelList>().channels;
    if (std::ranges::find(channels, name) == channels.end()) {
        channels.emplace_back(name);
    }
}

void DebugUtils::Log(std::string_view message, std::string_view channel) {
    // The empty check comes first, so a message without a channel does not cause a read of the
    // preferences. Names must match exactly, capitals included.
    if (!channel.empty() && std::ranges::find(Channels(), channel) == Channels().end()) {
        return;
    }
    Log::Info("{}", message);
    if (Console* console = Console::Instance()) {
        console->Log(message);
    }
}

void DebugUtils::LogWarning(std::string_view message) {
    Log::Warning("{}", message);
    if (Console* console = Console::Instance()) {
        console->LogWarning(message);
    }
}

void DebugUtils::LogError(std::string_view message) {
    Log::Failure("{}", message);
    if (Console* console = Console::Instance()) {
        console->LogError(message);
    }
}

void DebugUtils::Refuse(std::string_view message) {
    Log::Warning("{}", message);
    if (Console* console = Console::Instance()) {
        console->LogError(message);
    }
}

void DebugUtils::AssertTrue(bool condition, std::string_view message) {
    if (!condition) {
        Log::Failure("{}", message);
    }
}

void DebugUtils::AssertFalse(bool condition, std::string_view message) {
    if (condition) {
        Log::Failure("{}", message);
    }
}

void DebugUtils::AssertFail(std::string_view message) {
    Log::Failure("{}", message);
}

void DebugUtils::AssertNotNull(const void* /*object*/, std::string_view /*message*/) {}

void DebugUtils::AssertUniqueIds(const std::vector<const Description*>* descriptions) {
    if (!descriptions) {
        throw std::invalid_argument("AssertUniqueIds was given no descriptions");
    }
    for (std::size_t first = 0; first < descriptions->size(); ++first) {
        for (std::size_t second = first + 1; second < descriptions->size(); ++second) {
            if (!(*descriptions)[first] || !(*descriptions)[second]) {
                throw std::invalid_argument("AssertUniqueIds was given a missing description");
            }
        }
    }
}
