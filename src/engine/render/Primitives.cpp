#include "engine/render/Primitives.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/MeshBuilder.h"
#include "engine/render/ShapeForm.h"

namespace {

using Profile = std::vector<MeshBuilder::ProfilePoint>;

constexpr int kRoundSides = 24;
constexpr std::array kCoarseSides = {6, 8, 12};
constexpr int kMostFacets = 6;
constexpr int kMostSides = 64;
// The least half extent, so that divisions by a half extent or a radius never meet zero. It is
// also the distance at which arc points snap to the axis.
constexpr float kThinnest = 0.0005f;
constexpr float kUsualBevel = 0.05f;
constexpr float kUsualBevelShare = 0.2f;
/// The eye minds corners on a round outline more than a missing bevel.
constexpr float kRoundErrorWeight = 1.5f;

// Filled by position in several places below, so the order of the fields matters.
struct Measures {
    Vec3 half;
    float bevel = 0;
    float taper = 1;
    int sides = 0;

    /// Round shapes are spun at this radius, and then stretched to their width and depth.
    float Radius() const { return std::min(half.x, half.z); }
};

void AddSharpBox(MeshBuilder& builder, Vec3 half) {
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {-1.0f, 1.0f}) {
            Vec3 out;
            Vec3 u;
            Vec3 v;
            out[axis] = half[axis] * sign;
            u[(axis + 1) % 3] = half[(axis + 1) % 3];
            v[(axis + 2) % 3] = half[(axis + 2) % 3];
            builder.AddFace({out - u - v, out + u - v, out + u + v, out - u + v}, out);
        }
    }
}

Vec2 BoxUv(Vec3 unit, int axis) {
    // The product with the face's own sign mirrors opposite faces, so the texture reads the right
    // way round on both. On the front z is -1, so -x * z is x and u grows to the right.
    const std::array<Vec2, 3> across = {Vec2(unit.z * unit.x, unit.y), Vec2(unit.x, unit.z),
                                        Vec2(-unit.x * unit.z, unit.y)};
    return across[axis] * 0.5f + 0.5f;
}

// Each corner has a vertex on each of its three faces. The strips between them blend the faces' normals, so that one
// chamfer shades like a rounded edge.
void AddBevelledBox(MeshBuilder& builder, Vec3 half, float bevel) {
    // The indices are counted from zero, so the builder must still be empty. Bit n of a corner's
    // number tells its side along axis n, and Bounds::Corner has to follow the same order.
    constexpr std::uint32_t kCorners = 8;
    const Bounds unitCube = Bounds::Around({}, Vec3(2));
    const auto vertex = [](std::uint32_t corner, std::uint32_t axis) { return corner * 3 + axis; };
    for (std::uint32_t corner = 0; corner < kCorners; ++corner) {
        const Vec3 signs = unitCube.Corner(static_cast<int>(corner));
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 normal;
            normal[axis] = signs[axis];
            // Pulled in by the bevel along the two other axes, but still on the face along its
            // own.
            const Vec3 position = signs * (half - bevel) + normal * bevel;
            builder.AddVertex({position, normal, BoxUv(position / half, axis)});
        }
        builder.AddTriangle(vertex(corner, 0), vertex(corner, 1), vertex(corner, 2));
    }
    for (std::uint32_t axis = 0; axis < 3; ++axis) {
        const std::uint32_t second = (axis + 1) % 3;
        const std::uint32_t third = (axis + 2) % 3;
        const std::uint32_t along = 1U << axis;
        const std::uint32_t u = 1U << second;
        const std::uint32_t v = 1U << third;
        // For axis 0, the second round joins corners 1, 3, 7 and 5, which are vertices 3, 9, 21
        // and 15.
        for (const std::uint32_t side : {0U, along}) {
            builder.AddQuad(vertex(side, axis), vertex(side | u, axis), vertex(side | u | v, axis),
                            vertex(side | v, axis));
        }
        // The four edges that run along this axis, each a strip between its two neighbouring
        // faces.
        for (const std::uint32_t edge : {0U, u, v, u | v}) {
            builder.AddQuad(vertex(edge, second), vertex(edge | along, second), vertex(edge | along, third),
                            vertex(edge, third));
        }
    }
}

