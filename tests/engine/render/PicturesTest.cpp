/*
 * Draws small scenes and reads single pixels back to check what the renderer shows. Build defines
 * a template with a camera and the given content, and Seen takes a fresh picture and finds the
 * pixel for a world point. Most scenes are unlit, so exact colours can be compared, while shadows
 * are judged against a sunlit spot. Several tests take many tiny pictures first, because the
 * renderer treats things at rest differently from things that move.
 */
#include "engine/render/Pictures.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Screen.h"
#include "engine/render/Shape.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Layers.h"
#include "engine/templates/Template.h"

namespace {

constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

/// A 100-pixel square picture that shows 20 units each way.
class PicturesTest : public testing::Test {
protected:
    // The first argument is spliced into the camera object's tag as attributes, the second follows
    // as its siblings. At 5 pixels to the unit, a spot one unit inside an edge is well clear of
    // it.
    void Build(const std::string& cameraPlace, const std::string& content) {
        Screen::SetSize(100, 100);
        Templates::Define("Test", "<object><object " + cameraPlace +
                                      R"(><Camera orthographic="true" size="10" background="black"/></object>)" +
                                      content + "</object>");
        scene = Instantiate("Test");
        camera = scene->GetInChildren<Camera>();
    }
    void LookAhead(const std::string& content) { Build(R"(at="0 0 -20")", content); }
    // Turned to look straight down, the camera shows x running right and z running up.
    void LookDown(const std::string& content) { Build(R"(at="0 20 0" turn="90 0 0")", content); }

    Pixel Seen(Vec3 point) const {
        const Vec3 onScreen = camera->WorldToScreen(point);
        // Screen heights count from the bottom and image rows from the top: height 50 of 100 is
        // row 49.
        return Pictures::OfScreen().At(FloorToInt(onScreen.x), Screen::Height() - 1 - FloorToInt(onScreen.y));
    }

