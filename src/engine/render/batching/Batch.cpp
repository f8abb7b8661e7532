/*
 * Turns mesh pieces and canvas quads into one list of world-space vertices and indices that few
 * draw calls can paint. CoatsOf decides which layers of paint a piece needs and which Surface each
 * must share with its neighbours. MeshAtScale and ShadowMeshOf choose how detailed a mesh to use,
 * or none. Batch::Add then bakes the transform, colour and texture placement into the vertices, so
 * pieces that differ only in these can share a draw call.
 */
#include "engine/render/batching/Batch.h"

#include <algorithm>
#include <cmath>

namespace {

using Blend = Shader::Blend;

/// In pixels: the width of the finest detail that is drawn, and the area of the smallest piece.
constexpr float kSmallestDetail = 1.1f;
constexpr float kSmallestPiece = 6;
constexpr float kLowestCaster = 0.04f;
// A fixed scale, so the choice of shadow mesh does not depend on the camera.
constexpr float kShadowPixelsPerUnit = 20;
constexpr float kNormalRange = 127;
// A floor for the squared length, so that a zero normal stays zero and is not divided by zero.
constexpr float kShortestNormal = 1e-30f;

Surface SurfaceOf(const Material& material, Blend blend, Texture* texture) {
    const Shader& shader = material.GetShader();
    int queue = material.RenderQueue();
    // A coat that blends differently from its shader must move to the matching queue: an opaque
    // material faded to an alpha of 0.5 is drawn with the transparent ones. A queue set on the
    // material itself is kept.
    if (!material.HasOwnRenderQueue() && blend != shader.blend) {
        queue = blend == Blend::Cutout ? kCutoutQueue : kTransparentQueue;
    }
    return {queue, blend, shader.isLit, shader.testsDepth, texture, shader.isWater ? &material : nullptr};
}

}  // namespace

std::array<std::optional<Coat>, 2> CoatsOf(const MeshPiece& piece) {
    const Material& material = *piece.material;
    const Material::Look& look = material.GetLook();
    const Color color = (piece.isPlain ? Color().WithAlpha(look.color.a) : look.color) * piece.tint;
    if (color.a <= 0) {
        return {};
    }
    // The alphas of material and tint multiply, so either can make an opaque piece transparent.
    const Blend blend = color.a < 1 ? Blend::Transparent : material.GetShader().blend;
    if (piece.isPlain) {
        return {Coat{SurfaceOf(material, blend, nullptr), color}, std::nullopt};
    }

    std::array<std::optional<Coat>, 2> coats;
    // A cut-out has no outline without a texture: such a material is there for its overlay.
    if (look.main.texture || material.GetShader().blend != Blend::Cutout) {
        coats[0] = {SurfaceOf(material, blend, look.main.texture), color, look.main.tiling, look.main.offset};
    }
    if (look.overlay.texture) {
        // An overlay needs at least a cut-out so that its gaps show the surface below. This relies
        // on Blend's values rising from Opaque through Cutout to Transparent. The overlay keeps
        // its own colours but fades with the piece.
        coats[1] = {SurfaceOf(material, std::max(blend, Blend::Cutout), look.overlay.texture),
                    Color().WithAlpha(color.a), look.overlay.tiling, look.overlay.offset};
    }
    return coats;
}

Bounds BoundsOf(const MeshPiece& piece) {
    return piece.mesh->LocalBounds().Transformed(piece.matrix);
}

