#include "backend/HttpListener.h"

#include <fmt/core.h>
#include <httplib.h>

#include <stdexcept>
#include <utility>

namespace Backend {
namespace {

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

HttpListener::HttpListener(std::function<HttpResponse(const HttpRequest&)> answer)
    : HttpListener(std::move(answer), Options()) {}

HttpListener::HttpListener(std::function<HttpResponse(const HttpRequest&)> answer, const Options& options)
    : server(std::make_unique<httplib::Server>()) {
    const auto handle = [answer = std::move(answer)](const httplib::Request& received, httplib::Response& sent) {
        ToWire(answer(FromWire(received)), sent);
    };
    server->Get(".*", handle).Post(".*", handle);
    server->set_pre_routing_handler(RefuseUnmeasuredBody);
    server->set_payload_max_length(kMaxRequestBytes).set_keep_alive_max_count(1).set_tcp_nodelay(true);
    server->new_task_queue = [threads = options.threads] { return new httplib::ThreadPool(threads); };
    // The library's own options would let two servers listen on one port. This one only lets a server that was
    // stopped listen again at once, on a port that its last connections still hold.
    server->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });

    port = options.port == 0 ? server->bind_to_any_port(options.host) : options.port;
    if (port < 0 || (options.port != 0 && !server->bind_to_port(options.host, options.port))) {
        throw std::runtime_error(options.port == 0 ? fmt::format("There is no free port on {}", options.host)
                                                   : fmt::format("Cannot listen on {}:{}: it is taken, or not this "
                                                                 "machine's",
                                                                 options.host, options.port));
    }
    const bool isIpv6 = options.host.find(':') != std::string::npos;
    address =
        isIpv6 ? fmt::format("http://[{}]:{}", options.host, port) : fmt::format("http://{}:{}", options.host, port);
    thread = std::thread([this] {
        server->listen_after_bind();
        hasEnded = true;
    });
}

HttpListener::~HttpListener() {
    // It would not hear of a stop before it has begun to listen.
    while (!server->is_running() && !hasEnded) {
        std::this_thread::yield();
    }
    server->stop();
    thread.join();
}

}  // namespace Backend
