/*
 * Opens a blocking TCP connection to the loopback address in its constructor, then sends and
 * receives raw bytes with no protocol added.
 */
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

/// A bare connection to a listener on this machine, for what a well-behaved client never sends.
class BareSocket {
public:
    explicit BareSocket(int port) : handle(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        isConnected = connect(handle, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        // The limit holds for each recv, not for the whole of Receive; a silent listener ends the
        // reading instead of hanging the test.
        const timeval patience = {.tv_sec = 5, .tv_usec = 0};
        setsockopt(handle, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience));
    }
    BareSocket(const BareSocket&) = delete;
    BareSocket& operator=(const BareSocket&) = delete;
    ~BareSocket() { close(handle); }

    bool IsConnected() const { return isConnected; }
    int Handle() const { return handle; }
    void Send(std::string_view bytes) const {
        // MSG_NOSIGNAL turns writing to a closed connection into an error that the assertion
        // reports, where SIGPIPE would end the process.
        ASSERT_EQ(send(handle, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
    }

    /// All that comes until the listener closes the connection, or until the text has come.
    std::string Receive(std::string_view awaited = {}) const {
        std::string received;
        char buffer[4096];
        // The search covers all bytes so far, so a text split between two reads is found.
        while (awaited.empty() || received.find(awaited) == std::string::npos) {
            const ssize_t count = recv(handle, buffer, sizeof(buffer), 0);
            // Zero means closed, a negative count an error or a timeout; either way the bytes so
            // far are returned.
            if (count <= 0) {
                break;
            }
            received.append(buffer, static_cast<std::size_t>(count));
        }
        return received;
    }

private:
    int handle;
    bool isConnected = false;
};
