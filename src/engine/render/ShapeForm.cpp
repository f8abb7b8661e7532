/*
 * Reads a primitive's description from template fields and splits it in two: GetMesh gives a mesh
 * that depends on the measures alone, and Placement gives the matrix that puts it in its object.
 * Forms that differ only in position, turn or pivot therefore share a mesh.
 */
#include "engine/render/ShapeForm.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/base/PerRun.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/templates/Fields.h"

namespace {

struct PrimitiveMeshes {
    std::map<std::tuple<ShapeKind, float, float, float, float, float, int>, Ptr<Mesh>> byMeasures;
};

// The names must stand in the order of the enum, since the index becomes the value: "cone" is at
// 2, which is ShapeKind::Cone. An unknown name leaves the value as it was.
template <class Enum>
bool ParseByPosition(std::string_view text, std::initializer_list<std::string_view> names, Enum& value) {
    const auto found = std::find(names.begin(), names.end(), text);
    if (found == names.end()) {
        return false;
    }
    value = static_cast<Enum>(found - names.begin());
    return true;
}

}  // namespace

bool ParseField(std::string_view text, ShapeKind& value) {
    return ParseByPosition(text,
                           {"box", "cylinder", "cone", "sphere", "dome", "capsule", "torus", "roof", "pyramid", "wedge",
                            "arch", "quad", "tile", "disc"},
                           value);
}

bool ParseField(std::string_view text, ShapePivot& value) {
    return ParseByPosition(text, {"bottom", "center", "top"}, value);
}

void ShapeForm::DeclareFields(Fields& fields) {
    fields.Add("kind", kind);
    fields.Add("size", size);
    fields.Add("at", at);
    fields.Add("turn", turn);
    fields.Add("pivot", pivot);
    fields.Add("bevel", bevel);
    fields.Add("taper", taper);
    fields.Add("sides", sides);
}

Ptr<Mesh> ShapeForm::GetMesh() const {
    // A new field that alters the mesh has to join this key.
    Ptr<Mesh>& mesh = PerRun<PrimitiveMeshes>().byMeasures[{kind, size.x, size.y, size.z, bevel, taper, sides}];
    if (!mesh) {
        mesh = BuildPrimitive(*this);
    }
    return mesh;
}

Mat4 ShapeForm::Placement() const {
    const bool isCentered = pivot == ShapePivot::Center || kind == ShapeKind::Tile || kind == ShapeKind::Disc;
    // The mesh is centred, so a height of 2 is lifted by 1 for a bottom pivot and by -1 for a top
    // one. Tiles and discs are flat and need no lift.
    const float lift = isCentered ? 0 : size.y / (pivot == ShapePivot::Bottom ? 2.0f : -2.0f);
    const Quat rotation = FromEuler(turn);
    return ComposeMatrix(at + rotation * Vec3(0, lift, 0), rotation, Vec3(1));
}
