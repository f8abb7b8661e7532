#pragma once

#include "engine/base/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A bundle of named blobs that several devices share. Each device stamps it when it saves, and the stamps tell which
/// copy is the newer.
class CloudData {
public:
    enum class MergeOutcome { NoChange, NewerThanIncoming, Updated, InConflict, GameVersionMismatch };

    /// The ticks of each device's local clock, by device key.
    using Stamps = OrderedMap<std::string, std::int64_t>;
    using Blobs = OrderedMap<std::string, std::string>;

    static constexpr int MAX_DEVICE_COUNT = 50;

    CloudData(std::string deviceKey, std::string gameVersion);

    std::optional<std::string> Get(std::string_view name) const;
    void Set(std::string_view name, std::string_view bytes);
    void Delete(std::string_view name);

    /// Stamps the bundle for this device.
    void IncrementVersion();
    const Stamps& Versions() const { return versions; }
    void SetGameVersion(std::string version);

    /// Throws a DataError, and then has changed nothing.
    void ReadData(std::string bytes);
    /// First drops the oldest stamps of other devices, down to MAX_DEVICE_COUNT.
    std::string Serialize();

    /// Takes over the incoming bundle when only that one has changed.
    MergeOutcome TryToMerge(const CloudData& incoming);
    void OverwriteFrom(const CloudData& other);
    void MergeRemoteDeviceVersionsFrom(const CloudData& incoming);

private:
    void TrimDeviceVersions();
    std::optional<std::string> FindOldestRemoteDeviceVersionKey() const;
    bool HasNewerVersionsFromRemoteDevices(const Stamps& incoming) const;

    std::string deviceKey;
    std::string gameVersion;
    Stamps versions;
    Blobs data;
};
