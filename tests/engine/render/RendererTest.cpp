/*
 * Checks shapes, materials, figure parts and particles through their data, without drawing
 * anything. Build turns a snippet of XML into a scene object, and the tests read bounds, meshes
 * and states from its components. The last check confirms that no display has been set up.
 */
#include <gtest/gtest.h>

#include "engine/render/FigurePart.h"
#include "engine/render/Particles.h"
#include "engine/render/Shape.h"
#include "engine/render/gpu/Display.h"
#include "engine/scene/FrameLoop.h"
#include "engine/templates/Template.h"

namespace {

SceneObject* Build(const std::string& content) {
    Templates::Define("Test", "<object>" + content + "</object>");
    return Instantiate("Test");
}

TEST(Shape, EverySolidFillsItsSizeAndIsClosedAndFacesOutwards) {
    using enum ShapeKind;
    const Vec3 size(2, 1, 3);
    for (const ShapeKind kind : {Box, Cylinder, Cone, Sphere, Dome, Capsule, Torus, Roof, Pyramid, Wedge, Arch}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const Ptr<Mesh> fine = ShapeForm{.kind = kind, .size = size}.GetMesh();
        EXPECT_LT(glm::distance(fine->LocalBounds().Size(), size), 0.06f);
        // Both levels of detail have to pass, the full mesh and the coarse one.
        for (const Mesh* mesh : {static_cast<const Mesh*>(fine), &fine->Coarse()}) {
            Vec3 areaSum;
            float volume = 0;
            for (std::size_t i = 0; i < mesh->Indices().size(); i += 3) {
                const auto corner = [&](int n) { return mesh->Vertices()[mesh->Indices()[i + n]].position; };
                // The cross product points along the triangle's normal and is twice its area long.
                // On a closed surface these add up to zero, so a hole would leave a remainder.
                const Vec3 area = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
                areaSum += area;
                // This is the signed volume between the triangle and the origin. The sum is
                // positive when the triangles face outwards and turns negative when they are wound
                // the other way.
                volume += glm::dot(corner(0), area) / 6;
            }
            EXPECT_LT(glm::length(areaSum), 1e-3);
            EXPECT_GT(volume, 1);
        }
    }
}

TEST(Shape, StandsOnItsPointAndRepeats) {
    const Bounds bounds =
        Build(R"(<Shape size="1 2 1" at="0 1 0" count="3" step="2 0 0"/>)")->Get<Shape>()->WorldBounds();
    // The three copies stand at x 0, 2 and 4, so the bounds run from -0.5 to 4.5. They rise from
    // the given point at height 1 to 3, not evenly around it.
    EXPECT_EQ(bounds.min, Vec3(-0.5f, 1, -0.5f));
    EXPECT_EQ(bounds.max, Vec3(4.5f, 3, 0.5f));
}

TEST(Renderer, SharesAMaterialUntilItAsksForItsOwn) {
    const std::vector<Shape*> shapes = Build(R"(<Shape color="#FF0000"/><Shape color="#FF0000"/>)")->GetAll<Shape>();
    EXPECT_EQ(shapes[0]->SharedMaterial(), shapes[1]->SharedMaterial());
    // Asking for an own material splits this shape off for good: its SharedMaterial then gives the
    // new one, while the other shape keeps the red.
    shapes[0]->OwnMaterial()->SetColor(Color::Blue());
    EXPECT_EQ(shapes[0]->SharedMaterial()->GetColor(), Color::Blue());
    EXPECT_EQ(shapes[1]->SharedMaterial()->GetColor(), Color::Red());
    EXPECT_FALSE(shapes[0]->OwnMaterial(1));
}

TEST(FigurePart, SwappedShapesFollowTheFiguresOwnBonesAndItsBodySize) {
    // No bone of the figure is called Tail, so that large piece must be left out, or it would
    // swell the bounds.
    Templates::Define("Coat", R"(<object><FigurePart><pieces>
        <piece bone="Chest" plump="2 1 1"/><piece bone="Tail" size="9 9 9"/>
    </pieces></FigurePart></object>)");
    // Two objects are called Chest: the bone under the hips and the one that carries the part. The
    // piece has to follow the bone.
    SceneObject* figure = Build(R"(
        <object name="Hips" at="0 1 0"><object name="Chest" at="0 1 0"/></object>
        <object name="Chest"><FigurePart/></object>)");
    FigurePart* body = figure->GetInChildren<FigurePart>();
    EXPECT_FALSE(body->HasBodySize());

    body->CopyShapesFrom(*Templates::Load("Coat")->Get<FigurePart>());
    body->SetBodySize(50);
    figure->FindChild("Hips")->SetLocalPosition({3, 1, 0});
    // Moving the hips takes the chest to (3, 2, 0), and the piece stands on that point, so its
    // centre is half a unit higher.
    EXPECT_EQ(body->WorldBounds().Center(), Vec3(3, 2.5f, 0));
    // Plump is the width at full body size: 50 of 100 is halfway from 1 to 2, hence 1.5.
    EXPECT_EQ(body->WorldBounds().Size(), Vec3(1.5f, 1, 1));
}

TEST(Particles, EndByThemselvesUnlessTheyLoopAndNeedNoGraphics) {
    const std::vector<Particles*> all =
        Build(R"(<Particles burst="5"/><Particles rate="9"/><Particles rate="9" loops="true"/>)")->GetAll<Particles>();
    // The frames add up over the calls, so the three checks look after 0, 70 and 140 frames.
    const auto aliveAfter = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            FrameLoop::Step();
        }
        return std::vector{all[0]->IsAlive(), all[1]->IsAlive(), all[2]->IsAlive()};
    };
    EXPECT_EQ(aliveAfter(0), (std::vector{true, true, true}));
    EXPECT_EQ(aliveAfter(70), (std::vector{false, true, true}));
    EXPECT_EQ(aliveAfter(70), (std::vector{false, false, true}));
    EXPECT_FALSE(Display::Current());
}

}  // namespace