void AddBox(MeshBuilder& builder, const Measures& measures) {
    const Vec3 half = measures.half;
    if (measures.bevel > 0) {
        AddBevelledBox(builder, half, measures.bevel);
    } else {
        AddSharpBox(builder, half);
    }
    for (MeshVertex& vertex : builder.Vertices()) {
        const float width = Lerp(1, measures.taper, InverseLerp(-half.y, half.y, vertex.position.y));
        // Leans the normals as far as the sides do: with half extents of 1 and a taper of 0.5, a
        // side moves in by 0.5 over a height of 2, so its normal gains 0.25 upwards. Top and
        // bottom have no reach and stay level.
        const float reach = std::abs(vertex.normal.x) * half.x + std::abs(vertex.normal.z) * half.z;
        vertex.position *= Vec3(width, 1, width);
        vertex.normal = glm::normalize(vertex.normal + Axis::kUp * ((1 - measures.taper) * reach / (2 * half.y)));
    }
}

/// Sloping faces from the edges of the bottom up to a level ridge, which runs from -ridge to ridge about `middle`.
void AddRidged(MeshBuilder& builder, Vec3 half, Vec2 ridge, float middleZ = 0) {
    const std::vector<Vec2> signs = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const auto low = [&](Vec2 sign) { return Vec3(sign.x * half.x, -half.y, sign.y * half.z); };
    // The ridge has no width in at least one direction, so no top face is needed. Upper corners
    // that coincide turn a side into a triangle.
    const auto high = [&](Vec2 sign) { return Vec3(sign.x * ridge.x, half.y, middleZ + sign.y * ridge.y); };
    for (std::size_t i = 0; i < signs.size(); ++i) {
        const Vec2 a = signs[i];
        const Vec2 b = signs[(i + 1) % signs.size()];
        builder.AddFace({low(a), low(b), high(b), high(a)}, {a.x + b.x, 0, a.y + b.y});
    }
    builder.AddFace({low(signs[0]), low(signs[1]), low(signs[2]), low(signs[3])}, -Axis::kUp);
}

/// Part of an ellipse, with degrees running up from the level.
void AddArc(Profile& profile, Vec2 center, Vec2 radii, float from, float to, int sides) {
    constexpr float kFullTurn = 360;
    // A share of a full turn's sides, rounded up: with 24 sides, a quarter turn takes 6 steps.
    const int steps = std::max(1, CeilToInt((to - from) / kFullTurn * static_cast<float>(sides)));
    for (int step = 0; step <= steps; ++step) {
        const float angle = Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)) * kDegreesToRadians;
        const Vec2 direction(std::cos(angle), std::sin(angle));
        const Vec2 point = center + direction * radii;
        // The cosine of 90 degrees is not quite zero in floats. Snapping to the axis closes the
        // pole, and dividing by the radii gives the ellipse's true normal.
        profile.push_back({{std::abs(point.x) < kThinnest ? 0 : point.x, point.y}, glm::normalize(direction / radii)});
    }
}

Profile CylinderProfile(const Measures& measures) {
    const float bottom = measures.Radius();
    const float top = bottom * measures.taper;
    const float y = measures.half.y;
    // A bevel wider than the top would carry the profile across the axis.
    const float bevel = std::min(measures.bevel, top);
    const Vec2 side = glm::normalize(Vec2(2 * y, bottom - top));
    // Each edge has two points with different normals. With a bevel, the strip between them shades
    // as if rounded; without one they coincide, and the edge is sharp.
    return {{{0, -y}, {0, -1}},       {{bottom - bevel, -y}, {0, -1}}, {{bottom, bevel - y}, side},
            {{top, y - bevel}, side}, {{top - bevel, y}, {0, 1}},      {{0, y}, {0, 1}}};
}

