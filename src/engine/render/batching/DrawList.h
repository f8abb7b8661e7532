#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/batching/Batch.h"
#include "engine/render/batching/Viewpoint.h"

class Scenery;

/// Everything one camera sees, as draw calls in their order.
class DrawList {
public:
    struct Call {
        Surface surface;
        /// Null for the list's own batch.
        std::shared_ptr<const Batch> batch{};
        int firstIndex = 0;
        int indexCount = 0;
        bool isMesh = true;
        const MeshHost* host = nullptr;
        std::optional<Rect> clip{};
    };

    DrawList(const Viewpoint& viewpoint, Scenery& scenery);

    const Viewpoint& GetViewpoint() const { return viewpoint; }
    const std::vector<Call>& Calls() const { return calls; }
    /// The quads and the moving meshes.
    const Batch& OwnBatch() const { return ownBatch; }
    const Batch& MovingShadowCasters() const { return movingCasters; }
    int MeshCallCount() const;

private:
    /// A call that still has to find its place and, unless it rests in a chunk, its triangles.
    struct Item {
        Call call;
        /// Sorts the items of one queue and blend.
        float rank = 0;
        const Canvas::Run* run = nullptr;
        const Mesh* mesh = nullptr;
        Mat4 matrix{};
        Coat coat{};
    };

    void CollectResting(Scenery& scenery);
    void CollectMoving(const Renderer& renderer);
    void CollectCoat(const MeshPiece& piece, const Mesh& mesh, Coat coat, const MeshHost* host);
    float GroupOf(const Call& call);
    void Append(const Item& item, const Canvas& canvas);

    Viewpoint viewpoint;
    std::vector<Item> items;
    std::vector<Call> groups;
    std::vector<MeshPiece> pieces;
    std::vector<Call> calls;
    Batch ownBatch;
    Batch movingCasters;
};
