/*
 * Serves reads and writes from one bundle in memory and carries that bundle between the local
 * storage and the cloud. The constructor loads the local copy, and Flush stamps it and sends it
 * out. When a cloud copy arrives, OnCloudDataReady merges it, passes the winner to the side that
 * lacks it and then reports the outcome. A copy that can't be merged stays in savedDataCloud,
 * which holds back Flush's cloud push until ResolveConflict picks a side or a later pull settles
 * it.
 */
#include "game/server/storage/cloud/CloudDataStorage.h"

#include "engine/base/Clock.h"
#include "engine/base/DataError.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "game/server/GameVersion.h"
#include "game/server/saves/BinarySaveUtils.h"
#include "sdk/device/Device.h"

#include <utility>

namespace {

// The whole bundle lies under this single name in the local storage; the names of the blobs exist
// only inside it.
constexpr std::string_view KEY_NAME = "data";
constexpr std::string_view kDeviceKeyPreference = "UniqueDeviceKey";

}  // namespace

CloudDataStorage::CloudDataStorage(DataStorage& localStorage)
    : localDataStorage(&localStorage), savedDataLocal(GetDeviceKey(), GameVersion::AppVersion()) {
    ReadLocalData();
}

// The key is made once and then kept in the preferences. It has to stay the same between runs,
// because the bundle finds this device's own stamp by it; under a new key, its earlier saves would
// look like another device's.
std::string CloudDataStorage::GetDeviceKey() {
    std::string key = Preferences::GetString(kDeviceKeyPreference);
    if (key.empty()) {
        key = Device::Current().UniqueIdentifier() + std::to_string(Clock::LocalNow().Ticks());
        Preferences::SetString(kDeviceKeyPreference, key);
    }
    return key;
}

void CloudDataStorage::ReadLocalData() {
    std::optional<std::string> bytes = localDataStorage->ReadAllBytes(KEY_NAME);
    if (!bytes) {
        return;
    }
    try {
        savedDataLocal.ReadData(std::move(*bytes));
        // Must follow ReadData, which brings in the game version that wrote the file. Otherwise,
        // after an update of the game, the merge would still compare the old version.
        savedDataLocal.SetGameVersion(GameVersion::AppVersion());
    } catch (const DataError& error) {
        // The bundle stays empty and unstamped, so a cloud copy that isn't from a newer game will
        // replace it at the next merge.
        Log::Warning("The local copy of the cloud data cannot be read: {}", error.what());
    }
}

void CloudDataStorage::WriteAllBytes(std::string_view name, std::string_view bytes) {
    savedDataLocal.Set(name, bytes);
}

void CloudDataStorage::WriteAllLines(std::string_view name, const Lines& lines) {
    BinaryWriter writer;
    // Lines are stored as a binary list, so they must be read back with ReadAllLines. Text and
    // bytes are stored unchanged and can be read as either.
    Utils::BinarySaveUtils::WriteStringList(lines, writer);
    savedDataLocal.Set(name, writer.Bytes());
}

void CloudDataStorage::WriteAllText(std::string_view name, std::string_view text) {
    savedDataLocal.Set(name, text);
}

std::optional<DataStorage::Lines> CloudDataStorage::ReadAllLines(std::string_view name) {
    std::optional<std::string> bytes = savedDataLocal.Get(name);
    if (!bytes) {
        return std::nullopt;
    }
    BinaryReader reader(std::move(*bytes));
    return Utils::BinarySaveUtils::ReadStringList(reader);
}

std::optional<std::string> CloudDataStorage::ReadAllText(std::string_view name) {
    return savedDataLocal.Get(name);
}

std::optional<std::string> CloudDataStorage::ReadAllBytes(std::string_view name) {
    return savedDataLocal.Get(name);
}

void CloudDataStorage::Delete(std::string_view name) {
    savedDataLocal.Delete(name);
}

void CloudDataStorage::Flush() {
    // The stamp has to be set before serializing, or the bytes would go out looking unchanged. It
    // is renewed at each Flush, even if no blob was written since the last.
    savedDataLocal.IncrementVersion();
    const std::string bytes = savedDataLocal.Serialize();
    PushToLocalStorage(bytes);
    if (!IsInConflict()) {
        PushToCloud(bytes);
    }
}

void CloudDataStorage::OnCloudDataReady() {
    using enum CloudData::MergeOutcome;
    savedDataCloud = ReadCloudData();
    const CloudData::MergeOutcome outcome = savedDataLocal.TryToMerge(*savedDataCloud);
    // A game version mismatch keeps the cloud copy too, so IsInConflict is then true as well.
    if (outcome != InConflict && outcome != GameVersionMismatch) {
        savedDataCloud.reset();
    }
    if (outcome == Updated) {
        PushToLocalStorage(savedDataLocal.Serialize());
    } else if (outcome == NewerThanIncoming) {
        PushToCloud(savedDataLocal.Serialize());
    }
    // Fired last, when the copies are already stored or pushed and IsInConflict gives the new
    // state, so a listener may call ResolveConflict at once.
    cloudDataReadyEvent.Fire(outcome);
}

void CloudDataStorage::OnCloudDataFailed() {
    cloudDataFailedEvent.Fire();
}

void CloudDataStorage::ResolveConflict(bool useLocal) {
    if (!IsInConflict()) {
        return;
    }
    if (useLocal) {
        // Takes over the other devices' stamps first, so the pushed bundle counts as having seen
        // their changes and the same conflict doesn't return.
        savedDataLocal.MergeRemoteDeviceVersionsFrom(*savedDataCloud);
        PushToCloud(savedDataLocal.Serialize());
    } else {
        savedDataLocal.OverwriteFrom(*savedDataCloud);
        PushToLocalStorage(savedDataLocal.Serialize());
    }
    // Cleared only now, since both branches read from it.
    savedDataCloud.reset();
}

void CloudDataStorage::PushToLocalStorage(std::string_view bytes) {
    localDataStorage->WriteAllBytes(KEY_NAME, bytes);
}
