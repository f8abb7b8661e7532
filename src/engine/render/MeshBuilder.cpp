/*
 * Collects vertices and indices, and copies them into a Mesh at the end. Faces and lathes add
 * their own vertices and pass their triangles through AddTriangle, which drops the empty ones and
 * settles the winding. Stretch and MakeFaceted rework what has been added so far, so they come
 * after the shapes and before Build.
 */
#include "engine/render/MeshBuilder.h"

#include <cmath>

namespace {

// Compared with the length of a cross product, which is twice a triangle's area.
constexpr float kNoArea = 1e-9f;
constexpr float kNearlyLevel = 0.99f;
constexpr float kShortestSpan = 1e-6f;

}  // namespace

std::uint32_t MeshBuilder::AddVertex(const MeshVertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

// The corners' normals must be set beforehand, since they decide which way the triangle faces.
void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 direction = FaceDirection(a, b, c);
    if (glm::length(direction) < kNoArea) {
        return;
    }
    // For corners (0, 0, 0), (1, 0, 0), (0, 0, 1) with normals straight up, the direction is (0,
    // -1, 0) and the product -3, so the triangle is stored as a, c, b.
    const bool isClockwise = glm::dot(direction, vertices[a].normal + vertices[b].normal + vertices[c].normal) >= 0;
    indices.insert(indices.end(), {a, isClockwise ? b : c, isClockwise ? c : b});
}

void MeshBuilder::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void MeshBuilder::AddFace(const std::vector<Vec3>& corners, Vec3 outwards) {
    Vec3 normal;
    for (std::size_t i = 2; i < corners.size(); ++i) {
        // Summing over the whole fan still gives a normal when some corners coincide or lie on one
        // line.
        normal += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    if (glm::length(normal) < kNoArea) {
        return;
    }
    normal = glm::normalize(glm::dot(normal, outwards) < 0 ? -normal : normal);

    // Within about 8 degrees of straight up or down, the cross product with up would shrink
    // towards zero, so forward takes its place.
    const Vec3 right =
        glm::normalize(glm::cross(normal, std::abs(normal.y) > kNearlyLevel ? Axis::kForward : Axis::kUp));
    const Vec3 up = glm::cross(right, normal);
    const auto flatten = [&](Vec3 corner) { return Vec3(glm::dot(corner, right), glm::dot(corner, up), 0); };
    Bounds outline;
    for (const Vec3& corner : corners) {
        outline.Include(flatten(corner));
    }

    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Vec3& corner : corners) {
        AddVertex({corner, normal, (flatten(corner) - outline.min) / glm::max(outline.Size(), kShortestSpan)});
    }
    // A fan from the first corner, which covers the face correctly because it is convex.
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        AddTriangle(first, first + i - 1, first + i);
    }
}

void MeshBuilder::AddLathe(const std::vector<ProfilePoint>& profile, int sides) {
    Bounds outline;
    for (const ProfilePoint& point : profile) {
        outline.Include(Vec3(point.position, 0));
    }
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const ProfilePoint& point : profile) {
        for (int side = 0; side <= sides; ++side) {
            // The last column repeats the first, so that u can end at 1 there instead of running
            // back to 0. The remainder puts both at exactly the same place, without a gap from
            // rounding.
            const float angle = 2 * kPi * static_cast<float>(side % sides) / static_cast<float>(sides);
            const Vec3 away(-std::sin(angle), 0, std::cos(angle));
            AddVertex({away * point.position.x + Axis::kUp * point.position.y,
                       glm::normalize(away * point.normal.x + Axis::kUp * point.normal.y),
                       {static_cast<float>(side) / static_cast<float>(sides),
                        InverseLerp(outline.min.y, outline.max.y, point.position.y)}});
        }
    }
    const std::uint32_t ring = sides + 1;
    for (std::uint32_t row = 0; row + 1 < profile.size(); ++row) {
        for (std::uint32_t side = 0; side + 1 < ring; ++side) {
            const std::uint32_t corner = first + row * ring + side;
            // Where a ring shrinks to a point on the axis, or two rows coincide, AddTriangle drops
            // the empty triangles.
            AddQuad(corner, corner + 1, corner + ring + 1, corner + ring);
        }
    }
}

void MeshBuilder::Stretch(Vec3 scale) {
    for (MeshVertex& vertex : vertices) {
        vertex.position *= scale;
        // Dividing keeps normals upright on the stretched surface: at scale (2, 1, 1), a normal of
        // (0.71, 0.71, 0) becomes (0.45, 0.89, 0). No part of the scale may be zero.
        vertex.normal = glm::normalize(vertex.normal / scale);
    }
}

// Corners stop being shared, and vertices without a triangle vanish. Indices from earlier
// AddVertex calls are void afterwards.
void MeshBuilder::MakeFaceted() {
    std::vector<MeshVertex> faceted;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 normal = glm::normalize(FaceDirection(indices[i], indices[i + 1], indices[i + 2]));
        for (std::size_t corner = i; corner < i + 3; ++corner) {
            faceted.push_back(vertices[indices[corner]]);
            faceted.back().normal = normal;
            indices[corner] = static_cast<std::uint32_t>(corner);
        }
    }
    vertices = std::move(faceted);
}

Ptr<Mesh> MeshBuilder::Build(Ptr<Mesh> coarse, float coarseError) const {
    return Make<Mesh>(vertices, indices, std::move(coarse), coarseError);
}

Vec3 MeshBuilder::FaceDirection(std::uint32_t a, std::uint32_t b, std::uint32_t c) const {
    return glm::cross(vertices[b].position - vertices[a].position, vertices[c].position - vertices[a].position);
}