const Mesh* MeshAtScale(const MeshPiece& piece, float pixelsPerUnit) {
    const Vec3 scale(glm::length(piece.matrix[0]), glm::length(piece.matrix[1]), glm::length(piece.matrix[2]));
    const Vec3 size = piece.mesh->LocalBounds().Size() * scale;
    // Judged by the largest face of the scaled box, so a thin pole or a flat tile is kept. A cube
    // of 0.1 at 20 pixels per unit covers 4 square pixels, below 6, and is dropped.
    if (std::max({size.x * size.y, size.y * size.z, size.z * size.x}) * pixelsPerUnit * pixelsPerUnit <
        kSmallestPiece) {
        return nullptr;
    }
    const float pixelsPerMeshUnit = std::max({scale.x, scale.y, scale.z}) * pixelsPerUnit;
    const Mesh* mesh = piece.mesh;
    // A mesh that is its own coarse version ends the chain. An error of 0.02 at 40 pixels per mesh
    // unit is 0.8 pixels, below 1.1, so the coarser mesh is taken.
    while (&mesh->Coarse() != mesh && mesh->CoarseError() * pixelsPerMeshUnit < kSmallestDetail) {
        mesh = &mesh->Coarse();
    }
    return mesh;
}

const Mesh* ShadowMeshOf(const MeshPiece& piece) {
    const Shader& shader = piece.material->GetShader();
    if (shader.blend != Blend::Opaque || shader.isWater || piece.material->GetLook().color.a * piece.tint.a < 1) {
        return nullptr;
    }
    const Bounds bounds = BoundsOf(piece);
    // The lower of the height and the top's y must pass, so a thick slab whose top is at 0.02
    // casts nothing. Chunk asks again when it bakes and dereferences the answer, so an unchanged
    // piece must give the same result.
    return std::min(bounds.Size().y, bounds.max.y) > kLowestCaster ? MeshAtScale(piece, kShadowPixelsPerUnit) : nullptr;
}

void Batch::Add(const Mesh& mesh, const Mat4& matrix, const Coat& coat) {
    const Vec3 x = matrix[0];
    const Vec3 y = matrix[1];
    const Vec3 z = matrix[2];
    const Vec3 origin = matrix[3];
    const bool isMirrored = glm::dot(glm::cross(x, y), z) < 0;
    // Cross products of the axes keep normals upright under uneven scaling, without an inverse.
    // Scaled by (2, 1, 1), the normal (1, 1, 0) becomes (1, 2, 0) before its length is set.
    // Mirroring would turn them inwards, hence the sign.
    const glm::mat3 turnNormal =
        glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * (isMirrored ? -1.0f : 1.0f);
    const Pixel color = Pixel::From(coat.color);

    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const MeshVertex& vertex : mesh.Vertices()) {
        Vec3 normal = turnNormal * vertex.normal;
        normal *= kNormalRange / std::sqrt(std::max(glm::dot(normal, normal), kShortestNormal));
        // Mesh coordinates start at the bottom left and image rows at the top, so v is flipped
        // below, after tiling and offset.
        const Vec2 uv = vertex.uv * coat.tiling + coat.offset;
        vertices.push_back({origin + x * vertex.position.x + y * vertex.position.y + z * vertex.position.z,
                            {static_cast<std::int8_t>(normal.x), static_cast<std::int8_t>(normal.y),
                             static_cast<std::int8_t>(normal.z), 0},
                            color,
                            {uv.x, 1 - uv.y}});
    }

    const std::size_t firstIndex = indices.size();
    indices.insert(indices.end(), mesh.Indices().begin(), mesh.Indices().end());
    for (std::size_t i = firstIndex; i < indices.size(); ++i) {
        // Mesh indices count from 0; after 24 earlier vertices, index 0 becomes 24.
        indices[i] += first;
    }
    for (std::size_t i = firstIndex; isMirrored && i < indices.size(); i += 3) {
        // Mirroring reverses the winding of a triangle, and swapping two corners restores it.
        // Indices must come in threes.
        std::swap(indices[i], indices[i + 1]);
    }
}

void Batch::Add(const CanvasQuad& quad) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const CanvasVertex& corner : quad) {
        vertices.push_back({corner.position, {}, corner.color, corner.uv});
    }
    // The corners must run around the quad, as both triangles share the diagonal from the first to
    // the third. With 4 earlier vertices this adds 4, 5, 6 and 4, 6, 7.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}
