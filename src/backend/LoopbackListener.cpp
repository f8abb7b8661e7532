#include "backend/LoopbackListener.h"

#include <fmt/core.h>
#include <httplib.h>

#include <stdexcept>
#include <utility>

namespace Backend {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr int kThreadCount = 2;
constexpr int kLengthRequired = 411;

HttpRequest FromWire(const httplib::Request& received) {
    HttpRequest request = {.method = received.method, .url = received.target, .body = received.body};
    for (const auto& [name, value] : received.headers) {
        request.headers.push_back({name, value});
    }
    // The library has taken a multipart form apart.
    for (const auto& [name, part] : received.files) {
        request.body += fmt::format("{}: {}\n", name, part.content);
    }
    return request;
}

void ToWire(HttpResponse response, httplib::Response& sent) {
    sent.status = response.status;
    sent.body = std::move(response.body);
    for (const HttpHeader& header : response.headers) {
        sent.set_header(header.name, header.value);
    }
}

/// The limit on a body holds only for one that is sent plain, with its length.
httplib::Server::HandlerResponse RefuseUnmeasuredBody(const httplib::Request& received, httplib::Response& sent) {
    const bool isEncoded = received.has_header("Transfer-Encoding") || received.has_header("Content-Encoding");
    if (!isEncoded && (received.method == "GET" || received.has_header("Content-Length"))) {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    sent.status = kLengthRequired;
    return httplib::Server::HandlerResponse::Handled;
}

}  // namespace

LoopbackListener::LoopbackListener(std::function<HttpResponse(const HttpRequest&)> answer)
    : server(std::make_unique<httplib::Server>()) {
    const auto handle = [answer = std::move(answer)](const httplib::Request& received, httplib::Response& sent) {
        ToWire(answer(FromWire(received)), sent);
    };
    server->Get(".*", handle).Post(".*", handle);
    server->set_pre_routing_handler(RefuseUnmeasuredBody);
    server->set_payload_max_length(kMaxRequestBytes).set_keep_alive_max_count(1).set_tcp_nodelay(true);
    server->new_task_queue = [] { return new httplib::ThreadPool(kThreadCount); };
    // The library's own options would let two games listen on one port.
    server->set_socket_options([](socket_t) {});

    const int port = server->bind_to_any_port(kHost);
    if (port < 0) {
        throw std::runtime_error("The local backend finds no free port");
    }
    address = fmt::format("http://{}:{}", kHost, port);
    thread = std::thread([this] {
        server->listen_after_bind();
        hasEnded = true;
    });
}

LoopbackListener::~LoopbackListener() {
    // It would not hear of a stop before it has begun to listen.
    while (!server->is_running() && !hasEnded) {
        std::this_thread::yield();
    }
    server->stop();
    thread.join();
}

}  // namespace Backend
