/*
 * Turns what one camera sees into an ordered list of draw calls. The constructor gathers items
 * from the canvas, the chunks and the moving renderers, sorts them, and appends them so that
 * neighbours which can join become one call. Triangles of chunks stay in their own batches, while
 * quads and moving meshes are written into the list's own batch. Moving shadow casters are
 * gathered on the way, apart from the calls. The chunks and the moving renderers are read as the
 * last Scenery::Update left them.
 */
#include "engine/render/batching/DrawList.h"

#include <algorithm>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/batching/Scenery.h"
#include "engine/scene/SceneObject.h"

namespace {

/// A piece smaller than this many pixels leaves no shadow that anyone would miss.
constexpr float kSmallestCaster = 6;

// The queue is left out of the comparison, because sorting has already settled the order and
// neighbours from two queues can still share a call. Calls with a batch are refused; Append
// extends those by their index range instead.
bool CanJoin(const DrawList::Call& a, const DrawList::Call& b) {
    Surface sameQueue = b.surface;
    sameQueue.renderQueue = a.surface.renderQueue;
    return !a.batch && !b.batch && a.surface == sameQueue && a.isMesh == b.isMesh && a.host == b.host &&
           a.clip == b.clip;
}

/// The box and as far around it as its shadow can fall.
Bounds WithShadowReach(const Bounds& bounds) {
    // The height of the top above zero, used in every direction: a box that reaches up to 3 grows
    // by 3 on each side, and one wholly below zero does not grow.
    const Vec3 reach(std::max(0.0f, bounds.max.y));
    return {bounds.min - reach, bounds.max + reach};
}

}  // namespace

DrawList::DrawList(const Viewpoint& viewpoint, Scenery& scenery) : viewpoint(viewpoint) {
    const Camera& camera = viewpoint.GetCamera();
    // An orthographic scale is the same everywhere, so an empty box serves to ask for it. A
    // perspective camera has no single scale and passes 1.
    Canvas canvas(camera.CullingMask(), camera.IsOrthographic() ? viewpoint.PixelsPerUnit({}) : 1, camera.IsOverlay());
    // The loop walks its own vector, so a drawer that changes the registered ones while it draws
    // does not upset the iteration.
    for (CanvasDrawer* drawer : std::vector(CanvasDrawers())) {
        drawer->Draw(canvas);
    }
    for (const Canvas::Run& run : canvas.Runs()) {
        const Surface surface{run.style.renderQueue, Shader::Blend::Transparent, false, false, run.style.texture};
        items.push_back({.call = {.surface = surface, .isMesh = false, .clip = run.style.clip}, .run = &run});
    }
    CollectResting(scenery);
    for (const Renderer* renderer : scenery.Moving()) {
        if (camera.Sees(renderer->Object()->Layer())) {
            CollectMoving(*renderer);
        }
    }

    // These point into the items, so nothing may be added to the items from here on.
    std::vector<const Item*> order;
    for (const Item& item : items) {
        order.push_back(&item);
    }
    // Within a queue, quads come before meshes, then blends are kept apart, then the list's own
    // triangles come before those of chunks.
    const auto place = [](const Item* item) {
        return std::tuple(item->call.surface.renderQueue, item->call.isMesh, item->call.surface.blend,
                          item->call.batch != nullptr, item->rank);
    };
    // Quads all have rank 0, so only a stable sort keeps them in the order in which the canvas
    // drew them.
    std::stable_sort(order.begin(), order.end(), [&](const Item* a, const Item* b) { return place(a) < place(b); });
    for (const Item* item : order) {
        Append(*item, canvas);
    }
    // The items point at runs of the canvas, which ends with this constructor.
    items.clear();
}

int DrawList::MeshCallCount() const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const Call& call) { return call.isMesh; }));
}

void DrawList::CollectResting(Scenery& scenery) {
    for (auto& [key, chunk] : scenery.Chunks()) {
        const Bounds& bounds = chunk.WorldBounds();
        if (!viewpoint.GetCamera().Sees(key.layer) || !viewpoint.Sees(bounds)) {
            continue;
        }
        const Chunk::Baked& baked = chunk.BakedFor(viewpoint.PixelsPerUnit(bounds));
        // All ranges of a chunk get the same rank, so the stable sort keeps their order and Append
        // can merge those that adjoin.
        for (const Chunk::Range& range : baked.ranges) {
            if (!viewpoint.Sees(range.bounds)) {
                continue;
            }
            // Nearest first, and floors last: hidden pixels are then never shaded.
            items.push_back({.call = {range.surface, baked.batch, range.firstIndex, range.indexCount},
                             .rank = key.isWide ? kNoLimit : viewpoint.DepthOf(bounds.Center())});
        }
    }
}

