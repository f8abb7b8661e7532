/*
 * Offers the mesh it holds at the object's world matrix, or nothing at all while none is set.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/SceneObject.h"

void MeshRenderer::SetMesh(Ptr<Mesh> newMesh) {
    mesh = std::move(newMesh);
    MarkChanged();
}

void MeshRenderer::CollectPieces(const Quat&, std::vector<MeshPiece>& pieces) const {
    if (mesh) {
        AddForEachSlot(*mesh, Object()->WorldMatrix(), pieces);
    }
}
