#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/PerRun.h"

/// The service that sends crash reports.
class CrashReporting {
public:
    static CrashReporting& Current();

    virtual ~CrashReporting() = default;

    /// Goes with every later report.
    virtual void SetUserMetadata(std::string_view key, std::string_view value) = 0;
};

/// Only keeps the metadata, where a debugger or a test can read it.
class DesktopCrashReporting : public CrashReporting {
public:
    void SetUserMetadata(std::string_view key, std::string_view value) override { metadata[std::string(key)] = value; }

    std::map<std::string, std::string> metadata;
};

inline CrashReporting& CrashReporting::Current() {
    return PerRun<DesktopCrashReporting>();
}
