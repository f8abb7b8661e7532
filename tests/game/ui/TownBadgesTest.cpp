/*
 * Moves a badge, its target and a piece of the HUD about and checks that the badge's sprite is
 * enabled or disabled one frame after the change. The fixture builds these objects once, and a
 * table of changes is then played on them. A row takes two frames, one after its setup and one
 * after its change, with a check behind both. Since rows share the objects, the loop first puts
 * parents and positions back and ends by removing what the row added.
 */
#include <functional>
#include <string>
#include <string_view>

#include "engine/render/Camera.h"
#include "engine/scene/Lifecycle.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Sprite.h"
#include "game/ui/menus/Menus.h"
#include "tests/support/MenuFixture.h"

namespace {

/// A badge over the town that follows an oven, and a piece of the HUD a little to the right of where it stands.
class TownBadgesTest : public MenuFixture {
protected:
    TownBadgesTest() {
        camera->SetOrthographic(true);
        // The templates must be defined before Test/Badge is asked for below. Arm and Slot stand
        // 100 to the right of their parent, the same distance as kBeside; Arm brings a sprite
        // along, while Slot is empty until a row adds one.
        Templates::Define("Test/Badge", "<object><Widget size='60'/>" + Piece("Face") + "</object>");
        Templates::Define("Test/Arm", "<object name='Arm' at='100 0'>" + Piece("Reach") + "</object>");
        Templates::Define("Test/Slot", "<object name='Slot' at='100 0'/>");
        badge = Menus::CreateIngameUI("Test/Badge", oven);
        built = &Build(Piece("Block"));
        hud = built->FindChild("Block");
        Run();
    }

    static std::string Piece(std::string_view name) {
        return "<object name='" + std::string(name) + "'><Sprite sprite='food_pancakes' size='60'/></object>";
    }

    /// How far the badge moves on the interface for a step of its target to the right.
    float UnitsPerStep() const {
        // Projects the world's origin and the point one step to its right, then scales the gap by
        // the interface's width. A gap of 0.05 on a width of 2000 gives 100 units a step, so
        // kBeside / 100 = 1 step carries the badge onto the HUD's piece. One factor serves the
        // whole view because the camera is orthographic.
        const Rect screen = InterfaceRoot::ScreenRect();
        return screen.width * (camera->WorldToViewport({1, 0, 0}).x - camera->WorldToViewport({0, 0, 0}).x);
    }

    bool IsShown() const { return badge->FindChild("Face")->Get<Sprite>()->IsEnabled(); }

    /// Far enough that a piece of the badge that size stands clear, near enough that one of them there does not.
    static constexpr float kBeside = 100;

    Camera* camera = SceneObject::Create("Camera")->Add<Camera>();
    Ref<SceneObject> oven = SceneObject::Create("Oven");
    Ref<SceneObject> badge;
    Ref<SceneObject> built;
    Ref<SceneObject> hud;
};

/// What changes between two frames, and whether the badge shows before and after.
struct Change {
    std::string_view what;
    std::function<void()> before;
    std::function<void()> make;
    bool isShownBefore;
    bool isShownAfter;
};

TEST_F(TownBadgesTest, ABadgeSeesWhatChangedAboutItOnTheNextFrame) {
    const auto nothing = [] {};
    const auto underTheHud = [this] { hud->SetPosition(badge->Position()); };
    const auto reaching = [this] { Instantiate("Test/Arm", badge); };
    const auto reach = [this] { return badge->FindChild("Arm"); };
    // Some rows capture the lambdas above by reference, so the table must not outlive this test's
    // scope.
    const Change changes[] = {
        {"its target moved under the HUD", nothing,
         [this] {
             oven->SetPosition({kBeside / UnitsPerStep(), 0, 0});
         },
         true, false},
        {"re-parented off the town", underTheHud, [this] { badge->SetParent(built); }, false, true},
        {"re-parented onto the town",
         [&] {
             // The parent is changed first, so that the HUD's piece is put where the badge stands
             // afterwards.
             badge->SetParent(built);
             underTheHud();
         },
         [this] { badge->SetParent(Menus::IngameUIPanel()); }, true, false},
        {"given a piece that reaches the HUD", nothing, reaching, true, false},
        {"given a widget on a piece it had", [this] { Instantiate("Test/Slot", badge); },
         [this] {
             auto* sprite = badge->FindChild("Slot")->Add<Sprite>();
             sprite->SetSpriteName("food_pancakes");
             sprite->SetSize(Vec2(60));
         },
         true, false},
        {"its reach hidden", reaching, [&] { reach()->SetActive(false); }, false, true},
        {"its reach hidden without a hook", reaching, [&] { Lifecycle::SetActiveSilently(*reach(), false); }, false,
         true},
        {"its reach destroyed", reaching, [&] { DestroyNow(reach()); }, false, true},
        {"the HUD's piece put over the town", underTheHud, [this] { hud->SetParent(Menus::IngameUIPanel()); }, false,
         true},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        oven->SetPosition({});
        badge->SetParent(Menus::IngameUIPanel());
        Run();
        hud->SetParent(built);
        hud->SetPosition(badge->Position() + Vec3(kBeside, 0, 0));
        change.before();
        Run();
        EXPECT_EQ(IsShown(), change.isShownBefore);
        change.make();
        Run();
        EXPECT_EQ(IsShown(), change.isShownAfter);
        // An Arm or Slot left behind would still reach the HUD's piece in the next row and spoil
        // its first check.
        for (const char* added : {"Arm", "Slot"}) {
            DestroyNow(badge->FindChild(added));
        }
    }
}

}  // namespace
