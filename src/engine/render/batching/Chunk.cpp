#include "engine/render/batching/Chunk.h"

#include <algorithm>

namespace {

/// How much the scale may change before the detail is chosen again.
constexpr float kScaleTolerance = 1.3f;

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
        float top;
    };
    std::vector<std::vector<Painted>> groups;
    for (const MeshPiece& piece : pieces) {
        const Mesh* mesh = MeshAtScale(piece, pixelsPerUnit);
        for (const std::optional<Coat>& coat : CoatsOf(piece)) {
            if (!mesh || !coat) {
                continue;
            }
            const auto group = std::find_if(groups.begin(), groups.end(), [&](const std::vector<Painted>& other) {
                return other.front().coat.surface == coat->surface;
            });
            (group == groups.end() ? groups.emplace_back() : *group)
                .push_back({mesh, &piece.matrix, *coat, BoundsOf(piece).max.y});
        }
    }

    const auto batch = std::make_shared<Batch>();
    baked = {batch, {}};
    bakedScale = pixelsPerUnit;
    for (std::vector<Painted>& group : groups) {
        // The view is from above, so what is drawn from the top down has the fewest pixels painted twice.
        std::stable_sort(group.begin(), group.end(), [](const Painted& a, const Painted& b) { return a.top > b.top; });
        const int first = batch->IndexCount();
        for (const Painted& painted : group) {
            batch->Add(*painted.mesh, *painted.matrix, painted.coat);
        }
        baked.ranges.push_back({group.front().coat.surface, first, batch->IndexCount() - first});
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
