#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "engine/base/BackgroundThread.h"
#include "engine/base/Handles.h"

class DynamicDescriptionManager;
class LocalizationDescription;

/// Fills the description database on a thread of its own, the languages first. Until it is done, the main thread must
/// keep away from the database and from the manager.
class BalanceDataParser : public Managed {
public:
    /// Reads the balance text, and starts the thread.
    explicit BalanceDataParser(DynamicDescriptionManager& manager);

    bool IsDone() const { return !balanceDataParsingThread.IsRunning(); }
    void Wait() { balanceDataParsingThread.Join(); }

    bool HasLanguages() const { return hasLanguages; }
    /// Only once HasLanguages.
    std::vector<LocalizationDescription*> Languages() const;
    /// Only once IsDone: why not even the built-in data could be read, or nothing.
    const std::string& Error() const { return error; }

private:
    void ParseBalanceData(DynamicDescriptionManager& manager, std::string balanceDataXml);

    std::vector<Ptr<LocalizationDescription>> localizationDescriptions;
    std::atomic<bool> hasLanguages = false;
    std::string error;
    /// Last, so that it is joined before the rest goes.
    BackgroundThread balanceDataParsingThread;
};
