/*
 * Draws an emoji as a textured unit quad, scaled and turned by the matrix rather than by the mesh.
 * Its material comes from the run's emoji sheet through DefaultMaterial, which the base class asks
 * for when the template names none.
 */
#include "engine/render/Sign.h"

#include "engine/base/PerRun.h"
#include "engine/render/EmojiSheet.h"
#include "engine/render/ShapeForm.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"

void Sign::DeclareFields(Fields& fields) {
    Renderer::DeclareFields(fields);
    fields.Add("emoji", emoji);
    fields.Add("size", size);
    fields.Add("at", at);
    fields.Add("turn", turn);
    fields.Add("facesCamera", facesCamera);
}

void Sign::SetEmoji(std::string newEmoji) {
    emoji = std::move(newEmoji);
    ForgetMaterials();
}

void Sign::CollectPieces(const Quat& view, std::vector<MeshPiece>& pieces) const {
    const SceneObject& object = *Object();
    const Mat4 matrix = facesCamera ? ComposeMatrix(object.ToWorld(at), view, object.WorldScale() * size)
                                    : object.WorldMatrix() * ComposeMatrix(at, FromEuler(turn), Vec3(size));
    // The piece keeps a bare pointer, which outlives this temporary Ptr because the cache behind
    // GetMesh holds the mesh.
    AddForEachSlot(*ShapeForm{.kind = ShapeKind::Quad}.GetMesh(), matrix, pieces);
}

Ptr<Material> Sign::DefaultMaterial() const {
    const Ptr<Material> shared = PerRun<EmojiSheet>().MaterialFor(emoji, ShaderOr("Cutout"));
    if (color == Color::White()) {
        return shared;
    }
    // Tinting a copy keeps the colour off other signs that use the shared material.
    const Ptr<Material> tinted = shared->Copy();
    tinted->SetColor(color);
    return tinted;
}
