/*
 * Draws one primitive mesh count times, each copy a step further on. The mesh is fetched on first
 * drawing and kept until SetForm replaces the form.
 */
#include "engine/render/Shape.h"

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"

void Shape::DeclareFields(Fields& fields) {
    Renderer::DeclareFields(fields);
    form.DeclareFields(fields);
    fields.Add("count", count);
    fields.Add("step", step);
}

void Shape::SetForm(const ShapeForm& newForm) {
    form = newForm;
    mesh = nullptr;
    MarkChanged();
}

void Shape::CollectPieces(const Quat&, std::vector<MeshPiece>& pieces) const {
    if (!mesh) {
        mesh = form.GetMesh();
    }
    Mat4 placement = form.Placement();
    for (int copy = 0; copy < count; ++copy) {
        AddForEachSlot(*mesh, Object()->WorldMatrix() * placement, pieces);
        // Column 3 is the translation, so the step is in the object's space: a step of 1 0 0 puts
        // three copies at 0, 1 and 2.
        placement[3] += Vec4(step, 0);
    }
}
