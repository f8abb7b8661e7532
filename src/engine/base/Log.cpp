#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace Log {
namespace {

/// A fault that repeats in every frame must not fill the memory.
constexpr std::size_t kMaxKeptFailures = 1000;

spdlog::level::level_enum PrinterLevel(Level level) {
    if (level == Level::Info) {
        return spdlog::level::info;
    }
    return level == Level::Warning ? spdlog::level::warn : spdlog::level::err;
}

struct State {
    State() {
        printer.set_pattern("%H:%M:%S.%e %l: %v");
        printer.set_level(PrinterLevel(Level::Warning));
    }

    std::recursive_mutex mutex;
    spdlog::logger printer{"pellbrook", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::map<ListenerId, Listener> listeners;
    ListenerId lastListenerId = 0;
    bool isNotifying = false;
    std::vector<std::string> failures;
    int failureCount = 0;
};

/// Never destroyed, since destructors that run at exit may still log.
State& TheLog() {
    static State& state = *new State;
    return state;
}

void NotifyListeners(State& state, Level level, const std::string& message) {
    if (std::exchange(state.isNotifying, true)) {
        return;
    }
    for (const auto& [id, listener] : std::map(state.listeners)) {
        try {
            listener(level, message);
        } catch (const std::exception& error) {
            Failure("A log listener failed: {}", error.what());
        }
    }
    state.isNotifying = false;
}

}  // namespace

void Write(Level level, std::string_view message) {
    State& state = TheLog();
    const std::scoped_lock lock(state.mutex);
    state.printer.log(PrinterLevel(level), spdlog::string_view_t(message.data(), message.size()));
    if (level == Level::Failure) {
        ++state.failureCount;
        if (state.failures.size() < kMaxKeptFailures) {
            state.failures.emplace_back(message);
        }
    }
    NotifyListeners(state, level, std::string(message));
}

void WriteFormatted(Level level, fmt::string_view format, fmt::format_args arguments) {
    Write(level, fmt::vformat(format, arguments));
}

ListenerId AddListener(Listener listener) {
    State& state = TheLog();
    const std::scoped_lock lock(state.mutex);
    state.listeners.emplace(++state.lastListenerId, std::move(listener));
    return state.lastListenerId;
}

void RemoveListener(ListenerId id) {
    const std::scoped_lock lock(TheLog().mutex);
    TheLog().listeners.erase(id);
}

void SetPrintedLevel(Level level) {
    TheLog().printer.set_level(PrinterLevel(level));
}

int FailureCount() {
    const std::scoped_lock lock(TheLog().mutex);
    return TheLog().failureCount;
}

std::vector<std::string> TakeFailures() {
    State& state = TheLog();
    const std::scoped_lock lock(state.mutex);
    state.failureCount = 0;
    return std::exchange(state.failures, {});
}

}  // namespace Log
