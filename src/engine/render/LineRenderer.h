#pragma once

#include <vector>

#include "engine/render/Renderer.h"

/// An unlit line through points in its object's space, `width` world units thick from any side.
///
///     <LineRenderer points="0 0 0, 2 0 0, 2 0 2" width="0.05" color="leaf" closed="true"/>
class LineRenderer : public Renderer {
public:
    LineRenderer() { castsShadow = false; }

    void DeclareFields(Fields& fields) override;

    const std::vector<Vec3>& Points() const { return points; }
    void SetPoints(std::vector<Vec3> newPoints, bool closed = false);
    void SetWidth(float value);

    void CollectPieces(const Quat& view, std::vector<MeshPiece>& pieces) const override;

protected:
    Ptr<Material> DefaultMaterial() const override;

private:
    std::vector<Vec3> points;
    float width = 0.05f;
    bool isClosed = false;
};
