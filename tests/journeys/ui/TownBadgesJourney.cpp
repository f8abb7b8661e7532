#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "game/actors/GameActor.h"
#include "game/actors/behaviours/AvatarBehaviour.h"
#include "game/actors/player/PlayerAvatarManager.h"
#include "game/promotions/wheel/DailyRewardBuilding.h"
#include "game/quests/speech/ActorSpeech.h"
#include "game/ui/menus/Menus.h"
#include "game/ui/notifications/IngameBadgeIcon.h"
#include "game/ui/widgets/UIFollow.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/ground/GameGround.h"
#include "tests/support/Journey.h"

namespace {

constexpr std::pair<int, int> kSizes[] = {{1024, 768}, {1280, 720}, {2560, 1080}};
/// A little room between a badge and what it is brought beside, in interface units.
constexpr float kGapAround = 6;

/// The badges over the town's buildings and characters, as the daily wheel's: they follow the camera, and the HUD and
/// the menus pass in front of them.
class TownBadges : public Journey {
protected:
    /// The badge that the helpers below look at and move about.
    SceneObject* Badge() const { return badge ? badge() : nullptr; }

    SceneObject* WheelBadge() const {
        const auto* wheel = Wheel().Get<DailyRewardBuilding>();
        return wheel ? wheel->Indicator() : nullptr;
    }

    SceneObject& Wheel() const { return game.Object("DailyRewardWheel"); }

    std::function<SceneObject*()> badge;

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
    Rect Covered() const { return CoveredBy(Badge()); }

    static Rect CoveredBy(const SceneObject* object) {
        std::optional<Rect> covered;
        for (const Widget* widget : object->GetAllInChildren<Widget>()) {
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

    /// Every badge over the town that the player sees, whatever it follows, stands whole inside the screen, clear of
    /// the HUD's buttons and of every other badge.
    void ExpectEveryBadgeClear(const std::string& where) const {
        const Rect screen = InterfaceRoot::ScreenRect();
        const auto buttons = HudButtons();
        std::vector<std::pair<std::string, Rect>> seen;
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
            for (const auto& [other, rect] : seen) {
                EXPECT_FALSE(drawn->Overlaps(rect)) << badge << " and " << other << " cover each other";
            }
            seen.emplace_back(follow->Object()->Path(), *drawn);
        }
    }

    /// At each size the badge is brought under each button of the HUD that the town lets the camera bring it to.
    void ExpectHiddenUnderEveryButtonOfTheHud(const std::string& name, const std::string& shot) {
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
                EXPECT_FALSE(IsDrawn()) << name << " stands on " << button;
                ExpectEveryBadgeClear("with " + name + " under " + button + " at " + size);
            }
            EXPECT_GE(reached, 8) << "the buttons that the badge was brought under at " << size;
            BringBadgeTo(InterfaceRoot::ScreenRect().Center());
            EXPECT_TRUE(IsDrawn()) << "in the open at " << size;
            KeepShot(fmt::format("{}-open-{}", shot, size));
        }
    }

    void KeepShot(const std::string& name) {
        if (const char* folder = std::getenv("PELLBROOK_SHOTS")) {
            game.SaveScreenshot(fmt::format("{}/{}.png", folder, name));
        }
    }
};

class TownBadgesJourney : public TownBadges {
protected:
    void SetUp() override {
        TownBadges::SetUp();
        EnterWorld({.level = 5, .coins = 100});
        badge = [this] { return WheelBadge(); };
        game.WaitUntil([this] { return Badge() != nullptr; }, "the badge over the daily wheel");
    }
};

/// The sous chef's badge, over the avatar's head while a dish cooks, which takes no taps and walks about with him.
class BoostBadgeJourney : public TownBadges {
protected:
    void SetUp() override {
        TownBadges::SetUp();
        // Pancakes that cook for long enough to move the town about while the badge is up.
        ChangeGameData(R"(
          <product id="62001" name="Pancakes" actionVerb="VerbFlip">
            <level id="1" cookTime="PT5M" foodTruckCoin="10" foodTruckExp="2">
              <cookLoot><entry><item itemId="42001"/></entry><entry><exp min="1"/></entry></cookLoot>
              <orderTypeReward servingCoin="10" servingExp="3"/>
            </level>
          </product>)");
        EnterWorld({.level = 5, .coins = 500});
        game.Skip(kSousChefCooldownSeconds + 1);
        game.Tap("PancakeGriddle");
        game.Tap("Pancakes/Cook");
        game.Tap("FoodBuildingMenu/Close");
        WaitUntilAtRest();
        game.WaitFor("BoostBadge/Bubble", 5);
        badge = [this] { return &game.Object("BoostBadge"); };
        // He stands still, so that the camera can bring his badge where the test wants it.
        GameActor& avatar = *PlayerAvatarManager::Instance()->GetPlayerGameActor();
        avatar.Object()->Get<AvatarBehaviour>()->SetEnabled(false);
        avatar.RemoveAllActivities();
        avatar.ForceRemoveAllActions();
        game.Wait(0.5);
    }

