#pragma once

#include "engine/net/HttpRequest.h"

#include <memory>
#include <optional>
#include <string>

/// Drives any number of transfers without blocking, and keeps their connections for reuse. It must outlive them.
class TransferPool {
public:
    TransferPool();
    TransferPool(const TransferPool&) = delete;
    TransferPool& operator=(const TransferPool&) = delete;
    ~TransferPool();

    /// Does what can be done now, after waiting up to that long for the network to have something to do.
    void Advance(int waitMilliseconds);

private:
    friend class Transfer;

    void* handle;
};

/// One request on the real network. Destroying it drops the connection.
class Transfer {
public:
    Transfer(TransferPool& pool, const HttpRequest& request, const std::string& url);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    static bool StaysOnThisMachine(const std::string& url);
    /// From then on, in this process, a request for any other machine fails at once as if the network were down,
    /// without a lookup. The tests and the bench run so, and nothing they do may leave this machine.
    static void KeepToThisMachine() { keepsToThisMachine = true; }

    bool IsDone() const { return isDone; }
    float Progress() const;
    /// Its error is set for a network failure only, not for an error status.
    HttpResponse TakeResponse() { return std::move(response); }

private:
    static inline bool keepsToThisMachine = false;

    friend class TransferPool;
    struct Handles;

    void Configure(const HttpRequest& request, const std::string& url, bool isLoopback);
    void Complete(int resultCode);
    void Fail(std::string error);

    static std::size_t OnHeader(char* data, std::size_t, std::size_t size, void* transfer);
    static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* transfer);

    TransferPool& pool;
    std::unique_ptr<Handles> handles;
    std::string host;
    HttpResponse response;
    bool isDone = false;
};