void DrawList::CollectMoving(const Renderer& renderer) {
    pieces.clear();
    renderer.CollectPieces(viewpoint.Rotation(), pieces);
    const bool mayCast = renderer.CastsShadow() && !viewpoint.GetCamera().IsOverlay();
    // Empty means not looked up yet, while a null inside means that there is no host. The parents
    // are thus searched at most once, and not at all when no piece is seen.
    std::optional<const MeshHost*> host;
    for (const MeshPiece& piece : pieces) {
        const Bounds bounds = BoundsOf(piece);
        const bool isSeen = viewpoint.Sees(bounds);
        if (!isSeen && !(mayCast && viewpoint.Sees(WithShadowReach(bounds)))) {
            continue;
        }
        const float scale = viewpoint.PixelsPerUnit(bounds);
        // The diagonal of the box in pixels: a length of 0.5 at 10 pixels per unit gives 5 and
        // casts nothing, at 20 it gives 10 and casts.
        const bool casts = mayCast && glm::length(bounds.Size()) * scale > kSmallestCaster;
        if (const Mesh* caster = casts ? ShadowMeshOf(piece) : nullptr) {
            movingCasters.Add(*caster, piece.matrix, {});
        }
        // Its shadow may be in view while it is not.
        const Mesh* mesh = isSeen ? MeshAtScale(piece, scale) : nullptr;
        if (!mesh) {
            continue;
        }
        if (!host) {
            host = renderer.Object()->GetInParents<MeshHost>();
        }
        for (const std::optional<Coat>& coat : CoatsOf(piece)) {
            if (coat) {
                CollectCoat(piece, *mesh, *coat, *host);
            }
        }
    }
}

// The coat is a copy, so the host's alpha fades this item alone. The host's queue applies only
// where the material has none of its own.
void DrawList::CollectCoat(const MeshPiece& piece, const Mesh& mesh, Coat coat, const MeshHost* host) {
    Call call{.surface = coat.surface, .host = host};
    if (host) {
        call.clip = host->MeshClip();
        coat.color.a *= host->MeshAlpha();
        if (!piece.material->HasOwnRenderQueue()) {
            call.surface.renderQueue = host->MeshRenderQueue();
        }
    }
    if (coat.color.a <= 0) {
        return;
    }
    const bool isSorted = call.surface.blend == Shader::Blend::Transparent;
    // Transparent coats go farthest first, so that nearer ones blend over them: depths 10 and 4
    // become ranks -10 and -4. The others are ranked by group, which puts those that can join side
    // by side.
    const float rank = isSorted ? -viewpoint.DepthOf(BoundsOf(piece).Center()) : GroupOf(call);
    items.push_back({.call = call, .rank = rank, .mesh = &mesh, .matrix = piece.matrix, .coat = coat});
}

float DrawList::GroupOf(const Call& call) {
    const auto found =
        std::find_if(groups.begin(), groups.end(), [&](const Call& group) { return CanJoin(group, call); });
    // Taken before the push, which may invalidate the iterator. When nothing was found it is the
    // old size, and so the place of the new group.
    const auto index = found - groups.begin();
    if (found == groups.end()) {
        groups.push_back(call);
    }
    return static_cast<float>(index);
}

void DrawList::Append(const Item& item, const Canvas& canvas) {
    if (item.call.batch) {
        // Cells of a chunk that lie side by side in its batch.
        if (Call* last = calls.empty() ? nullptr : &calls.back();
            last && last->batch == item.call.batch && last->surface == item.call.surface &&
            last->firstIndex + last->indexCount == item.call.firstIndex) {
            last->indexCount += item.call.indexCount;
        } else {
            calls.push_back(item.call);
        }
        return;
    }
    // Only the last call may grow, since joining an earlier one would change the drawing order.
    if (calls.empty() || !CanJoin(calls.back(), item.call)) {
        calls.push_back(item.call);
        calls.back().firstIndex = ownBatch.IndexCount();
    }
    if (item.run) {
        for (const CanvasQuad& quad : std::span(canvas.Quads()).subspan(item.run->firstQuad, item.run->quadCount)) {
            ownBatch.Add(quad);
        }
    } else {
        ownBatch.Add(*item.mesh, item.matrix, item.coat);
    }
    // Own triangles are added at the end only, so a call that starts at 90 has 60 indices once the
    // batch holds 150.
    calls.back().indexCount = ownBatch.IndexCount() - calls.back().firstIndex;
}
