#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"

/// All that triangles must have in common to share a draw call. Colour and tiling are not among it: they are baked
/// into the vertices.
struct Surface {
    bool operator==(const Surface&) const = default;

    int renderQueue = kOpaqueQueue;
    Shader::Blend blend = Shader::Blend::Opaque;
    bool isLit = true;
    bool testsDepth = true;
    Texture* texture = nullptr;
    /// The material that holds the waves, for water alone.
    const Material* water = nullptr;
};

/// One pass of paint over a mesh.
struct Coat {
    Surface surface;
    Color color;
    Vec2 tiling{1, 1};
    Vec2 offset{};
};

/// The surface itself, and the texture laid over it. Either may have nothing to show.
std::array<std::optional<Coat>, 2> CoatsOf(const MeshPiece& piece);
Bounds BoundsOf(const MeshPiece& piece);
/// The piece's mesh or its coarse stand-in, as the size on screen deserves; null for a speck.
const Mesh* MeshAtScale(const MeshPiece& piece, float pixelsPerUnit);
/// The mesh that casts the piece's shadow. Null unless it is solid, and thicker than a floor tile.
const Mesh* ShadowMeshOf(const MeshPiece& piece);

/// Triangles in world space, ready for the card.
class Batch {
public:
    struct Vertex {
        Vec3 position;
        std::array<std::int8_t, 4> normal;
        Pixel color;
        Vec2 uv;
    };

    void Add(const Mesh& mesh, const Mat4& matrix, const Coat& coat);
    void Add(const CanvasQuad& quad);

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    int IndexCount() const { return static_cast<int>(indices.size()); }

private:
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};
