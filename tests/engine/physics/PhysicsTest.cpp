/*
 * Checks ray casts, triggers and rigid bodies on boxes placed straight into the scene. Casts see a
 * moved, disabled or destroyed box at once, without a frame in between. Triggers and bodies are
 * checked after RunSteps has driven the frame loop.
 */
#include "engine/physics/Physics.h"

#include <gmock/gmock.h>

#include "engine/physics/RigidBody.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/scene/Frame.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace {

using testing::ElementsAre;

// It starts 10 units up, so a surface at height h is hit at distance 10 - h.
const Ray kDown{{0, 10, 0}, {0, -1, 0}};

// The box is centred on its position: a roof at height 5 with size 1 has its top at 5.5.
BoxCollider* Box(std::string_view name, Vec3 position, Vec3 size = Vec3(1)) {
    SceneObject* object = SceneObject::Create(name);
    object->SetPosition(position);
    BoxCollider* collider = object->Add<BoxCollider>();
    collider->SetSize(size);
    return collider;
}

std::vector<std::string> NamesHit(float maxDistance = kNoLimit, unsigned mask = kAllLayers) {
    std::vector<std::string> names;
    for (const RayHit& hit : Physics::AllHits(kDown, maxDistance, mask)) {
        names.push_back(hit.object->Name());
    }
    return names;
}

void RunSteps(int count) {
    for (int i = 0; i < count; ++i) {
        // The extra hundredth keeps rounding from leaving a frame just short of one fixed step.
        FrameLoop::Step(Frame::FixedStep() * 1.01f);
    }
}

TEST(Physics, HitsComeNearestFirstAndRespectLimitLayerAndSwitches) {
    Box("Ground", {}, {50, 0, 50})->Object()->SetLayer(Layers::Named("Ground"));
    BoxCollider* roof = Box("Roof", {0, 5, 0});
    BoxCollider* table = Box("Table", {0, 1, 0});
    Box("Beside", {3, 1, 0});
    Box("Behind", {0, 20, 0});
    // This box encloses the ray's start and must not be reported, no more than the one above the
    // start or the one beside the ray.
    Box("Around", kDown.origin);

    EXPECT_THAT(NamesHit(), ElementsAre("Roof", "Table", "Ground"));
    // The table's top is at 1.5, so 8.5 away and within the limit, while the ground is 10 away.
    EXPECT_THAT(NamesHit(9), ElementsAre("Roof", "Table"));
    EXPECT_THAT(NamesHit(kNoLimit, Layers::Mask("Ground")), ElementsAre("Ground"));
    EXPECT_EQ(Physics::NearestHit(kDown)->point, Vec3(0, 5.5f, 0));

    roof->SetEnabled(false);
    DestroyNow(table->Object());
    EXPECT_THAT(NamesHit(), ElementsAre("Ground"));
    EXPECT_FALSE(roof->Cast(kDown));
}

TEST(Physics, AColliderTurnsAndScalesWithItsObject) {
    BoxCollider* plank = Box("Plank", {0, 0, 3}, {4, 1, 0.2f});
    plank->Object()->SetLocalScale(Vec3(2));
    // Scaled by 2 the plank is 0.4 deep and spans z from 2.8 to 3.2, so the ray at z 0 passes it.
    EXPECT_FALSE(plank->Cast(kDown));

    // The turn lays its length of 8 along z, from -1 to 7, which brings it under the ray. Its top
    // is at height 1, hence the distance of 9.
    plank->Object()->SetEuler({0, 90, 0});
    EXPECT_NEAR(plank->Cast(kDown).value().distance, 9, 1e-4);
    EXPECT_NEAR(plank->WorldBounds().Size().z, 8, 1e-4);

    // Flattened in one direction it still stops the ray, at height 0. Shrunk to a point it does
    // not.
    plank->Object()->SetLocalScale({2, 0, 2});
    EXPECT_NEAR(plank->Cast(kDown).value().distance, 10, 1e-4);
    plank->Object()->SetLocalScale(Vec3(0));
    EXPECT_FALSE(plank->Cast(kDown));
}

TEST(Physics, APlaneIsHitOnlyAhead) {
    EXPECT_EQ(Plane().Cast(kDown), 10);
    EXPECT_FALSE(Plane().Cast({{0, 10, 0}, {0, 1, 0}}));
    EXPECT_FALSE(Plane().Cast({{0, 10, 0}, {1, 0, 0}}));
}

TEST(Physics, ATriggerReportsEachEntryAndExitOnce) {
    struct Doorman : Managed {
        void OnEntered(BoxCollider* collider) { seen.push_back("in " + collider->Object()->Name()); }
        void OnLeft(BoxCollider* collider) { seen.push_back("out " + collider->Object()->Name()); }
        std::vector<std::string> seen;
    } doorman;
    TriggerVolume* door = Box("Door", {})->Object()->Add<TriggerVolume>();
    door->EnteredEvent.Subscribe(&doorman, &Doorman::OnEntered);
    door->LeftEvent.Subscribe(&doorman, &Doorman::OnLeft);
    SceneObject* guest = Box("Guest", {})->Object();

    // At 0.5 the two boxes overlap and at 0 they still do, so that move adds no second entry. The
    // guest is at 5 before the first step runs, so its creation inside the door goes unseen.
    for (const float x : {5.0f, 0.5f, 0.0f, -5.0f, 0.0f}) {
        guest->SetPosition({x, 0, 0});
        RunSteps(2);
    }
    // Destroyed while inside, the guest gets no exit reported: the list ends with its second
    // entry.
    Destroy(guest);
    RunSteps(3);
    EXPECT_THAT(doorman.seen, ElementsAre("in Guest", "out Guest", "in Guest"));
}

TEST(Physics, APushedPropFallsAndComesToRestOnTheGround) {
    BoxCollider* crate = Box("Crate", {0, 2, 0});
    RigidBody* body = crate->Object()->Add<RigidBody>();
    // A new body is kinematic, so it hangs at its height until that is switched off.
    RunSteps(10);
    EXPECT_EQ(crate->Object()->Position().y, 2);

    body->SetKinematic(false);
    // The push acts 0.3 above the crate's centre, so it can tip the crate as well as move it.
    body->Push({100, 0, 0}, {0, 2.3f, 0});
    RunSteps(200);
    EXPECT_GT(crate->Object()->Position().x, 1);
    // The lowest point of the bounds is measured, so it doesn't matter which side the crate lands
    // on.
    EXPECT_NEAR(crate->WorldBounds().min.y, 0, 0.01);
    EXPECT_LT(glm::length(body->Velocity()), 0.3f);
}

}  // namespace