    SceneObject* scene = nullptr;
    Camera* camera = nullptr;
};

TEST_F(PicturesTest, MergedSceneryStillFollowsEveryChange) {
    LookDown(R"(<object name="Tile" repeat="300" at="0 0 -5" step="0.02 0 0"><Shape shader="Unlit"/></object>
                <object name="Crate"><Shape size="2 1 2" shader="Unlit" color="#FF0000"/></object>)");
    SceneObject* crate = scene->FindChild("Crate");
    // These pictures have no camera and one pixel, so they cost little while giving still things
    // time to count as resting before the next change.
    const auto settle = [] {
        for (int i = 0; i < 130; ++i) {
            Pictures::Of({}, 1, 1);
        }
    };
    EXPECT_EQ(Seen({}), kRed);
    // With 301 shapes in the scene, four calls can't be reached by drawing them one at a time.
    EXPECT_LE(Pictures::LastCost().drawCalls, 4);

    crate->SetPosition({5, 0, 5});
    EXPECT_EQ(Seen({}), kBlack);
    EXPECT_EQ(Seen({5, 0, 5}), kRed);
    settle();
    crate->Get<Shape>()->SharedMaterial()->SetColor(Color::Green());
    EXPECT_EQ(Seen({5, 0, 5}), kGreen);
    settle();
    Destroy(crate);
    // Destroy leaves the object until a frame has run, so the picture has to wait for this step.
    FrameLoop::Step();
    EXPECT_EQ(Seen({5, 0, 5}), kBlack);

    camera->SetCullingMask(Layers::Mask("Ground"));
    EXPECT_EQ(Seen({0, 0, -5}), kBlack);
}

TEST_F(PicturesTest, AViewOfACornerOfMergedSceneryDrawsLittleMoreThanThatCorner) {
    // Eight rows of eight crates in one patch of ground, under a view that takes in the first crate alone.
    Build(R"(at="-8 20 -8" turn="90 0 0")", R"(
        <object repeat="8" at="1 0 1" step="0 0 2.5"><object repeat="8" step="2.5 0 0">
          <Shape size="1 1 1" shader="Unlit" color="#FF0000"/>
        </object></object>)");
    for (int i = 0; i < 40; ++i) {
        Pictures::Of({}, 1, 1);
    }
    EXPECT_EQ(Seen({1, 1, 1}), kRed);
    EXPECT_EQ(Seen({-5, 0, -5}), kBlack);
    EXPECT_EQ(Pictures::LastCost().drawCalls, 1);
    constexpr int kBoxTriangles = 12;
    // The limit is 96 of the 768 triangles, so the patch can't have been drawn whole.
    EXPECT_LT(Pictures::LastCost().triangles, 64 * kBoxTriangles / 8);
}

TEST_F(PicturesTest, ShadowsFallAwayFromTheSunAndMoveWithTheirCaster) {
    // With the sun 45 degrees up towards +x, a tower 5 high throws its shadow 5 units towards -x,
    // from its side at -1 to -6. So -4 lies in shade and 4 in the sun.
    LookDown(R"(<Sunlight towardsSun="1 1 0"/><Shape kind="tile" size="30 0 30" color="#808080"/>
                <object name="Tower"><Shape size="2 5 2"/></object>)");
    const Pixel sunlit = Seen({4, 0, 0});
    EXPECT_LT(Seen({-4, 0, 0}).r, sunlit.r - 20);
    scene->FindChild("Tower")->SetPosition({0, 0, 6});
    EXPECT_EQ(Seen({-4, 0, 0}), sunlit);
}

TEST_F(PicturesTest, WhatMovesOutOfViewStillCastsItsShadowIntoIt) {
    LookDown(R"(<Sunlight towardsSun="1 1 0"/><Shape kind="tile" size="40 0 40" color="#808080"/>
                <object name="Walker" at="12 0 0"><Shape size="2 5 2"/></object>)");
    // The view ends at 10 and the walker starts at 11, but his shadow reaches from there to 6. The
    // spot 5 units aside is lit and serves as the measure.
    EXPECT_LT(Seen({8, 0, 0}).r, Seen({8, 0, 5}).r - 20);
}

TEST_F(PicturesTest, AWalkersShadowGoesWithHimAndTheRestingOnesStay) {
    LookDown(R"(<Sunlight towardsSun="1 1 0"/><Shape kind="tile" size="30 0 30" color="#808080"/>
                <object name="Tower" at="6 0 6"><Shape size="2 5 2"/></object>
                <object name="Walker" at="6 0 -6"><Shape size="2 5 2"/></object>)");
    SceneObject* walker = scene->FindChild("Walker");
    const Pixel sunlit = Seen({8, 0, 0});
    // The tower comes to rest, while the walker never stands still.
    for (int i = 0; i < 40; ++i) {
        // Steps to and fro cancel out, so after an even number of them he is back where he
        // started.
        walker->SetPosition(walker->Position() + Vec3(0, 0, i % 2 == 0 ? 0.01f : -0.01f));
        Pictures::Of({}, 1, 1);
    }
    EXPECT_LT(Seen({3, 0, -6}).r, sunlit.r - 20);
    for (const float x : {-4.0f, 0.0f, 4.0f}) {
        walker->SetPosition({x, 0, -6});
        EXPECT_LT(Seen({x - 3, 0, -6}).r, sunlit.r - 20) << x;
        // This looks at the spot his last shadow covered. At x -4 that is 3, left from his start
        // at 6; at x 0 it is -7, left from -4. An old shadow that stayed behind would show here.
        EXPECT_EQ(Seen({x - 3 + (x < 0 ? 10.0f : -4.0f), 0, -6}), sunlit) << x;
        EXPECT_LT(Seen({3, 0, 6}).r, sunlit.r - 20) << x;
    }
}

TEST_F(PicturesTest, AFadedMaterialShowsWhatIsBehindAndATextureStandsUpright) {
    LookAhead(R"(<Shape size="4 4 1" at="0 -2 0" shader="Unlit/Transparent" color="#FF0000"/>
                 <Shape kind="quad" size="16 16" at="0 -8 5" shader="Unlit" texture="bands #00FF00 #0000FF"/>)");
    // The first colour named is on top, so a texture drawn upside down would swap these two.
    EXPECT_EQ(Seen({0, 4, 0}), kGreen);
    EXPECT_EQ(Seen({0, -4, 0}), kBlue);
    scene->Get<Shape>()->OwnMaterial()->SetFloat("_ParamAlpha", 0.5f);
    // The box ends at height 2, so this spot has half-clear red in front of the green half: about
    // 128 of each.
    const Pixel mixed = Seen({0, 1.5f, 0});
    EXPECT_NEAR(mixed.r, 128, 2);
    EXPECT_NEAR(mixed.g, 128, 2);
}

TEST_F(PicturesTest, MeshesAndQuadsShareOneOrderAndAHostClipsItsMeshes) {
    // As a host it sets the clip and the queue for the shape on its object, and as a drawer it
    // adds two squares of its own.
    struct Tray : Component, MeshHost, CanvasDrawer {
        // The rectangle is a corner and a size, so it reaches up to y 2. The red box goes up to 5
        // and must lose its top.
        std::optional<Rect> MeshClip() const override { return Rect{-10, -10, 20, 12}; }
        int MeshRenderQueue() const override { return 3001; }
        float MeshAlpha() const override { return 1; }
        void Draw(Canvas& canvas) override {
            const auto square = [](Pixel color) {
                return std::array<CanvasQuad, 1>{CanvasQuad{{{{-9, -9, 0}, {}, color},
                                                             {{9, -9, 0}, {}, color},
                                                             {{9, 9, 0}, {}, color},
                                                             {{-9, 9, 0}, {}, color}}}};
            };
            // Green is added before blue though it belongs above it, so the queue numbers have to
            // decide, not the order of adding.
            canvas.Add({.renderQueue = 3002, .clip = Rect{2, -10, 8, 20}}, square(kGreen));
            canvas.Add({.renderQueue = 3000}, square(kBlue));
        }
    };
    LookAhead(R"(<Shape size="10 10 1" pivot="center" shader="Unlit" color="#FF0000"/>)");
    Tray* tray = scene->Add<Tray>();
    AddCanvasDrawer(*tray);

    EXPECT_EQ(Seen({}), kRed);
    EXPECT_EQ(Seen({0, 4, 0}), kBlue);
    EXPECT_EQ(Seen({4, 0, 0}), kGreen);
    // The material's own queue now counts in place of the host's 3001, which lifts the red box
    // above the green square at 3002.
    scene->Get<Shape>()->OwnMaterial()->SetRenderQueue(3003);
    EXPECT_EQ(Seen({4, 0, 0}), kRed);
    // The drawer was registered by hand and has to be taken out the same way before its scene
    // goes. Failed EXPECT checks don't return, so this line is still reached.
    RemoveCanvasDrawer(*tray);
}

TEST_F(PicturesTest, TheWorldsSlantedEdgesAreSmoothedButNotTheQuadsDrawnOverThem) {
    struct Badge : Component, CanvasDrawer {
        void Draw(Canvas& canvas) override {
            const auto corner = [](float x, float y) { return CanvasVertex{{x, y, 0}, {}, kGreen}; };
            canvas.Add(
                {.renderQueue = 4000},
                std::array<CanvasQuad, 1>{CanvasQuad{{corner(0, -6), corner(6, 0), corner(0, 6), corner(-6, 0)}}});
        }
    };
    // Turned by 30 degrees the box reaches to about x -6.2, just short of the badge's corner at
    // -6, so red and green can't mix in a pixel.
    LookAhead(R"(<Shape size="10 10 1" at="-13 0 0" turn="0 0 30" pivot="center" shader="Unlit" color="#FF0000"/>)");
    Badge* badge = scene->Add<Badge>();
    AddCanvasDrawer(*badge);

    const Image picture = Pictures::OfScreen();
    const auto count = [&](const std::function<bool(Pixel)>& test) {
        return std::count_if(picture.Data(), picture.Data() + picture.Width() * picture.Height(), test);
    };
    // A red between the two ends, with no green, is an edge pixel the box covers in part.
    EXPECT_GT(count([](Pixel pixel) { return pixel.g == 0 && pixel.r > 30 && pixel.r < 225; }), 20);
    EXPECT_GT(count([](Pixel pixel) { return pixel == kGreen; }), 100);
    // The badge's slanted edges must have no such half-covered pixels.
    EXPECT_EQ(count([](Pixel pixel) { return pixel.r == 0 && pixel.g > 0 && pixel.g < 255; }), 0);
    RemoveCanvasDrawer(*badge);
}

TEST_F(PicturesTest, APortraitHasItsOwnSizeSmoothEdgesAndAClearBackground) {
    LookAhead(R"(<Shape kind="sphere" size="12 12 12" pivot="center" shader="Unlit" color="#FF0000"/>)");
    // A disabled camera can still be named for a picture of its own.
    camera->SetEnabled(false);
    camera->SetBackground(Color::Clear());
    const Image portrait = Pictures::Of({camera}, 40, 60);
    // The height of 60 pixels shows 20 units, so the sphere's radius of 6 takes 18 pixels and fits
    // the width of 40.
    EXPECT_EQ(portrait.At(20, 30), kRed);
    EXPECT_EQ(portrait.At(0, 0).a, 0);
    // Edge pixels keep the full red and are softened in alpha alone, so no dark rim appears when
    // the portrait is laid over something.
    EXPECT_TRUE(std::any_of(portrait.Data(), portrait.Data() + 40 * 60,
                            [](Pixel pixel) { return pixel.r == 255 && pixel.a > 0 && pixel.a < 255; }));
}

}  // namespace
