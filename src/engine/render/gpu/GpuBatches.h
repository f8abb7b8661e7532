#pragma once

#include <map>
#include <memory>

#include "engine/render/Pictures.h"

class Batch;

/// The card's copies of the batches, and the draw calls made from them.
class GpuBatches {
public:
    /// Sent once, and kept for as long as the batch lives.
    void Bind(const std::shared_ptr<const Batch>& batch);
    /// For a batch that is drawn in one picture only. It takes the place of the last one sent this way.
    void SendPassing(const Batch& batch);
    void BindPassing() const;

    void Draw(int firstIndex, int indexCount);

    /// Drops the copies of dead batches, and counts from zero.
    void BeginPicture();
    Pictures::Cost Cost() const { return cost; }

private:
    struct Buffers {
        void Send(const Batch& batch, unsigned usage);

        unsigned layout = 0;
        unsigned vertices = 0;
        unsigned indices = 0;
    };

    std::map<std::weak_ptr<const Batch>, Buffers, std::owner_less<>> kept;
    Buffers passing;
    Pictures::Cost cost;
};