    static constexpr double kSousChefCooldownSeconds = 4 * 60 * 60;
};

}  // namespace

TEST_F(TownBadgesJourney, ABadgeNeverStandsOnOrUnderAButtonOfTheHudAtAnySize) {
    ExpectHiddenUnderEveryButtonOfTheHud("the wheel's badge", "badge");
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

TEST_F(TownBadgesJourney, ABadgeStepsAsideFromASpeechAndStillTakesATap) {
    GameActor* avatar = PlayerAvatarManager::Instance()->GetPlayerGameActor();
    ASSERT_NE(avatar, nullptr);
    for (const auto& [width, height] : kSizes) {
        Screen::SetSize(width, height);
        game.Wait(1);
        const std::string size = fmt::format("{}x{}", width, height);
        SCOPED_TRACE(size);
        BringBadgeTo(InterfaceRoot::ScreenRect().Center());
        // Said over the wheel's own anchor, so that it stands right where the badge does.
        ActorSpeech* speech = ActorSpeech::Create(avatar, "TrophyHallComingSpeech", 0, /*blocking=*/false);
        ASSERT_NE(speech, nullptr);
        UIFollow* follow = speech->Object()->Get<UIFollow>();
        follow->SetAnchorPointName("");
        follow->SetTarget(&Wheel());
        game.Wait(1);
        KeepShot("badge-beside-speech-" + size);
        ASSERT_TRUE(IsDrawn()) << "the badge hides for as long as the speech is up";
        EXPECT_FALSE(Covered().Overlaps(CoveredBy(speech->Object()))) << "the badge stands on the speech";
        ExpectEveryBadgeClear("beside a speech at " + size);
        game.Tap(Badge());
        game.WaitFor("DailyRewardMenu/Stage", 3);
        game.Tap("DailyRewardMenu/Close");
        game.WaitUntilGone("DailyRewardMenu");
        speech->Remove();
        game.Wait(1);
    }
}

TEST_F(TownBadgesJourney, TwoBadgesOverOnePlaceStandSideBySideAndEachTakesItsTap) {
    // A second badge on the wheel, as when two buildings side by side have each one to show.
    SceneObject* second =
        IngameBadgeIconManager::CreateIngameBadgeIcon(Template(DailyRewardBuilding::INDICATOR_TEMPLATE), &Wheel());
    ASSERT_NE(second, nullptr);
    for (const auto& [width, height] : kSizes) {
        Screen::SetSize(width, height);
        game.Wait(1);
        const std::string size = fmt::format("{}x{}", width, height);
        SCOPED_TRACE(size);
        BringBadgeTo(InterfaceRoot::ScreenRect().Center());
        game.Wait(0.5);
        KeepShot("badges-side-by-side-" + size);
        ASSERT_TRUE(IsDrawn());
        EXPECT_FALSE(Covered().Overlaps(CoveredBy(second))) << "one badge hides the other";
        ExpectEveryBadgeClear("beside another at " + size);
        // Both point at the wheel: a tail that the step aside would leave pointing past it goes along, or goes.
        std::vector<float> tails;
        for (const SceneObject* each : {Badge(), second}) {
            const SceneObject* tail = each->FindChild("Content/Bubble/Tail");
            ASSERT_NE(tail, nullptr);
            if (tail->Get<Widget>()->IsEnabled()) {
                tails.push_back(tail->Get<Widget>()->WorldRect().Center().x);
            }
        }
        ASSERT_FALSE(tails.empty()) << "neither badge points at the wheel";
        EXPECT_NEAR(tails.front(), tails.back(), 1) << "a tail points past the wheel";
        for (SceneObject* each : {Badge(), second}) {
            game.Tap(each);
            game.WaitFor("DailyRewardMenu/Stage", 3);
            game.Tap("DailyRewardMenu/Close");
            game.WaitUntilGone("DailyRewardMenu");
            game.Wait(0.5);
        }
    }
}

TEST_F(TownBadgesJourney, ATapWhereABadgeMeetsAButtonOfTheHudReachesTheButton) {
    for (const auto& [width, height] : kSizes) {
        Screen::SetSize(width, height);
        game.Wait(1);
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        const auto buttons = HudButtons();
        const auto quest = std::ranges::find_if(
            buttons, [](const auto& button) { return button.first.find("/QuestButton") != std::string::npos; });
        ASSERT_NE(quest, buttons.end());
        const Rect quests = quest->second;
        BringBadgeTo(quests.Center());
        if (!Covered().Overlaps(quests)) {
            BringBadgeTo({quests.Center().x, quests.y});  // the town's edge keeps it from the middle of the button
        }
        ASSERT_TRUE(Covered().Overlaps(quests)) << "the badge was not brought under the button";
        game.Tap("QuestButton");
        game.WaitFor("QuestNavigationMenu", 3);
        game.Tap("QuestNavigationMenu/Close");
        game.WaitUntilGone("QuestNavigationMenu");
    }
}

TEST_F(BoostBadgeJourney, TheBoostBadgeNeverStandsOnAButtonOfTheHudAtAnySize) {
    ExpectHiddenUnderEveryButtonOfTheHud("the boost badge", "boost-badge");
}

TEST_F(BoostBadgeJourney, TheBoostBadgeMakesWayForItsChefsSpeechAndHidesUnderAMenu) {
    BringBadgeTo(InterfaceRoot::ScreenRect().Center());
    ASSERT_TRUE(IsDrawn());
    GameActor* avatar = PlayerAvatarManager::Instance()->GetPlayerGameActor();
    ActorSpeech* speech = ActorSpeech::Create(avatar, "TrophyHallComingSpeech", 0, /*blocking=*/false);
    ASSERT_NE(speech, nullptr);
    game.Wait(1);
    KeepShot("boost-badge-speech");
    EXPECT_FALSE(IsDrawn() && Covered().Overlaps(CoveredBy(speech->Object()))) << "the badge stands on the speech";
    speech->Remove();
    game.Wait(1);
    EXPECT_TRUE(IsDrawn()) << "the badge is back once the speech has gone";

    game.Tap("QuestButton");
    game.WaitFor("QuestNavigationMenu");
    game.Wait(1);
    EXPECT_FALSE(IsDrawn()) << "the badge shows under the open quests";
    game.Tap("QuestNavigationMenu/Close");
    game.WaitUntilGone("QuestNavigationMenu");
    game.Wait(1);
    EXPECT_TRUE(IsDrawn()) << "the badge is back once the menu has gone";
}

TEST_F(TownBadgesJourney, ABadgeWhoseContentIsOffTakesNoTap) {
    BringBadgeTo(InterfaceRoot::ScreenRect().Center());
    ASSERT_TRUE(game.CanTap(Badge()));
    // As once today's free spin is taken.
    Badge()->FindChild("Content")->SetActive(false);
    game.Wait(0.5);
    EXPECT_FALSE(game.CanTap(Badge())) << "an empty spot over the wheel takes taps";
    Badge()->FindChild("Content")->SetActive(true);
    game.Wait(0.5);
    EXPECT_TRUE(game.CanTap(Badge()));
}

TEST_F(TownBadgesJourney, ZoomedOutTheTownsBadgesStillStandApart) {
    // Dishes ready at the griddle too, beside the wheel's badge and the passers-by's.
    game.Tap("PancakeGriddle");
    game.Tap("Pancakes/Cook");
    game.Tap("FoodBuildingMenu/Close");
    game.Skip(60);
    MoveCamera* camera = GameGround::Instance()->GetMoveCamera();
    for (const auto& [width, height] : kSizes) {
        Screen::SetSize(width, height);
        camera->SetZoomDistance(camera->MaxZoomDistance(), 0);
        BringBadgeTo(InterfaceRoot::ScreenRect().Center());
        const std::string size = fmt::format("{}x{}", width, height);
        for (int moment = 0; moment < 5; ++moment) {
            game.Wait(1);
            ExpectEveryBadgeClear(fmt::format("zoomed out at {}, {} s on", size, moment));
        }
        KeepShot("badges-zoomed-out-" + size);
    }
}

TEST_F(TownBadgesJourney, ABadgeBesideAButtonOfTheHudStaysInSight) {
    for (const auto& [width, height] : kSizes) {
        Screen::SetSize(width, height);
        game.Wait(1);
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        const auto buttons = HudButtons();
        const auto ideas = std::ranges::find_if(
            buttons, [](const auto& button) { return button.first.find("/GameGuideButton") != std::string::npos; });
        ASSERT_NE(ideas, buttons.end());
        // Level with the button's caption, just clear of the button.
        const float half = Covered().width / 2;
        BringBadgeTo({ideas->second.Max().x + half + kGapAround, ideas->second.y + Covered().height / 2});
        ASSERT_FALSE(Covered().Overlaps(ideas->second));
        game.Wait(0.5);
        KeepShot(fmt::format("badge-beside-the-hud-{}x{}", width, height));
        EXPECT_TRUE(IsDrawn()) << "the badge hides beside the button, where the HUD draws nothing";
        ExpectEveryBadgeClear("beside the button");
    }
}

TEST_F(TownBadgesJourney, ATapOnABuildingsBadgeOpensTheBuilding) {
    const std::pair<const char*, const char*> badges[] = {
        {"DailyRewardBuildingIndicator", "DailyRewardMenu/Stage"},
        {"PrizeTentBuildingIndicator", "PrizeTentMenu/Content"},
    };
    for (const auto& [badgeName, menu] : badges) {
        SCOPED_TRACE(badgeName);
        badge = [this, name = badgeName] { return &game.Object(name); };
        BringBadgeTo(InterfaceRoot::ScreenRect().Center());
        game.Tap(Badge());
        game.WaitFor(menu, 3);
        game.PressKey(Key::Escape);
        game.WaitUntilGone(menu);
    }
}
