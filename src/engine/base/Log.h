#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The game's log. Every function may be called from any thread.
///
/// A failure is a fault of the program or its content, and fails any test that did not expect it. What can happen in
/// ordinary play (no network, a refused request) is a warning.
namespace Log {

enum class Level { Info, Warning, Failure };

using Listener = std::function<void(Level, const std::string&)>;
using ListenerId = int;

void Write(Level level, std::string_view message);
void WriteFormatted(Level level, fmt::string_view format, fmt::format_args arguments);

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Info, format, fmt::make_format_args(args...));
}

template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Warning, format, fmt::make_format_args(args...));
}

template <typename... Args>
void Failure(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Failure, format, fmt::make_format_args(args...));
}

/// The listener hears every line, on the thread that wrote it. What it logs itself is not handed back to it.
ListenerId AddListener(Listener listener);
void RemoveListener(ListenerId id);

/// Lines below this level are not printed (warnings and failures are, at first). Listeners still hear them.
void SetPrintedLevel(Level level);

/// The failures logged since they were last taken.
int FailureCount();
std::vector<std::string> TakeFailures();

}  // namespace Log
