/*
 * Checks the triangles once, when the mesh is built, and measures the box around its vertices.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <stdexcept>

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices, Ptr<Mesh> coarse, float coarseError)
    : vertices(std::move(vertices)), indices(std::move(indices)), coarse(std::move(coarse)), coarseError(coarseError) {
    // Inside this constructor the plain names mean the parameters, which are already moved from,
    // so the fields are read through their accessors.
    const auto isMissing = [&](std::uint32_t index) { return index >= Vertices().size(); };
    if (Indices().size() % 3 != 0 || std::any_of(Indices().begin(), Indices().end(), isMissing)) {
        throw std::invalid_argument("A mesh needs three of its own vertices for each triangle");
    }
    for (const MeshVertex& vertex : Vertices()) {
        bounds.Include(vertex.position);
    }
}
