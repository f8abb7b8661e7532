#include <fmt/format.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "game/promotions/wheel/DailyRewardBuilding.h"
#include "game/ui/menus/Menus.h"
#include "game/ui/widgets/UIFollow.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/ground/GameGround.h"
#include "tests/support/Journey.h"

namespace {

constexpr std::pair<int, int> kSizes[] = {{1024, 768}, {1280, 720}, {2560, 1080}};

/// The badges over the town's buildings, as the daily wheel's: they follow the camera, and the HUD and the menus pass
/// in front of them.
class TownBadgesJourney : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        EnterWorld({.level = 5, .coins = 100});
        game.WaitUntil([this] { return Badge() != nullptr; }, "the badge over the daily wheel");
    }

    SceneObject* Badge() const {
        const auto* wheel = game.Object("DailyRewardWheel").Get<DailyRewardBuilding>();
        return wheel ? wheel->Indicator() : nullptr;
    }

    /// Whether the player sees any of it.
    bool IsDrawn() const {
        for (const Widget* widget : Badge()->GetAllInChildren<Widget>()) {
            if (widget->IsEnabled()) {
                return true;
            }
        }
        return false;
    }

    /// What its widgets cover, in interface units.
    Rect Covered() const {
        std::optional<Rect> covered;
        for (const Widget* widget : Badge()->GetAllInChildren<Widget>()) {
            const bool paints = dynamic_cast<const Sprite*>(widget) || dynamic_cast<const Label*>(widget);
            if (paints && widget->Width() > 0 && widget->Height() > 0) {
                covered = covered ? covered->Union(widget->WorldRect()) : widget->WorldRect();
            }
        }
        return covered.value_or(Rect());
    }

    static Vec2 ToViewport(Vec2 world) {
        const Rect screen = InterfaceRoot::ScreenRect();
        return (world - screen.Min()) / screen.Size();
    }

    /// Moves the camera until the badge stands over that point of the screen, in interface units, as a player's
    /// drags would bring it there.
    void BringBadgeTo(Vec2 goal) {
        for (int attempt = 0; attempt < 6; ++attempt) {
            Pan(Covered().Center(), goal);
        }
    }

    /// Moves the camera so that what the screen shows at `from`, in interface units, comes to `to`.
    void Pan(Vec2 from, Vec2 to) {
        MoveCamera* camera = GameGround::Instance()->GetMoveCamera();
        const std::optional<Vec3> under = camera->GetGroundPointFromViewportPoint(ToViewport(from));
        const std::optional<Vec3> wanted = camera->GetGroundPointFromViewportPoint(ToViewport(to));
        const std::optional<Vec3> focus = camera->GetFocusedGroundPoint();
        ASSERT_TRUE(under && wanted && focus);
        const Vec3 centre = *focus + (*under - *wanted);
        camera->CenterZoomRotate(centre.x, centre.z, {}, {}, {}, 0);
        game.Wait(0.2);
    }

    /// The HUD's buttons that show, each with where it stands.
    std::vector<std::pair<std::string, Rect>> HudButtons() const {
        std::vector<std::pair<std::string, Rect>> buttons;
        for (const Button* button : game.Object("Hud/Content").GetAllInChildren<Button>()) {
            const Widget* widget = button->Object()->Get<Widget>();
            if (widget && game.Shows(button->Object())) {
                buttons.emplace_back(button->Object()->Path(), widget->WorldRect());
            }
        }
        return buttons;
    }

    /// Every badge over the town that the player sees, whatever it follows, stands whole inside the screen and
    /// clear of the HUD's buttons.
    void ExpectEveryBadgeClear(const std::string& where) const {
        const Rect screen = InterfaceRoot::ScreenRect();
        const auto buttons = HudButtons();
        for (const UIFollow* follow : Menus::IngameUIPanel()->GetAllInChildren<UIFollow>()) {
            std::optional<Rect> drawn;
            for (const Widget* widget : follow->Object()->GetAllInChildren<Widget>()) {
                const bool paints = dynamic_cast<const Sprite*>(widget) || dynamic_cast<const Label*>(widget);
                if (paints && widget->IsEnabled() && widget->Width() > 0 && widget->Height() > 0) {
                    drawn = drawn ? drawn->Union(widget->WorldRect()) : widget->WorldRect();
                }
            }
            if (!drawn || !follow->KeepsClear()) {
                continue;
            }
            const std::string badge = follow->Object()->Path() + " " + where;
            EXPECT_TRUE(drawn->x >= screen.x - 0.5f && drawn->Max().x <= screen.Max().x + 0.5f &&
                        drawn->y >= screen.y - 0.5f && drawn->Max().y <= screen.Max().y + 0.5f)
                << badge << " is cut by the screen's edge";
            for (const auto& [button, rect] : buttons) {
                EXPECT_FALSE(drawn->Overlaps(rect)) << badge << " stands on " << button;
            }
        }
    }

    void KeepShot(const std::string& name) {
        if (const char* folder = std::getenv("PELLBROOK_SHOTS")) {
            game.SaveScreenshot(fmt::format("{}/{}.png", folder, name));
        }
    }
};

}  // namespace

