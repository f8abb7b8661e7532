#pragma once

#include <memory>
#include <vector>

#include "engine/render/batching/Batch.h"

/// The resting renderers of one patch of ground, merged.
class Chunk {
public:
    struct Range {
        Surface surface;
        int firstIndex = 0;
        int indexCount = 0;
        Bounds bounds;
    };

    struct Baked {
        std::shared_ptr<const Batch> batch;
        std::vector<Range> ranges;
    };

    void Add(const Renderer& renderer);
    void Remove(const Renderer& renderer);
    bool IsEmpty() const { return members.empty(); }

    /// Catches up with who has come and gone. The three below need it.
    void Refresh();
    const Bounds& WorldBounds() const { return bounds; }
    /// Kept until the members change, or it is wanted at a much different size. Each surface has a range for each cell
    /// of a grid over the chunk, so that a view of a corner of it draws that corner alone.
    const Baked& BakedFor(float pixelsPerUnit);
    /// Null when nothing here casts a shadow. A changed chunk gives another batch.
    std::shared_ptr<const Batch> ShadowCasters();

private:
    std::vector<const Renderer*> members;
    bool isStale = false;
    std::vector<MeshPiece> pieces;
    std::vector<std::size_t> casterPieces;
    Bounds bounds;
    Baked baked;
    float bakedScale = 0;
    std::shared_ptr<const Batch> casters;
};
