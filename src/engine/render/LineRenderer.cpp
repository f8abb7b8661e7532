/*
 * Draws a line as one stretched bar for each segment between neighbouring points. The setters
 * replace the data and mark the renderer changed; the bars are built from the current points each
 * time pieces are collected.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/ShapeForm.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"

void LineRenderer::DeclareFields(Fields& fields) {
    Renderer::DeclareFields(fields);
    fields.Add("points", points);
    fields.Add("width", width);
    fields.Add("closed", isClosed);
}

void LineRenderer::SetPoints(std::vector<Vec3> newPoints, bool closed) {
    points = std::move(newPoints);
    isClosed = closed;
    MarkChanged();
}

void LineRenderer::SetWidth(float value) {
    width = value;
    MarkChanged();
}

void LineRenderer::CollectPieces(const Quat&, std::vector<MeshPiece>& pieces) const {
    const Ptr<Mesh> bar = ShapeForm{.bevel = 0}.GetMesh();
    // Bar i runs from point i - 1 to point i. A closed line also has bar 0, where (0 + n - 1) % n
    // picks the last of n points.
    for (std::size_t i = isClosed ? 0 : 1; i < points.size(); ++i) {
        const Vec3 from = Object()->ToWorld(points[(i + points.size() - 1) % points.size()]);
        const Vec3 to = Object()->ToWorld(points[i]);
        // Each bar overshoots by half its width, which closes the corners.
        const Vec3 size(width, width, glm::distance(from, to) + width);
        AddForEachSlot(*bar, ComposeMatrix((from + to) / 2.0f, LookRotation(to - from), size), pieces);
    }
}

Ptr<Material> LineRenderer::DefaultMaterial() const {
    return MaterialFromFields("Unlit");
}