TEST_F(TownBadgesJourney, ABadgeNeverStandsOnOrUnderAButtonOfTheHudAtAnySize) {
    for (const auto& [width, height] : kSizes) {
        Screen::SetSize(width, height);
        game.Wait(1);
        const std::string size = fmt::format("{}x{}", width, height);
        int reached = 0;
        for (const auto& [button, rect] : HudButtons()) {
            SCOPED_TRACE(button + " at " + size);
            BringBadgeTo(rect.Center());
            if (!Covered().Overlaps(rect)) {
                continue;  // the town's edge keeps the camera from bringing it there
            }
            ++reached;
            EXPECT_FALSE(IsDrawn()) << "the badge over the wheel stands on " << button;
            ExpectEveryBadgeClear("with the wheel's badge under " + button + " at " + size);
        }
        EXPECT_GE(reached, 8) << "the buttons that the badge was brought under at " << size;
        BringBadgeTo(InterfaceRoot::ScreenRect().Center());
        EXPECT_TRUE(IsDrawn()) << "in the open at " << size;
        KeepShot("badge-open-" + size);
    }
}

TEST_F(TownBadgesJourney, ABadgeAtTheScreensEdgeStaysWholeInsideIt) {
    for (const auto& [width, height] : kSizes) {
        Screen::SetSize(width, height);
        game.Wait(1);
        const std::string size = fmt::format("{}x{}", width, height);
        const Rect screen = InterfaceRoot::ScreenRect();
        const Vec2 middle = screen.Center();
        const float half = Covered().height / 2;
        int atAnEdge = 0;
        // Its target half its height past the top or the bottom edge, between the HUD's corners, where the town
        // lets the camera bring it.
        for (const float side : {1.0f, -1.0f}) {
            SCOPED_TRACE(fmt::format("{} edge at {}", side > 0 ? "top" : "bottom", size));
            BringBadgeTo({middle.x, middle.y + side * (screen.height / 2 - half)});
            Pan(middle, {middle.x, middle.y + side * half});
            KeepShot(fmt::format("badge-edge-{}-{}", side > 0 ? "top" : "bottom", size));
            ExpectEveryBadgeClear("with the wheel's badge at the edge");
            if (!IsDrawn()) {
                continue;
            }
            ++atAnEdge;
            const Rect covered = Covered();
            EXPECT_GE(covered.y, screen.y - 0.5f) << "cut by the bottom edge";
            EXPECT_LE(covered.Max().y, screen.Max().y + 0.5f) << "cut by the top edge";
        }
        EXPECT_GE(atAnEdge, 1) << "the badge was shown at no edge at " << size;
    }
}

TEST_F(TownBadgesJourney, ABadgeHidesUnderAMenuAndComesBackWhenItCloses) {
    BringBadgeTo(InterfaceRoot::ScreenRect().Center());
    ASSERT_TRUE(IsDrawn());
    game.Tap("QuestButton");
    game.WaitFor("QuestNavigationMenu");
    game.Wait(1);
    EXPECT_FALSE(IsDrawn()) << "the badge shows under the open quests";
    KeepShot("badge-under-menu");
    game.Tap("QuestNavigationMenu/Close");
    game.WaitUntilGone("QuestNavigationMenu");
    game.Wait(1);
    EXPECT_TRUE(IsDrawn()) << "the badge is back once the menu has gone";
}
