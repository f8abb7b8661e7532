#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Handles.h"
#include "engine/base/Math.h"
#include "engine/physics/Geometry.h"

struct MeshVertex {
    Vec3 position;
    Vec3 normal{0, 1, 0};
    /// (0, 0) is the texture's bottom left.
    Vec2 uv{};
};

/// Triangles that never change, shared by any number of renderers. Seen from the front, corners run clockwise.
class Mesh : public Managed {
public:
    /// `coarse` stands in for this mesh where it is small on screen, and may have a stand-in of its own. `coarseError`
    /// is the size of the detail that it lacks.
    Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices, Ptr<Mesh> coarse = {},
         float coarseError = 0);

    const std::vector<MeshVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const Bounds& LocalBounds() const { return bounds; }
    const Mesh& Coarse() const { return coarse ? *coarse : *this; }
    float CoarseError() const { return coarseError; }

private:
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    Ptr<Mesh> coarse;
    float coarseError;
    Bounds bounds;
};
