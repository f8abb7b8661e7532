#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/net/HttpRequest.h"

namespace httplib {
class Server;
}

namespace Backend {

/// Takes HTTP requests on a free port of 127.0.0.1 for as long as it lives, and hands them on, on threads of its own.
class LoopbackListener {
public:
    static constexpr std::size_t kMaxRequestBytes = std::size_t{4} << 20;

    /// Throws std::runtime_error when there is no port to be had.
    explicit LoopbackListener(std::function<HttpResponse(const HttpRequest&)> answer);
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;
    ~LoopbackListener();

    /// "http://127.0.0.1:40123".
    const std::string& Address() const { return address; }

private:
    std::unique_ptr<httplib::Server> server;
    std::string address;
    std::atomic<bool> hasEnded = false;
    std::thread thread;
};

}  // namespace Backend
