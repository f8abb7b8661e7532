#include "game/foundation/diagnostics/CrashManager.h"

#include <fmt/core.h>

#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/scene/Frame.h"
#include "game/server/requests/ServerAccess.h"
#include "sdk/device/CrashReporting.h"

void CrashManager::LogAction(std::string_view logAction) {
    if (logActions.size() == kMaxLogActionCount) {
        logActions.pop_back();
    }
    logActions.push_front(TruncateUtf16(fmt::format("({}) {}", Frame::Number(), logAction), LOG_MAX_LENGTH));
    UpdateLogMetadata();
}

void CrashManager::SetUserID(std::string_view userID) {
    SetUserMetadata("user_id", userID);
}

void CrashManager::SetSessionId(std::string_view sessionID) {
    SetUserMetadata("session_id", sessionID);
}

void CrashManager::SetUserMetadata(std::string_view key, std::string_view value) {
    CrashReporting::Current().SetUserMetadata(key, value);
}

void CrashManager::OnCreated() {
    if (const OptionalText buildNumber = Files::ReadAsset(fmt::format("{}.txt", BUILDNUMBER_FILENAME))) {
        SetUserMetadata("build_number", Trim(*buildNumber));
    }
    const auto reportUser = [this] { SetUserID(ServerAccess::UserId()); };
    if (ServerAccess::IsInitialized()) {
        reportUser();
    }
    ServerAccess::InitializeEvent().Subscribe(this, reportUser);
    ServerAccess::LoginEvent().Subscribe(this, reportUser);
    ServerAccess::LogoutEvent().Subscribe(this, reportUser);
}

void CrashManager::UpdateLogMetadata() {
    for (std::size_t index = 0; index < logActions.size(); ++index) {
        SetUserMetadata(fmt::format("log_{}", index), logActions[index]);
    }
}
