#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>

/// pellbrook-server in a process of its own, as a player starts it, on a free port of 127.0.0.1. It ends with this.
class ServerProcess {
public:
    /// Waits until it listens. Throws std::runtime_error when it does not start.
    explicit ServerProcess(std::filesystem::path database, std::uint64_t seed = 1);
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess();

    /// What a game is started with: "http://127.0.0.1:40123/api/".
    const std::string& Url() const { return url; }
    /// "http://127.0.0.1:40123".
    std::string Origin() const;

    /// With SIGKILL, at once.
    void Kill();
    /// With SIGTERM, as Ctrl-C does, and waits for it to end. True when it ended well.
    bool Stop();
    /// Starts it again on the same database and port, as a player does after a crash.
    void Restart();

private:
    void Launch();

    std::filesystem::path database;
    std::uint64_t seed;
    pid_t process = 0;
    /// 0 until it has one.
    int port = 0;
    std::string url;
};