Profile ProfileOf(ShapeKind kind, const Measures& measures) {
    const float radius = measures.Radius();
    const float y = measures.half.y;
    Profile profile;
    if (kind == ShapeKind::Sphere) {
        AddArc(profile, {}, {radius, y}, -90, 90, measures.sides);
    } else if (kind == ShapeKind::Dome) {
        // The rim appears here facing down and again as the arc's first point facing outwards,
        // which keeps it sharp.
        profile = {{{0, -y}, {0, -1}}, {{radius, -y}, {0, -1}}};
        AddArc(profile, {0, -y}, {radius, 2 * y}, 0, 90, measures.sides);
    } else if (kind == ShapeKind::Capsule) {
        const float cap = std::min(radius, y);
        // The lathe joins the two arcs with a straight wall. When the caps fill the whole height,
        // the arcs meet and the wall is dropped.
        AddArc(profile, {0, cap - y}, {radius, cap}, -90, 0, measures.sides);
        AddArc(profile, {0, y - cap}, {radius, cap}, 0, 90, measures.sides);
    } else if (kind == ShapeKind::Torus) {
        const float tube = std::min(y, radius / 2);
        // Starts and ends at the inner side, so the tube closes on itself. Half the radius is the
        // most a tube can take before its hole is gone.
        AddArc(profile, {radius - tube, 0}, {tube, y}, -180, 180, std::max(4, measures.sides / 2));
    } else {
        profile = CylinderProfile(measures);
    }
    return profile;
}

void AddSpun(MeshBuilder& builder, ShapeKind kind, const Measures& measures) {
    builder.AddLathe(ProfileOf(kind, measures), measures.sides);
    builder.Stretch({measures.half.x / measures.Radius(), 1, measures.half.z / measures.Radius()});
}

/// One taller than it is half wide gets straight sides below its curve.
void AddArch(MeshBuilder& builder, const Measures& measures) {
    const Vec3 half = measures.half;
    // With a half width of 1 and a height of 3, the curve rises 1 and the straight sides take the
    // lower 2. A low arch is squashed to its height instead.
    const float rise = std::min(half.x, 2 * half.y);
    Profile outline = {{{half.x, -half.y}, {1, 0}}};
    AddArc(outline, {0, half.y - rise}, {half.x, rise}, 0, 180, measures.sides);
    outline.push_back({{-half.x, -half.y}, {-1, 0}});

    std::vector<Vec3> front;
    std::vector<Vec3> back;
    for (const MeshBuilder::ProfilePoint& point : outline) {
        const float across = static_cast<float>(front.size()) / static_cast<float>(outline.size() - 1);
        front.emplace_back(point.position, -half.z);
        back.emplace_back(point.position, half.z);
        const std::uint32_t near = builder.AddVertex({front.back(), Vec3(point.normal, 0), {0, across}});
        const std::uint32_t far = builder.AddVertex({back.back(), Vec3(point.normal, 0), {1, across}});
        if (front.size() > 1) {
            // Vertices go in as pairs, so two back is the previous pair. The faces below add
            // vertices of their own and so have to wait until the loop is done.
            builder.AddQuad(near - 2, far - 2, far, near);
        }
    }
    builder.AddFace(front, -Axis::kForward);
    builder.AddFace(back, Axis::kForward);
    builder.AddFace({front.front(), front.back(), back.back(), back.front()}, -Axis::kUp);
}

void AddDisc(MeshBuilder& builder, const Measures& measures) {
    std::vector<Vec3> rim;
    for (int side = 0; side < measures.sides; ++side) {
        const float angle = 2 * kPi * static_cast<float>(side) / static_cast<float>(measures.sides);
        rim.emplace_back(std::sin(angle) * measures.half.x, 0, std::cos(angle) * measures.half.z);
    }
    builder.AddFace(rim, Axis::kUp);
}

