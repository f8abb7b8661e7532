/*
 * Decides for each picture which renderers rest in chunks and which are drawn as moving. Update
 * compares every renderer with its last stamp, wakes those that changed, lets those rest that
 * stood still long enough, then drops empty chunks and refreshes the others. Entries point
 * straight into the chunk map, which works because a std::map never moves its elements and only
 * chunks without members are erased.
 */
#include "engine/render/batching/Scenery.h"

#include <algorithm>
#include <utility>

#include "engine/scene/SceneObject.h"

namespace {

constexpr float kChunkSide = 20;
/// Every texture in a chunk is a draw call, while textured things have few triangles.
constexpr float kWideChunkSide = 160;
/// Resting and waking both cost a chunk's rebuild, so the wait doubles for what keeps waking.
constexpr int kPicturesBeforeRest = 30;
// Limits the wait to 30 << 8, or 7680 pictures.
constexpr int kMostDoublings = 8;
/// So many at once are a scene being built, and rest straight away.
constexpr int kCrowdOfNewcomers = 200;

}  // namespace

std::size_t Scenery::Add(const Renderer& renderer) {
    ++newcomers;
    return entries.Add({&renderer});
}

void Scenery::Remove(std::size_t place) {
    const Entry& entry = entries[place];
    if (entry.chunk) {
        entry.chunk->Remove(*entry.renderer);
    }
    // Without a stamp it has not been through an Update, so it still counts as a newcomer.
    if (!entry.stamp) {
        --newcomers;
    }
    entries.Remove(place);
}

void Scenery::Update() {
    const bool isCrowd = std::exchange(newcomers, 0) >= kCrowdOfNewcomers;
    moving.clear();
    for (Entry& entry : entries) {
        if (!entry.renderer) {
            continue;
        }
        const bool isNew = !entry.stamp;
        Watch(entry);
        // A renderer that never woke rests once its count passes 30, one that woke twice once it
        // passes 120. Newcomers in a crowd skip the count.
        if (!entry.chunk && !entry.isUnfitToRest &&
            ((isNew && isCrowd) || ++entry.stillPictures > kPicturesBeforeRest << entry.timesWoken)) {
            TryToRest(entry);
        }
        if (!entry.chunk) {
            moving.push_back(entry.renderer);
        }
    }
    std::erase_if(chunks, [](const auto& chunk) { return chunk.second.IsEmpty(); });
    for (auto& [key, chunk] : chunks) {
        chunk.Refresh();
    }
}

void Scenery::Watch(Entry& entry) {
    const SceneObject& object = *entry.renderer->Object();
    const Stamp stamp{entry.renderer->Version(), object.TransformRevision(), object.Layer()};
    // An empty stamp equals none, so a newcomer always gets past this.
    if (entry.stamp == stamp) {
        return;
    }
    entry.stamp = stamp;
    entry.stillPictures = 0;
    entry.isUnfitToRest = false;
    if (entry.chunk) {
        std::exchange(entry.chunk, nullptr)->Remove(*entry.renderer);
        entry.timesWoken = std::min(entry.timesWoken + 1, kMostDoublings);
    }
}

void Scenery::TryToRest(Entry& entry) {
    const SceneObject& object = *entry.renderer->Object();
    // Set ahead of the checks, so that every early return leaves it set and the costly look at the
    // pieces is not repeated until the stamp changes.
    entry.isUnfitToRest = true;
    if (!entry.renderer->CanRest() || object.GetInParents<MeshHost>()) {
        return;
    }
    scratch.clear();
    entry.renderer->CollectPieces(Quat(), scratch);
    Bounds bounds;
    bool isTextured = false;
    for (const MeshPiece& piece : scratch) {
        bounds.Include(BoundsOf(piece));
        for (const std::optional<Coat>& coat : CoatsOf(piece)) {
            // What is see-through must be sorted for every view.
            if (coat && (coat->surface.blend == Shader::Blend::Transparent || coat->surface.water)) {
                return;
            }
            isTextured = isTextured || (coat && coat->surface.texture);
        }
    }
    const bool isWide = isTextured || std::max(bounds.Size().x, bounds.Size().z) > kChunkSide;
    // The centre alone picks the cell, so members may hang over its edge. With a side of 20, a
    // centre at 50 falls in cell 2 and one at -5 in cell -1.
    const Vec3 cell = bounds.Center() / (isWide ? kWideChunkSide : kChunkSide);
    entry.chunk = &chunks[{object.Layer(), isWide, FloorToInt(cell.x), FloorToInt(cell.z)}];
    entry.chunk->Add(*entry.renderer);
    entry.isUnfitToRest = false;
}
