#pragma once

#include "engine/render/Renderer.h"

/// Draws a mesh that code has built.
class MeshRenderer : public Renderer {
public:
    Mesh* GetMesh() const { return mesh; }
    void SetMesh(Ptr<Mesh> newMesh);

    void CollectPieces(const Quat& view, std::vector<MeshPiece>& pieces) const override;

private:
    Ptr<Mesh> mesh;
};
