#include "engine/render/batching/Chunk.h"

#include <algorithm>
#include <array>

namespace {

/// How much the scale may change before the detail is chosen again.
constexpr float kScaleTolerance = 1.3f;
/// Cells to a side. More would make more draw calls than the triangles that they spare would cost.
constexpr int kCellsAcross = 4;
/// For a chunk that is flat, or thin, in one direction.
constexpr float kThinnestCell = 1e-3f;

}  // namespace

void Chunk::Add(const Renderer& renderer) {
    members.push_back(&renderer);
    isStale = true;
}

void Chunk::Remove(const Renderer& renderer) {
    std::erase(members, &renderer);
    isStale = true;
}

void Chunk::Refresh() {
    if (!isStale) {
        return;
    }
    isStale = false;
    pieces.clear();
    casterPieces.clear();
    bounds = {};
    baked = {};
    casters.reset();
    for (const Renderer* member : members) {
        const std::size_t first = pieces.size();
        member->CollectPieces(Quat(), pieces);
        for (std::size_t i = first; i < pieces.size(); ++i) {
            bounds.Include(BoundsOf(pieces[i]));
            if (member->CastsShadow() && ShadowMeshOf(pieces[i])) {
                casterPieces.push_back(i);
            }
        }
    }
}

const Chunk::Baked& Chunk::BakedFor(float pixelsPerUnit) {
    if (baked.batch && pixelsPerUnit < bakedScale * kScaleTolerance && bakedScale < pixelsPerUnit * kScaleTolerance) {
        return baked;
    }
    struct Painted {
        const Mesh* mesh;
        const Mat4* matrix;
        Coat coat;
        Bounds bounds;
    };
    struct Coated {
        Surface surface;
        std::array<std::vector<Painted>, kCellsAcross * kCellsAcross> cells;
    };
    const Vec3 cellSize = glm::max(bounds.Size() / static_cast<float>(kCellsAcross), Vec3(kThinnestCell));
    const auto cellOf = [&](const Bounds& piece) {
        const Vec3 place = (piece.Center() - bounds.min) / cellSize;
        return std::clamp(FloorToInt(place.z), 0, kCellsAcross - 1) * kCellsAcross +
               std::clamp(FloorToInt(place.x), 0, kCellsAcross - 1);
    };
    std::vector<Coated> surfaces;
    for (const MeshPiece& piece : pieces) {
        const Mesh* mesh = MeshAtScale(piece, pixelsPerUnit);
        const Bounds pieceBounds = BoundsOf(piece);
        for (const std::optional<Coat>& coat : CoatsOf(piece)) {
            if (!mesh || !coat) {
                continue;
            }
            auto coated = std::find_if(surfaces.begin(), surfaces.end(),
                                       [&](const Coated& other) { return other.surface == coat->surface; });
            if (coated == surfaces.end()) {
                coated = surfaces.insert(surfaces.end(), {coat->surface});
            }
            coated->cells[cellOf(pieceBounds)].push_back({mesh, &piece.matrix, *coat, pieceBounds});
        }
    }

    const auto batch = std::make_shared<Batch>();
    baked = {batch, {}};
    bakedScale = pixelsPerUnit;
    // A surface's cells follow each other, so that those in view side by side make one draw call.
    for (Coated& coated : surfaces) {
        for (std::vector<Painted>& cell : coated.cells) {
            if (cell.empty()) {
                continue;
            }
            // The view is from above, so what is drawn from the top down has the fewest pixels painted twice.
            std::stable_sort(cell.begin(), cell.end(),
                             [](const Painted& a, const Painted& b) { return a.bounds.max.y > b.bounds.max.y; });
            Range& range = baked.ranges.emplace_back(Range{coated.surface, batch->IndexCount()});
            for (const Painted& painted : cell) {
                batch->Add(*painted.mesh, *painted.matrix, painted.coat);
                range.bounds.Include(painted.bounds);
            }
            range.indexCount = batch->IndexCount() - range.firstIndex;
        }
    }
    return baked;
}

std::shared_ptr<const Batch> Chunk::ShadowCasters() {
    if (!casters && !casterPieces.empty()) {
        const auto batch = std::make_shared<Batch>();
        for (const std::size_t index : casterPieces) {
            batch->Add(*ShadowMeshOf(pieces[index]), pieces[index].matrix, {});
        }
        casters = batch;
    }
    return casters;
}
