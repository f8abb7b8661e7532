#pragma once

#include <string_view>

#include "engine/base/Handles.h"
#include "engine/base/Math.h"

class Fields;
class Mesh;

/// Every kind fills a box of its size. Fronts face -z, towards the viewer.
enum class ShapeKind {
    Box,
    /// Upright, as are the cone and the capsule.
    Cylinder,
    Cone,
    Sphere,
    /// The upper half of a sphere.
    Dome,
    Capsule,
    /// Lies flat; its height is the thickness of the ring.
    Torus,
    /// A gable roof whose ridge runs along x.
    Roof,
    /// A hipped roof: a pyramid, with a ridge along its longer side.
    Pyramid,
    /// A ramp that rises towards +z.
    Wedge,
    /// Half a cylinder lying along z, round side up: a vault, or when thin, an arched door.
    Arch,
    /// One upright face, size "width height".
    Quad,
    /// One face that lies flat and looks up, size "width 0 depth".
    Tile,
    /// A round tile.
    Disc,
};

/// The point of a shape that `at` places and `turn` turns it about.
enum class ShapePivot { Bottom, Center, Top };

/// Both are written in lower case.
bool ParseField(std::string_view text, ShapeKind& value);
bool ParseField(std::string_view text, ShapePivot& value);

/// One primitive and where it stands in its object.
struct ShapeForm {
    /// Declares each member below under its own name.
    void DeclareFields(Fields& fields);

    /// Centred on the origin, and shared by all forms with the same measures.
    Ptr<Mesh> GetMesh() const;
    /// From the mesh's space to the object's.
    Mat4 Placement() const;

    ShapeKind kind = ShapeKind::Box;
    Vec3 size{1, 1, 1};
    Vec3 at{};
    /// Euler degrees.
    Vec3 turn{};
    ShapePivot pivot = ShapePivot::Bottom;
    /// How far the edges of a box or cylinder are rounded off. Negative picks a little, to suit the size.
    float bevel = -1;
    /// The width of a box's or cylinder's top, as a share of its bottom's.
    float taper = 1;
    /// Of a round shape; 0 picks enough. Six or fewer are drawn as flat facets.
    int sides = 0;
};
