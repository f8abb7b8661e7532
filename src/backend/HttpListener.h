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

/// Takes HTTP requests for as long as it lives, and hands them on, on threads of its own.
class HttpListener {
public:
    static constexpr std::size_t kMaxRequestBytes = std::size_t{4} << 20;

    struct Options {
        /// Loopback unless another is asked for: "0.0.0.0" takes requests from the whole network.
        std::string host = "127.0.0.1";
        /// 0 for any free one.
        int port = 0;
        int threads = 2;
    };

    /// On a free port of 127.0.0.1. Throws std::runtime_error when there is none to be had.
    explicit HttpListener(std::function<HttpResponse(const HttpRequest&)> answer);
    /// Throws std::runtime_error, naming the address, when it cannot listen there.
    HttpListener(std::function<HttpResponse(const HttpRequest&)> answer, const Options& options);
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;
    ~HttpListener();

    /// "http://127.0.0.1:40123".
    const std::string& Address() const { return address; }
    int Port() const { return port; }

private:
    std::unique_ptr<httplib::Server> server;
    std::string address;
    int port = 0;
    std::atomic<bool> hasEnded = false;
    std::thread thread;
};

}  // namespace Backend