MeshBuilder BuildKind(ShapeKind kind, const Measures& measures) {
    const Vec3 half = measures.half;
    const float x = half.x;
    MeshBuilder builder;
    switch (kind) {
        case ShapeKind::Box:
            AddBox(builder, measures);
            break;
        case ShapeKind::Cone:
            // A cylinder whose top has no radius; the form's own bevel and taper are ignored.
            AddSpun(builder, kind, {half, 0, 0, measures.sides});
            break;
        case ShapeKind::Cylinder:
        case ShapeKind::Sphere:
        case ShapeKind::Dome:
        case ShapeKind::Capsule:
        case ShapeKind::Torus:
            AddSpun(builder, kind, measures);
            break;
        case ShapeKind::Roof:
            AddRidged(builder, half, {x, 0});
            break;
        case ShapeKind::Pyramid:
            // A square base leaves a ridge without length, the tip. Half extents of 2 by 1 leave a
            // ridge from -1 to 1 along x.
            AddRidged(builder, half, Vec2(x, half.z) - measures.Radius());
            break;
        case ShapeKind::Wedge:
            AddRidged(builder, half, {x, 0}, half.z);
            break;
        case ShapeKind::Arch:
            AddArch(builder, measures);
            break;
        case ShapeKind::Quad:
            builder.AddFace({{-x, -half.y, 0}, {x, -half.y, 0}, {x, half.y, 0}, {-x, half.y, 0}}, -Axis::kForward);
            break;
        case ShapeKind::Tile:
            builder.AddFace({{-x, 0, -half.z}, {x, 0, -half.z}, {x, 0, half.z}, {-x, 0, half.z}}, Axis::kUp);
            break;
        case ShapeKind::Disc:
            AddDisc(builder, measures);
            break;
    }
    return builder;
}

bool IsRound(ShapeKind kind) {
    using enum ShapeKind;
    // Kinds not listed count as round, so a new angular kind has to be added here.
    return kind != Box && kind != Roof && kind != Pyramid && kind != Wedge && kind != Quad && kind != Tile;
}

Measures MeasuresOf(const ShapeForm& form) {
    Measures measures;
    measures.half = glm::max(glm::abs(form.size) / 2.0f, kThinnest);
    const float thinnest = std::min(measures.Radius(), measures.half.y);
    // A negative bevel asks for the usual one: 0.05 on a cube of size 1, but 0.02 on one of size
    // 0.1. A given bevel is cut to the thinnest half extent.
    measures.bevel =
        std::min(thinnest, form.bevel < 0 ? std::min(kUsualBevel, 2 * thinnest * kUsualBevelShare) : form.bevel);
    measures.taper = std::max(0.0f, form.taper);
    measures.sides = form.sides > 0 ? std::clamp(form.sides, 3, kMostSides) : kRoundSides;
    return measures;
}

}  // namespace

Ptr<Mesh> BuildPrimitive(const ShapeForm& form) {
    const Measures fine = MeasuresOf(form);
    // An arch is curved across its width alone, so its depth adds nothing to the error.
    const float radius = std::max(fine.half.x, form.kind == ShapeKind::Arch ? 0 : fine.half.z);
    Ptr<Mesh> coarser;
    float error = 0;
    if (form.kind == ShapeKind::Box && fine.bevel > 0) {
        // Without its bevel a box has few triangles, and what it lacks is as large as the bevel.
        coarser = BuildKind(form.kind, {fine.half, 0, fine.taper}).Build();
        error = fine.bevel;
    }
    for (const int sides : kCoarseSides) {
        if (IsRound(form.kind) && sides < fine.sides) {
            const float bevel = sides == kCoarseSides.back() ? fine.bevel : 0;
            coarser = BuildKind(form.kind, {fine.half, bevel, fine.taper, sides}).Build(coarser, error);
            // How far the middle of a straight side lies inside the circle: for a radius of 0.5
            // and 12 sides about 0.017, weighted to 0.026. It goes to the next finer mesh, which
            // is the one replaced.
            error = radius * (1 - std::cos(kPi / static_cast<float>(sides))) * kRoundErrorWeight;
        }
    }
    MeshBuilder builder = BuildKind(form.kind, fine);
    if (fine.sides <= kMostFacets) {
        builder.MakeFaceted();
    }
    return builder.Build(coarser, error);
}
