#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Mesh.h"

/// Puts a mesh together. Corners may be given either way round: each triangle is turned to face as its normals do.
class MeshBuilder {
public:
    /// A point of an outline that is spun about the y axis. Both are (distance from the axis, height).
    struct ProfilePoint {
        Vec2 position;
        Vec2 normal;
    };

    std::uint32_t AddVertex(const MeshVertex& vertex);
    /// One without area is left out.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    /// A flat, convex face that looks roughly along `outwards`, with its texture upright and stretched over it.
    void AddFace(const std::vector<Vec3>& corners, Vec3 outwards);
    /// The texture goes once around, with its middle at the front. Repeat a position to get a sharp edge.
    void AddLathe(const std::vector<ProfilePoint>& profile, int sides);

    void Stretch(Vec3 scale);
    /// Gives every triangle its own flat normal.
    void MakeFaceted();
    std::vector<MeshVertex>& Vertices() { return vertices; }

    Ptr<Mesh> Build(Ptr<Mesh> coarse = {}, float coarseError = 0) const;

private:
    Vec3 FaceDirection(std::uint32_t a, std::uint32_t b, std::uint32_t c) const;

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};
