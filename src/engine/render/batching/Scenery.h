#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/base/SlotList.h"
#include "engine/render/batching/Chunk.h"

/// All enabled renderers. Those that stand still rest in chunks; the others are merged anew for every picture. Until a
/// picture is drawn it is only a list.
class Scenery {
public:
    struct ChunkKey {
        auto operator<=>(const ChunkKey&) const = default;

        int layer = 0;
        /// Holds what is textured or vast: mostly floors and the ground.
        bool isWide = false;
        int x = 0;
        int z = 0;
    };

    std::size_t Add(const Renderer& renderer);
    void Remove(std::size_t place);

    /// Notices what has changed. Call it once before each picture.
    void Update();
    std::map<ChunkKey, Chunk>& Chunks() { return chunks; }
    const std::vector<const Renderer*>& Moving() const { return moving; }

private:
    /// Differs whenever a renderer would be drawn differently.
    struct Stamp {
        bool operator==(const Stamp&) const = default;

        std::uint64_t version = 0;
        std::uint32_t transform = 0;
        int layer = 0;
    };

    struct Entry {
        const Renderer* renderer = nullptr;
        Chunk* chunk = nullptr;
        std::optional<Stamp> stamp{};
        int stillPictures = 0;
        int timesWoken = 0;
        bool isUnfitToRest = false;
    };

    void Watch(Entry& entry);
    void TryToRest(Entry& entry);

    SlotList<Entry> entries;
    int newcomers = 0;
    std::map<ChunkKey, Chunk> chunks;
    std::vector<const Renderer*> moving;
    std::vector<MeshPiece> scratch;
};
