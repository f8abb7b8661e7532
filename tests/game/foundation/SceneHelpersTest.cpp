/*
 * Builds small scenes, often from markup, and checks the components and helpers that act on them:
 * singletons, deferred calls, saving, pools, searches, input and effects. Tests move time on with
 * FrameLoop::Step or RunFor, because deferred calls, destruction and following take effect in
 * frames. Objects that may be destroyed are held in a Ref, which tests false once its object is
 * gone. Till serves as the component under test for singletons, deferred calls and forwarded
 * clicks.
 */
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Panel.h"
#include "game/foundation/assets/LoadableObjectDatabase.h"
#include "game/foundation/assets/SceneObjectDatabase.h"
#include "game/foundation/assets/SceneObjectPool.h"
#include "game/foundation/components/EqualityIndex.h"
#include "game/foundation/components/OnClickProxy.h"
#include "game/foundation/settings/Prefs.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/utils/FrameTaskManager.h"
#include "game/foundation/utils/FunctionalUtils.h"
#include "game/foundation/utils/InputUtils.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/foundation/utils/SingletonBehaviour.h"
#include "tests/support/FoundationTesting.h"
#include "tests/support/MemoryStorage.h"

namespace {

using namespace FoundationTesting;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using namespace Utils::SceneObjectUtils;

struct Till : Utils::SingletonBehaviour<Till> {
    void Ring(int amount) { total += amount; }
    void OnClickThrough(OnClickResult* result) { result->processed = true; }
    // Send finds an operation by its text name, so without this entry the click proxy's target
    // would not receive OnClickThrough.
    void DeclareFields(Fields& fields) override { fields.Operation("OnClickThrough", &Till::OnClickThrough); }

