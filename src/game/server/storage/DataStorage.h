#pragma once

#include "engine/base/Handles.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Keeps blobs (bytes, lines or text) under short names. For the main thread.
///
/// Reading or writing bytes never throws: what is missing or damaged reads as none.
class DataStorage : public Managed {
public:
    using Lines = std::vector<std::string>;

    static Ptr<DataStorage> CreateLocalDataStorage();
    static Ptr<DataStorage> CreateDefaultPlatformSpecificDataStorage(DataStorage& localStorage);

    virtual void WriteAllBytes(std::string_view name, std::string_view bytes) = 0;
    virtual void WriteAllLines(std::string_view name, const Lines& lines) = 0;
    virtual void WriteAllText(std::string_view name, std::string_view text) = 0;
    virtual std::optional<Lines> ReadAllLines(std::string_view name) = 0;
    virtual std::optional<std::string> ReadAllText(std::string_view name) = 0;
    virtual std::optional<std::string> ReadAllBytes(std::string_view name) = 0;
    virtual void Delete(std::string_view name) = 0;
    virtual void Flush() {}
};
