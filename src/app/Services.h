#pragma once

#include <memory>

class LocalBackend;
class RemoteBackend;
struct LaunchOptions;

/// What the game talks to but does not contain: its servers, and the phone's plugins and SDKs. This is the one place
/// where their stand-ins are made and plugged in, and where tests reach them (`driver.GetServices()`).
///
/// It is made after the settings are read and before the first scene loads, and outlives the engine's shutdown.
class Services {
public:
    explicit Services(const LaunchOptions& options);
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services();

    /// Null when the game plays on a remote server.
    LocalBackend* GetLocalBackend() const { return localBackend.get(); }
    /// Null unless the game plays on a stand-in server of another process (`--server http://…`).
    RemoteBackend* GetRemoteBackend() const { return remoteBackend.get(); }

private:
    std::unique_ptr<LocalBackend> localBackend;
    std::unique_ptr<RemoteBackend> remoteBackend;
};