    int total = 0;
};

struct FancyTill : Till {};

TEST(SingletonTest, HoldsOneComponentOfExactlyItsClass) {
    SceneObject* object = SceneObject::Create("Shop");
    // FancyTill inherits the singleton base of Till, yet adding it leaves the instance empty,
    // because the class has to match exactly. A second Till is reported as a failure and the first
    // one stays.
    object->Add<FancyTill>();
    EXPECT_EQ(Till::Instance(), nullptr);
    Till* first = object->Add<Till>();
    object->Add<Till>();
    EXPECT_THAT(Log::TakeFailures(), ElementsAre(HasSubstr("same key")));
    EXPECT_EQ(Till::Instance(), first);
    DestroyNow(object);
    EXPECT_EQ(Till::Instance(), nullptr);
}

TEST(FrameTaskTest, ADeferredCallRunsOnceAndNothingStartsAfterQuitting) {
    Till* till = SceneObject::Create("Shop")->Add<Till>();
    FunctionalUtils::InvokeNextFrame(till, &Till::Ring, 3);
    EXPECT_EQ(till->total, 0);
    RunFor(0.2f);
    EXPECT_EQ(till->total, 3);

    EXPECT_TRUE(FrameTaskManager::StartTask(FunctionalUtils::OnInvokeNextFrame([] {})));
    FrameLoop::Quit();
    EXPECT_FALSE(FrameTaskManager::StartTask(FunctionalUtils::OnInvokeNextFrame([] {})));
}

TEST(MainControllerSavingTest, SavesAtTheFramesEndAndAtOnceOnQuitting) {
    MainController* controller = MainController::CreateWithoutStartUp();
    const auto storage = Make<MemoryStorage>();
    controller->SetLocalDataStorage(storage);
    controller->SetDisableSave(true);
    Prefs::SetValue("a", 1);
    controller->SaveGame();
    FrameLoop::Step();
    // Saving is disabled, so SaveGame and the step after it store nothing. The forced save does
    // not write within its own call either; its blob appears with the next step.
    controller->ForceSaveGame();
    EXPECT_THAT(storage->blobs, IsEmpty());
    FrameLoop::Step();
    // Taking the blobs out empties the storage, so the count after Quit proves a fresh write. Quit
    // needs no further step to make it.
    EXPECT_THAT(std::exchange(storage->blobs, {}), SizeIs(1));

    Prefs::SetValue("a", 2);
    controller->Quit();
    EXPECT_THAT(storage->blobs, SizeIs(1));
    EXPECT_FALSE(MainController::IsPlaying());
}

TEST(PoolTest, LendsTheLongestRestedAndDestroysTheSurplus) {
    Templates::Define("Test/Puff", "<object name='Puff'/>");
    const auto group = Make<Utils::SceneObjectPoolGroup>(2, nullptr);
    std::vector<Ref<SceneObject>> puffs;
    for (int count = 0; count < 3; ++count) {
        puffs.push_back(group->BorrowSceneObject("Test/Puff"));
    }
    // The objects go back in the order 0, 1, 2. The group has room for two, so the third is
    // destroyed, while the first has rested longest and is the next to be lent.
    std::ranges::for_each(puffs, SceneObjectPoolAwareDestroy);
    FrameLoop::Step();
    EXPECT_FALSE(puffs[2]);
    EXPECT_EQ(puffs[1]->Path(), "[Pool] Test/Puff/Puff");
    EXPECT_FALSE(puffs[1]->IsActiveSelf());
    EXPECT_EQ(group->BorrowSceneObject("Test/Puff"), puffs[0].Get());
    EXPECT_TRUE(puffs[0]->IsActiveSelf());

    SceneObject* stranger = SceneObject::Create("Stranger");
    group->ReturnObject(stranger);
    EXPECT_TRUE(stranger->IsActiveSelf());
    // puffs[0] is on loan and puffs[1] at rest at this point, and Clear destroys both.
    group->Clear();
    FrameLoop::Step();
    EXPECT_FALSE(puffs[0] || puffs[1]);
}

TEST(PoolTest, CachesKeepTheFirstEntryAndNoMisses) {
    SceneObjectDatabase* templates = SceneObjectDatabase::Instance();
    // A failed lookup must not be remembered, or a template added later under that path could be
    // hidden by the miss.
    EXPECT_EQ(InstantiateSceneObject("Test/Missing", nullptr), nullptr);
    EXPECT_FALSE(templates->IsSceneObjectCached("Test/Missing"));
    templates->AddSceneObject("Test/Added", SceneObject::Create("First"));
    templates->AddSceneObject("Test/Added", SceneObject::Create("Second"));
    EXPECT_EQ(InstantiateSceneObject("Test/Added", nullptr)->Name(), "First");
    templates->UnloadAll();
    EXPECT_FALSE(templates->IsSceneObjectCached("Test/Added"));

    EXPECT_TRUE(AudioClipDatabase::Instance()->GetObject("Ui/Click"));
    AudioClipDatabase::Instance()->UnloadObject("Ui/Click");
    EXPECT_FALSE(AudioClipDatabase::Instance()->IsObjectCached("Ui/Click"));
}

TEST(SceneObjectUtilsTest, SearchesInTheStatedOrder) {
    SceneObject* root = Build(R"(<ObjectTypeEqualityIndex tags="Container, Container"/>
        <object name="A"><object name="B"><object name="C"/><object name="B"/></object><object name="D"/></object>
        <object name="D"><object name="C"/></object>)");
    // A search looks at an object's own children first, then goes down into each child in turn.
    // That finds Built/D before Built/A/D, but also the deeper Built/A/B/C before Built/D/C, since
    // A is searched to its end before D. A purely level-by-level search would fail the second
    // check.
    EXPECT_EQ(FindChildWithName(root, "D")->Path(), "Built/D");
    SceneObject* deep = FindChildWithName(root, "C");
    EXPECT_EQ(deep->Path(), "Built/A/B/C");
    EXPECT_THAT(FindChildrenWithName(root, "B", 0), IsEmpty());
    // The tree has two objects named B, one inside the other. Just one is found, as the search
    // does not go on below a match.
    EXPECT_THAT(FindChildrenWithName(root, "B", 5), SizeIs(1));

    EXPECT_EQ(SceneObjectExtensions::GetParentWhereIndexEquals(deep, AttributeTag::Container), root);
    // The tag is written twice in the markup, but the query lists the object once.
    EXPECT_THAT(ObjectTypeEqualityIndex::Query(AttributeTag::Container), ElementsAre(root));
    PositionInGrid(root->Children(), {1, 0, 0}, 4, 0, 0);
    // The row is centred on x = 1 with a spacing of 4, so two children stand 2 to either side, at
    // -1 and 3.
    EXPECT_THAT(GetPositionVectors(root->Children()), ElementsAre(Vec3(-1, 0, 0), Vec3(3, 0, 0)));
    DestroyNow(root);
    EXPECT_THAT(ObjectTypeEqualityIndex::Query(AttributeTag::Container), IsEmpty());
}

TEST(InputUtilsTest, AProxyStandsForItsTarget) {
    InterfaceRoot::Create();
    SceneObject* root = Build(R"(<Camera main="true" layers="Default"/>
        <object name="Proxy" at="0 0 9"><BoxCollider/><OnClickProxy target="@Target"/><Shape/></object>
        <object name="Target" at="0 0 -9"><Shape/></object>)");
    SceneObject* target = root->FindChild("Target");
    target->Add<Till>();
    Input::InjectPress({640, 360});
    FrameLoop::Step();
    // The press lands on the proxy in front of the camera, while the target lies behind it. The
    // target still counts as hit, and is itself not visible; root is visible through the proxy's
    // shape.
    EXPECT_TRUE(Utils::InputUtils::IsOverTarget(target));
    EXPECT_TRUE(IsVisible(root));
    EXPECT_FALSE(IsVisible(target));
    OnClickResult result;
    root->FindChild("Proxy")->Send("OnClickThrough", &result);
    EXPECT_TRUE(result.processed);
}

TEST(InputUtilsTest, APinchCountsFromItsSecondFrame) {
    const auto pinch = [] {
        FrameLoop::Step();
        return Vec2(Utils::InputUtils::GetPinchZoomDistance(), Utils::InputUtils::GetPinchRotateAngle());
    };
    Input::InjectPress({200, 100}, 0);
    Input::InjectPress({100, 100}, 1);
    EXPECT_EQ(pinch(), Vec2());
    Input::InjectMove({100, 250}, 0);
    // Finger 1 stays at (100, 100) while finger 0 goes from 100 to its right to 150 along y. The
    // distance grows by 50 and the line between them turns by 90 degrees. The first frame had no
    // earlier one to compare with and gave zeros.
    EXPECT_LT(glm::distance(pinch(), Vec2(50, 90)), 0.01f);
}

TEST(SmallComponentsTest, EffectsCleanUpAfterThemselves) {
    const Ref<SceneObject> timed = Build("<Shape/><DestroyTimer timeToDestroy='1' fadeDuration='1'/>");
    const Ref<SceneObject> puff = Build("<Particles burst='3' lifetime='1.5'/><AutoDestructParticleSystem/>");
    const Ref<SceneObject> empty = Build("<AutoDestructParticleSystem/>");
    RunFor(0.5f);
    EXPECT_TRUE(timed && puff && !empty);
    RunFor(1);
    // After 1.5 seconds the object is half a second into the fade that began at 1, so its alpha is
    // near 0.5. The tolerance allows for the length of a frame.
    EXPECT_NEAR(timed->Get<Renderer>()->OwnMaterial()->GetColor().a, 0.5f, 0.11f);
    RunFor(1.5f);
    EXPECT_FALSE(timed || puff);
}

TEST(SmallComponentsTest, FollowAndFitTheirAnchors) {
    SceneObject* root = Build(R"(<Camera main="true"/>
        <object name="Anchor" at="-500 30 2" turn="0 90 0"><object name="Sign"><RetainRotation/></object></object>
        <object name="Shadow"><Follow targetTransform="@Anchor"/>
          <ScreenspaceTransformInterpolation method="Bilinear" controlTransform="@Anchor" targetTransform="@."
              targetComponent="LocalScale" controlValueTopLeft="3"/></object>
        <object name="List"><Panel clipRegion="0 0 100 100"/><SetUIPanelClippingBounds topAnchor="@Anchor"/></object>)");
    FrameLoop::Step();
    EXPECT_EQ(root->FindChild("Shadow")->Position(), Vec3(-500, 30, 2));
    EXPECT_EQ(root->FindChild("Shadow")->LocalScale(), Vec3(3));
    EXPECT_NEAR(root->FindDescendant("Sign")->Forward().z, 1, 0.001f);
    // The region holds a centre and a size, so it reached from -50 to 50 in height. The anchor at
    // y = 30 lowers the top edge and the bottom stays: the height becomes 80 and the centre -10.
    EXPECT_EQ(root->GetInChildren<Panel>()->ClipRegion(), Vec4(0, -10, 100, 80));
}

TEST(SmallComponentsTest, AScaleShrinksOnTallScreensAndFollowsTheWindow) {
    Screen::SetSize(1920, 1080);
    const Ref<SceneObject> sign = Build("<object scale='2'><RetainScaleBeyondAspectRatio/></object>")->Children()[0];
    EXPECT_EQ(sign->LocalScale(), Vec3(2)) << "a wide screen leaves it as it was";

    // 1024 by 768 has a height of 0.75 of its width, beyond the limit of 2/3, so the scale 2
    // shrinks to about 1.78. The second pass sets the same size again: a scale computed from the
    // already shrunken one would come out near 1.58.
    const float shrunk = 2 * (2.0f / 3) / 0.75f;
    for (int pass = 0; pass < 2; ++pass) {
        Screen::SetSize(1024, 768);
        EXPECT_NEAR(sign->LocalScale().x, shrunk, 1e-5f) << pass;
    }
    Screen::SetSize(1920, 1080);
    EXPECT_EQ(sign->LocalScale(), Vec3(2)) << "a window that widens again gives its scale back";
}

}  // namespace
