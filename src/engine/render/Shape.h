#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/ShapeForm.h"

/// Draws a primitive, or a row of them. One object can carry a whole model's shapes. It has the fields of ShapeForm
/// and Renderer, and stands on the point `at` unless it is given another `pivot`.
///
///     <Shape kind="box" size="3 2 3" color="cream"/>
///     <Shape kind="roof" size="3.4 1 3.4" at="0 2 0" color="brick"/>
///     <Shape size="0.5 0.7 0.1" at="-1 0.8 -1.5" count="3" step="1 0 0" color="sky"/>
class Shape : public Renderer {
public:
    void DeclareFields(Fields& fields) override;

    const ShapeForm& Form() const { return form; }
    void SetForm(const ShapeForm& newForm);

    void CollectPieces(const Quat& view, std::vector<MeshPiece>& pieces) const override;

private:
    ShapeForm form;
    int count = 1;
    Vec3 step;
    mutable Ptr<Mesh> mesh;
};
