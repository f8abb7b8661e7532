#pragma once

#include <functional>
#include <optional>
#include <string>

struct MicroblogSession;

/// The game's way to the microblog: its SDK is started once a process, on first use.
class TwitterAccess {
public:
    /// False until the SDK has been started; it stays started for the rest of the run.
    static bool IsInitialized();
    /// Starts the SDK, once.
    static void Initialize();
    static std::optional<MicroblogSession> CurrentSession();
    /// None when the log-in failed or was cancelled.
    static void LogIn(std::function<void(const std::optional<MicroblogSession>&)> done);
    /// True only when the post went out.
    static void Compose(const MicroblogSession& session, const std::string& imageUri, const std::string& text,
                        std::function<void(bool posted)> done);
};
