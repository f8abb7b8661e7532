#pragma once

#include <deque>
#include <string>

#include "engine/scene/Component.h"
#include "game/foundation/diagnostics/ICrashManager.h"

/// Keeps the crash reporting service supplied with the newest breadcrumbs, the build and the user.
class CrashManager : public Component, public ICrashManager {
public:
    static constexpr const char* BUILDNUMBER_FILENAME = "buildnumber";
    static constexpr int LOG_MAX_LENGTH = 1024;

    void LogAction(std::string_view logAction) override;
    void SetUserID(std::string_view userID) override;
    void SetSessionId(std::string_view sessionID) override;
    void SetUserMetadata(std::string_view key, std::string_view value) override;

    void OnCreated() override;

private:
    static constexpr std::size_t kMaxLogActionCount = 10;

    void UpdateLogMetadata();

    /// Newest first.
    std::deque<std::string> logActions;
};
