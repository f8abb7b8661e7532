#pragma once

#include "engine/base/Event.h"
#include "game/server/storage/DataStorage.h"
#include "game/server/storage/cloud/CloudData.h"

/// A storage whose blobs form one bundle, kept both in the local storage and by a cloud service that a subclass talks
/// to. Nothing is written until Flush.
class CloudDataStorage : public DataStorage {
public:
    explicit CloudDataStorage(DataStorage& localStorage);

    void WriteAllBytes(std::string_view name, std::string_view bytes) override;
    void WriteAllLines(std::string_view name, const Lines& lines) override;
    void WriteAllText(std::string_view name, std::string_view text) override;
    std::optional<Lines> ReadAllLines(std::string_view name) override;
    std::optional<std::string> ReadAllText(std::string_view name) override;
    std::optional<std::string> ReadAllBytes(std::string_view name) override;
    void Delete(std::string_view name) override;
    /// The cloud is left alone while there is a conflict.
    void Flush() override;

    virtual bool IsCloudAvailable() const { return false; }
    /// Ends in OnCloudDataReady or OnCloudDataFailed.
    virtual void PullFromCloud() = 0;

    bool IsInConflict() const { return savedDataCloud.has_value(); }
    void ResolveConflict(bool useLocal);

    static std::string GetDeviceKey();

    Event<CloudData::MergeOutcome> cloudDataReadyEvent;
    Event<> cloudDataFailedEvent;

protected:
    /// The bundle that has arrived from the service.
    virtual CloudData ReadCloudData() = 0;
    virtual void PushToCloud(const std::string& bytes) = 0;

    void OnCloudDataReady();
    void OnCloudDataFailed();

private:
    void ReadLocalData();
    void PushToLocalStorage(std::string_view bytes);

    Ptr<DataStorage> localDataStorage;
    CloudData savedDataLocal;
    /// Held only until it is settled which copy to keep.
    std::optional<CloudData> savedDataCloud;
};
