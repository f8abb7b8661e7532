#pragma once

#include <string_view>

/// Collects what a crash report should tell. MainController::LogAction is the short way to leave a breadcrumb.
class ICrashManager {
public:
    virtual ~ICrashManager() = default;

    virtual void LogAction(std::string_view logAction) = 0;
    virtual void SetUserID(std::string_view userID) = 0;
    virtual void SetSessionId(std::string_view sessionID) = 0;
    virtual void SetUserMetadata(std::string_view key, std::string_view value) = 0;
};
