#pragma once

#include <future>
#include <thread>

#include "backend/Server.h"

/// Keeps the server's writer busy, from a thread of its own, from its making until it lets go: what comes meanwhile
/// waits for the writer.
class HeldWriter {
public:
    explicit HeldWriter(Backend::Server& server)
        : holder([this, &server] {
              server.WithStore([this](Backend::Store&) {
                  isHeld.set_value();
                  letGo.get_future().wait();
              });
          }) {
        isHeld.get_future().wait();
    }
    HeldWriter(const HeldWriter&) = delete;
    HeldWriter& operator=(const HeldWriter&) = delete;
    ~HeldWriter() { LetGo(); }

    void LetGo() {
        if (holder.joinable()) {
            letGo.set_value();
            holder.join();
        }
    }

private:
    std::promise<void> isHeld;
    std::promise<void> letGo;
    std::thread holder;
};
