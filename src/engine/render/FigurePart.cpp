/*
 * Hangs a figure's pieces on the bones around it and hands them over as meshes with their world
 * matrices. Looking up bones and meshes is done once and kept in the bindings, which pair with the
 * pieces by index. Clearing the bindings makes the next CollectPieces look everything up again,
 * while colour, slot and body size are read afresh each time.
 */
#include "engine/render/FigurePart.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"

namespace {

constexpr float kLargestBodySize = 100;

// Climbs from the part towards the root, and at each ancestor searches everything below it before
// trying the ancestor itself, so the nearest match wins. The part itself is the last resort, and
// null means that no such bone exists.
SceneObject* FindBone(SceneObject& part, const std::string& name) {
    if (name.empty()) {
        return &part;
    }
    for (SceneObject* above = part.Parent(); above; above = above->Parent()) {
        // A part is often named after the bone that it dresses, and must not be mistaken for it.
        for (SceneObject* child : above->ChildList()) {
            SceneObject* found = child != &part && child->Name() == name ? child : child->FindDescendant(name);
            if (found && found != &part) {
                return found;
            }
        }
        if (above->Name() == name) {
            return above;
        }
    }
    return part.Name() == name ? &part : nullptr;
}

}  // namespace

void FigurePiece::DeclareFields(Fields& fields) {
    form.DeclareFields(fields);
    fields.Add("bone", bone);
    fields.Add("slot", slot);
    fields.Add("color", color);
    fields.Add("plump", plump);
    fields.Add("plumpShift", plumpShift);
}

void FigurePart::DeclareFields(Fields& fields) {
    Renderer::DeclareFields(fields);
    fields.Add("pieces", pieces);
    fields.Add("bodySize", bodySize);
}

void FigurePart::CopyShapesFrom(const FigurePart& source) {
    pieces = source.pieces;
    // Needed even when both have equally many pieces, as the count alone would then not show that
    // the bindings are stale.
    bindings.clear();
}

bool FigurePart::HasBodySize() const {
    return std::any_of(pieces.begin(), pieces.end(),
                       [](const FigurePiece& piece) { return piece.plump != Vec3(1) || piece.plumpShift != Vec3(); });
}

void FigurePart::CollectPieces(const Quat&, std::vector<MeshPiece>& collected) const {
    // Cleared bindings differ in number from the pieces, which is what triggers the lookup; a part
    // without pieces needs none.
    if (bindings.size() != pieces.size()) {
        BindToBones();
    }
    const float plumpness = bodySize / kLargestBodySize;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const FigurePiece& piece = pieces[i];
        const Binding& binding = bindings[i];
        // A piece with a visible colour of its own is drawn plain, on the material of slot 0; any
        // other takes the material of its slot.
        const bool isPlain = piece.color.a > 0;
        const Material* material = SharedMaterial(isPlain ? 0 : piece.slot);
        // A piece without a bone or a material is skipped, and the others are still drawn.
        if (!binding.bone || !material) {
            continue;
        }
        Mat4 placement = binding.placement;
        // At a body size of 50, a plump of 1.4 grows the piece to 1.2 times its size.
        const Vec3 growth = Lerp(Vec3(1), piece.plump, plumpness);
        for (int axis = 0; axis < 3; ++axis) {
            // Scaling the columns stretches the piece along its own axes, however it is turned.
            placement[axis] *= growth[axis];
        }
        // It grows from its pivot.
        const Vec3 lift = Vec3(placement[3]) - piece.form.at;
        // The offset from the pivot grows with the height, so a piece centred 1 above its pivot
        // moves to 1.2 at a growth of 1.2 and its foot stays put. The shift is held between none
        // and all of it, whatever the body size.
        placement[3] = Vec4(piece.form.at + lift * growth.y + piece.plumpShift * Clamp01(plumpness), 1);
        collected.push_back({binding.mesh, binding.bone->WorldMatrix() * placement, material,
                             isPlain ? piece.color : Color(), isPlain});
    }
}

void FigurePart::OnParentChanged() {
    Renderer::OnParentChanged();
    // Under another parent, the same names may lead to other bones.
    bindings.clear();
}

void FigurePart::BindToBones() const {
    bindings.clear();
    for (const FigurePiece& piece : pieces) {
        // A bone that is not found is stored as null rather than left out, to keep the indices in
        // step with the pieces.
        bindings.push_back({FindBone(*Object(), piece.bone), piece.form.GetMesh(), piece.form.Placement()});
    }
}
