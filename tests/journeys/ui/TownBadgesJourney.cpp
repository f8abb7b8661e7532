#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Sign.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Template.h"
#include "engine/text/Lettering.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Pointers.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "game/actors/GameActor.h"
#include "game/actors/behaviours/AvatarBehaviour.h"
#include "game/actors/player/PlayerAvatarManager.h"
#include "game/items/ItemCategory.h"
#include "game/market/shop/ShopMenu.h"
#include "game/production/foodbuildings/FoodBuildingBadges.h"
#include "game/promotions/wheel/DailyRewardBuilding.h"
#include "game/quests/speech/ActorSpeech.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/Menus.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/notifications/IngameBadgeIcon.h"
#include "game/ui/widgets/UIFollow.h"
#include "game/world/buildings/Building.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/editing/tiles/FloorTileHandler.h"
#include "game/world/editing/tiles/FloorTileManager.h"
#include "game/world/expansions/ExpansionArea.h"
#include "game/world/expansions/ExpansionDescription.h"
#include "game/world/expansions/ExpansionManager.h"
#include "game/world/expansions/menus/ExpansionInfoPanel.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/ground/GameGround.h"
#include "tests/support/GameDataFixture.h"
#include "tests/support/Journey.h"
#include "tests/support/TownRoads.h"
#include "tools/drive/WindowSizes.h"

namespace {

/// A little room between a badge and what it is brought beside, in interface units.
constexpr float kGapAround = 6;

/// The badges over the town's buildings and characters, as the daily wheel's: they follow the camera, and the HUD and
/// the menus pass in front of them.
class TownBadges : public Journey {
public:
    using Journey::Journey;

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

    /// Shown or not, as the camera leaves it.
    static Rect CoveredBy(const SceneObject* object) { return Union(PiecesOf(object, /*shownOnly=*/false)); }

    /// What each of its widgets paints, in interface units.
    static std::vector<Rect> PiecesOf(const SceneObject* object, bool shownOnly = true) {
        std::vector<Rect> pieces;
        for (const Widget* widget : object->GetAllInChildren<Widget>()) {
            const bool paints = dynamic_cast<const Sprite*>(widget) || dynamic_cast<const Label*>(widget);
            if (paints && (widget->IsEnabled() || !shownOnly) && widget->Width() > 0 && widget->Height() > 0) {
                pieces.push_back(widget->WorldRect());
            }
        }
        return pieces;
    }

    static Rect Union(const std::vector<Rect>& pieces) {
        std::optional<Rect> covered;
        for (const Rect& piece : pieces) {
            covered = covered ? covered->Union(piece) : piece;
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
        for (const std::string& root : buttonRoots) {
            for (const Button* button : game.Object(root).GetAllInChildren<Button>()) {
                const Widget* widget = button->Object()->Get<Widget>();
                if (widget && game.Shows(button->Object())) {
                    buttons.emplace_back(button->Object()->Path(), widget->WorldRect());
                }
            }
        }
        return buttons;
    }

    /// Where the HUD's button of that name stands at this size.
    Rect HudButton(std::string_view name) const {
        const auto buttons = HudButtons();
        const auto found = std::ranges::find_if(buttons, [&](const auto& button) {
            return button.first.find(fmt::format("/{}", name)) != std::string::npos;
        });
        EXPECT_NE(found, buttons.end()) << "the HUD shows no " << name;
        return found != buttons.end() ? found->second : Rect();
    }

    /// Where the HUD's buttons are: the tile editor has the shop's besides.
    std::vector<std::string> buttonRoots = {"Hud/Content"};

    /// Every badge over the town that the player sees, whatever it follows, stands whole inside the screen, clear of
    /// the HUD's buttons and of every other badge.
    void ExpectEveryBadgeClear(const std::string& where) const {
        const Rect screen = InterfaceRoot::ScreenRect();
        const auto buttons = HudButtons();
        std::vector<std::pair<std::string, Rect>> seen;
        for (const UIFollow* follow : Menus::IngameUIPanel()->GetAllInChildren<UIFollow>()) {
            const std::vector<Rect> pieces = PiecesOf(follow->Object());
            if (pieces.empty() || !follow->KeepsClear()) {
                continue;
            }
            const std::optional<Rect> drawn = Union(pieces);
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

    /// Brings up the badge again where it goes by itself after a while; the town's own badges stay.
    virtual void Renew() {}

    /// At each size the badge is brought under each button of the HUD that the town lets the camera bring it to, at
    /// least `reachable` of them.
    void ExpectHiddenUnderEveryButtonOfTheHud(const std::string& name, const std::string& shot, int reachable = 8) {
        AtEverySize([&](const std::string& size) {
            int reached = 0;
            for (const auto& [button, rect] : HudButtons()) {
                SCOPED_TRACE(button + " at " + size);
                Renew();
                BringBadgeTo(rect.Center());
                if (!Covered().Overlaps(rect)) {
                    continue;  // the town's edge keeps the camera from bringing it there
                }
                ++reached;
                EXPECT_FALSE(IsDrawn()) << name << " stands on " << button;
                ExpectEveryBadgeClear("with " + name + " under " + button + " at " + size);
            }
            EXPECT_GE(reached, reachable) << "the buttons that the badge was brought under at " << size;
            Renew();
            BringBadgeTo(InterfaceRoot::ScreenRect().Center());
            EXPECT_TRUE(IsDrawn()) << "in the open at " << size;
            KeepShot(fmt::format("{}-open-{}", shot, size));
        });
    }

    /// At each size, a speech said right where the badge stands: the badge steps aside from it, stays in sight, and
    /// a tap on it still does what `tapIt` expects.
    void ExpectItStepsAsideFromASpeech(const std::string& shot, const std::function<void(const std::string&)>& tapIt) {
        GameActor* avatar = PlayerAvatarManager::Instance()->GetPlayerGameActor();
        ASSERT_NE(avatar, nullptr);
        AtEverySize([&](const std::string& size) {
            SCOPED_TRACE(size);
            Renew();
            BringBadgeTo(InterfaceRoot::ScreenRect().Center());
            const UIFollow* own = Badge()->Get<UIFollow>();
            ActorSpeech* speech = ActorSpeech::Create(avatar, "TrophyHallComingSpeech", 0, /*blocking=*/false);
            ASSERT_NE(speech, nullptr);
            UIFollow* follow = speech->Object()->Get<UIFollow>();
            follow->SetAnchorPointName("");
            follow->SetTarget(own->Target());
            follow->SetOffset(own->Offset());
            game.Wait(1);
            KeepShot(fmt::format("{}-{}", shot, size));
            ASSERT_TRUE(IsDrawn()) << "the badge hides for as long as the speech is up";
            // Piece by piece: it may stand beside the speech's tail, under its bubble.
            for (const Rect& piece : PiecesOf(speech->Object())) {
                EXPECT_FALSE(Covered().Overlaps(piece)) << "the badge stands on the speech";
            }
            ExpectEveryBadgeClear("beside a speech at " + size);
            tapIt("beside a speech at " + size);
            speech->Remove();
            game.Wait(1);
        });
    }

    /// At each size, its target half its size past each of those edges of the screen, between the HUD's corners,
    /// where the town lets the camera bring it: it shows whole inside the screen at one of them at least.
    void ExpectWholeAtTheEdges(const std::vector<std::pair<const char*, Vec2>>& edges, const std::string& shot) {
        AtEverySize([&](const std::string& size) {
            const Rect screen = InterfaceRoot::ScreenRect();
            const Vec2 middle = screen.Center();
            int atAnEdge = 0;
            for (const auto& [edge, direction] : edges) {
                SCOPED_TRACE(fmt::format("{} edge at {}", edge, size));
                Renew();
                const Vec2 half = Covered().Size() / 2.0f;
                BringBadgeTo(middle + direction * (screen.Size() / 2.0f - half));
                Pan(middle, middle + direction * half);
                KeepShot(fmt::format("{}-{}-{}", shot, edge, size));
                ExpectEveryBadgeClear(fmt::format("at the {} edge", edge));
                if (!Badge() || !IsDrawn()) {
                    continue;
                }
                ++atAnEdge;
                const Rect covered = Covered();
                EXPECT_TRUE(covered.x >= screen.x - 0.5f && covered.Max().x <= screen.Max().x + 0.5f &&
                            covered.y >= screen.y - 0.5f && covered.Max().y <= screen.Max().y + 0.5f)
                    << "cut by the screen's edge";
            }
            EXPECT_GE(atAnEdge, 1) << "the badge was shown at no edge at " << size;
        });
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
    ExpectWholeAtTheEdges({{"top", Vec2(0, 1)}, {"bottom", Vec2(0, -1)}}, "badge-edge");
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
    ExpectItStepsAsideFromASpeech("badge-beside-speech", [this](const std::string&) {
        game.Tap(Badge());
        game.WaitFor("DailyRewardMenu/Stage", 3);
        game.Tap("DailyRewardMenu/Close");
        game.WaitUntilGone("DailyRewardMenu");
    });
}

TEST_F(TownBadgesJourney, TwoBadgesOverOnePlaceStandSideBySideAndEachTakesItsTap) {
    // A second badge on the wheel, as when two buildings side by side have each one to show.
    SceneObject* second =
        IngameBadgeIconManager::CreateIngameBadgeIcon(Template(DailyRewardBuilding::INDICATOR_TEMPLATE), &Wheel());
    ASSERT_NE(second, nullptr);
    AtEverySize([&](const std::string& size) {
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
    });
}

TEST_F(TownBadgesJourney, ATapWhereABadgeMeetsAButtonOfTheHudReachesTheButton) {
    AtEverySize([&](const std::string& size) {
        SCOPED_TRACE(size);
        const Rect quests = HudButton("QuestButton");
        BringBadgeTo(quests.Center());
        if (!Covered().Overlaps(quests)) {
            BringBadgeTo({quests.Center().x, quests.y});  // the town's edge keeps it from the middle of the button
        }
        ASSERT_TRUE(Covered().Overlaps(quests)) << "the badge was not brought under the button";
        game.Tap("QuestButton");
        game.WaitFor("QuestNavigationMenu", 3);
        game.Tap("QuestNavigationMenu/Close");
        game.WaitUntilGone("QuestNavigationMenu");
    });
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
    AtEverySize([&](const std::string& size) {
        camera->SetZoomDistance(camera->MaxZoomDistance(), 0);
        BringBadgeTo(InterfaceRoot::ScreenRect().Center());
        for (int moment = 0; moment < 5; ++moment) {
            game.Wait(1);
            ExpectEveryBadgeClear(fmt::format("zoomed out at {}, {} s on", size, moment));
        }
        KeepShot("badges-zoomed-out-" + size);
    });
}

TEST_F(TownBadgesJourney, ABadgeBesideAButtonOfTheHudStaysInSight) {
    AtEverySize([&](const std::string& size) {
        SCOPED_TRACE(size);
        const Rect ideas = HudButton("GameGuideButton");
        // Level with the button's caption, just clear of the button.
        const float half = Covered().width / 2;
        BringBadgeTo({ideas.Max().x + half + kGapAround, ideas.y + Covered().height / 2});
        ASSERT_FALSE(Covered().Overlaps(ideas));
        game.Wait(0.5);
        KeepShot(fmt::format("badge-beside-the-hud-{}", size));
        EXPECT_TRUE(IsDrawn()) << "the badge hides beside the button, where the HUD draws nothing";
        ExpectEveryBadgeClear("beside the button");
    });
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

namespace {

/// The badges that play brings up over the town besides the wheel's, each as a player comes to see it.
enum class Kind {
    /// Over the fisherman's hut, once its works have been paid for.
    Countdown,
    /// Over land that the player's level does not open yet, for a few seconds after a tap on its sign.
    LockedLand,
    /// Beside the floor tiles chosen for painting, in the tile editor.
    FloorTile,
    /// Over the griddle, which cooks for the club event while it runs.
    ClubEvent,
};

struct BadgeKind {
    Kind kind;
    const char* name;
    /// The fewest of the HUD's buttons that the camera can bring it under at each size: the tile editor hides most.
    int reachableButtons;
    /// What of its target it stands over.
    const char* anchor;
};

constexpr BadgeKind kKinds[] = {
    {Kind::Countdown, "countdown", 8, "UIAnchorPoint"},
    {Kind::LockedLand, "locked-land", 8, ""},
    {Kind::FloorTile, "floor-tile", 6, ""},
    {Kind::ClubEvent, "club-event", 8, "Bottom"},
};

constexpr int kHut = 250302;
constexpr int kDaisyPatch = 15003;
constexpr int kGriddle = 200001;
constexpr int kGardenPath = 260003;
constexpr GridPosition kFirstTile{8, 6};
constexpr double kToTheClubEvent = 2 * 3600 + 60;

class WorldBadges : public TownBadges {
public:
    using TownBadges::TownBadges;

protected:
    /// Plays until the badge of that kind shows, and looks at that one from then on.
    void BringUp(Kind kind) {
        shown = kind;
        switch (kind) {
            case Kind::Countdown:
                EnterWorld({.level = 6, .coins = 1000, .cash = 100});
                TownRoads::TapBuilding(game, kHut);
                game.Tap("BuildableRepairMenu/Build");
                WaitUntilAtRest();
                badge = [this] { return Find("BuildableBuildingIndicator"); };
                break;
            case Kind::LockedLand:
                EnterWorld({.level = 1});
                game.WaitUntil([] { return FindArea() != nullptr; }, "the land's areas, one a frame");
                LookAt(*Area().Object());
                game.Tap(Target::InWorld(Area().Object()->Position() + Axis::kUp));
                badge = [this] { return Find("ExpansionInfoIndicator"); };
                break;
            case Kind::FloorTile:
                EnterWorld({.level = 10, .coins = 1000});
                GameGround::Instance()->GetMoveCamera()->CenterZoomRotate(8, 8, {}, {}, {}, 0);
                Menus::shopMenu->ShowSubcategory(ItemCategory::Construction, ItemSubcategory::Tiles);
                WaitUntilAtRest();
                DragOutTile(kFirstTile);
                buttonRoots = {"Hud/Content", "ShopMenu", "HideFurniture"};
                badge = [this] { return Find("FloorTileBadge"); };
                break;
            case Kind::ClubEvent:
                EnterWorld(TownRoads::ClubCook());
                TownRoads::FoundAClub(game);
                game.Skip(kToTheClubEvent);
                TownRoads::StartClubEvent(game);
                badge = [] { return EventBadgeOver(*TownRoads::FindBuilding(kGriddle)); };
                break;
        }
        game.WaitUntil([this] { return Badge() != nullptr; }, "the badge");
        game.Wait(1);
    }

    /// Before the camera brings it somewhere: the badge over the locked land goes after a few seconds, and the next
    /// tap on the land's sign brings a new one for as long.
    void Renew() override {
        if (shown != Kind::LockedLand) {
            return;
        }
        if (SceneObject* old = Badge()) {
            Destroy(old);
            game.Step();
        }
        Area().Object()->Send("OnClick");
        game.Wait(0.6);  // most of its bounce
    }

    /// The griddle's, which stands at the foot of its building.
    static SceneObject* EventBadgeOver(const Building& building) {
        for (const UIFollow* follow : Menus::IngameUIPanel()->GetAllInChildren<UIFollow>()) {
            if (follow->Target() == building.Object() && follow->Object()->Get<FoodBuildingGuildEventBadge>()) {
                return follow->Object();
            }
        }
        return nullptr;
    }

    /// The land beside the first plot, as the last of the town's land is, waits for level 20: the longest level its
    /// sign and badge show.
    void LockTheLandUntilLevel20() {
        ChangeGameData(R"(
          <expansion id="15003" name="DaisyPatch" description="DaisyPatchText" x="0" y="16" width="9" height="10">
            <cost><coin amount="600"/></cost>
            <unlockRequirements><playerLevelRequirement level="20"/></unlockRequirements>
          </expansion>)");
    }

    SceneObject* Find(const char* name) const { return game.Shows(name) ? &game.Object(name) : nullptr; }

    static ExpansionArea* FindArea() {
        return ExpansionManager::Instance()->FindExpansionArea(*GameData::Find<ExpansionDescription>(kDaisyPatch));
    }
    static ExpansionArea& Area() { return *FindArea(); }

    void LookAt(const SceneObject& object) {
        GameGround::Instance()->GetMoveCamera()->CenterZoomRotate(object.Position().x, object.Position().z, {}, {}, {},
                                                                  0);
        game.Wait(0.2);
    }

    static Target AtCell(GridPosition cell) {
        return Target::InWorld(GameGrid::ToWorldPosition(cell) + Vec3(0.5, 0, 0.5));
    }

    /// From the shop's shelf of tiles, sideways first, or the shelf would scroll.
    void DragOutTile(GridPosition cell) {
        const Target icon("GardenPath/Icon");
        game.Press(icon);
        game.MoveTo(FlipVertically(*icon.Place()) + Vec2(200, 0), 0.2);
        game.MoveTo(AtCell(cell), 0.2);
        game.Step(2);
        game.Release();
        game.Wait(0.6);
    }

    static int ShownTile(GridPosition cell) {
        return FloorTileManager::Instance()->GetFloorTileHandler().ShownTileId(cell);
    }

    /// What a tap on it does: the countdown offers to skip the works, the tile editor's paints, and the others let
    /// the tap through to what they stand over.
    void ExpectItsTapDoesItsPart(const std::string& where) {
        SCOPED_TRACE(where);
        switch (shown) {
            case Kind::Countdown:
                game.Tap(Badge());
                game.WaitFor("AppointmentSkipMenu/Skip", 3);
                game.PressKey(Key::Escape);
                game.WaitUntilGone("AppointmentSkipMenu");
                break;
            case Kind::LockedLand: {
                const MenuBase* before = UIController::Instance()->GetActiveMenu();
                TapWhereItStands();
                WaitUntilAtRest();
                EXPECT_FALSE(game.Shows("ExpansionMenu")) << "the land is not for sale yet";
                const MenuBase* after = UIController::Instance()->GetActiveMenu();
                EXPECT_EQ(after, before) << "a tap on the notice opens what it stands over: "
                                         << after->Object()->Path();
                if (after != before) {
                    game.PressKey(Key::Escape);
                    WaitUntilAtRest();
                }
                break;
            }
            case Kind::FloorTile: {
                const GridPosition painted{FloorTileManager::Instance()->Selection().x,
                                           FloorTileManager::Instance()->Selection().z};
                game.Tap(Badge());
                game.Wait(0.5);
                EXPECT_EQ(ShownTile(painted), kGardenPath) << "the tap paints the chosen tile";
                break;
            }
            case Kind::ClubEvent:
                TapWhereItStands("Disc");
                game.WaitFor("FoodBuildingMenu/Close", 3);
                game.Tap("FoodBuildingMenu/Close");
                WaitUntilAtRest();
                break;
        }
    }

    /// Where it, or that part of it, is drawn, whether or not it takes the tap itself.
    void TapWhereItStands(const char* part = nullptr) {
        const std::optional<Vec2> place = Target(part ? Badge()->FindChild(part) : Badge()).Place();
        ASSERT_TRUE(place);
        game.Tap(FlipVertically(*place));
    }

    Kind shown = Kind::Countdown;
};

class WorldBadgeJourney : public WorldBadges, public testing::WithParamInterface<std::tuple<BadgeKind, std::string>> {
protected:
    WorldBadgeJourney() : WorldBadges(LaunchOptions{.language = Language()}) {}

    void SetUp() override {
        WorldBadges::SetUp();
        BringUp(Param().kind);
    }

    static const BadgeKind& Param() { return std::get<0>(GetParam()); }
    static std::string Language() { return std::get<1>(GetParam()); }
    static std::string Shot(const std::string& state) {
        return fmt::format("{}-{}-{}", Param().name, Language(), state);
    }

    /// In the middle of the screen, clear of everything, and its tap does what it does, whatever stands behind it
    /// where the camera has brought it.
    void ExpectWholeInTheOpen(const std::string& where, const std::string& shot) {
        Renew();
        BringBadgeTo(InterfaceRoot::ScreenRect().Center());
        KeepShot(Shot(shot));
        ASSERT_NE(Badge(), nullptr);
        EXPECT_TRUE(IsDrawn());
        ExpectEveryBadgeClear(where);
        ExpectItsTapDoesItsPart(where);
    }
};

using WorldBadgeStatesJourney = WorldBadges;

}  // namespace

TEST_P(WorldBadgeJourney, ItShowsWholeInTheOpenAtEverySizeAndZoom) {
    MoveCamera* camera = GameGround::Instance()->GetMoveCamera();
    AtEverySize([&](const std::string& size) {
        for (const auto& [zoom, distance] :
             {std::pair{"near", camera->MinZoomDistance()}, {"far", camera->MaxZoomDistance()}}) {
            SCOPED_TRACE(fmt::format("{} at {}", zoom, size));
            camera->SetZoomDistance(distance, 0);
            ExpectWholeInTheOpen(fmt::format("zoomed {} at {}", zoom, size), fmt::format("{}-{}", zoom, size));
        }
        camera->SetZoomDistance(camera->GetDefaultZoomDistance(), 0);
        // Turned by the HUD's button, held, which the tile editor, looking straight down, has not.
        if (Param().kind != Kind::FloorTile) {
            SCOPED_TRACE("turned at " + size);
            game.Hold("RotateButton", 1);
            game.Wait(1);
            ExpectWholeInTheOpen("turned at " + size, "turned-" + size);
        }
    });
    Renew();
    BringBadgeTo(InterfaceRoot::ScreenRect().Center());
    ExpectWholeAtEverySize(Param().name);
}

TEST_P(WorldBadgeJourney, ItNeverStandsOnOrUnderAButtonOfTheHud) {
    ExpectHiddenUnderEveryButtonOfTheHud(Param().name, Shot("hud"), Param().reachableButtons);
}

TEST_P(WorldBadgeJourney, ItStepsAsideFromASpeechAndStillTakesItsTap) {
    ExpectItStepsAsideFromASpeech(Shot("beside-speech"),
                                  [this](const std::string& where) { ExpectItsTapDoesItsPart(where); });
}

TEST_P(WorldBadgeJourney, ItHidesUnderAMenuAndComesBackWhenItCloses) {
    // The tile editor has the shop's help over it; the town, its map of orders, which every level has.
    const bool editing = Param().kind == Kind::FloorTile;
    const char* opener = editing ? "ShopMenu/Help" : "OrdersButton";
    const char* menu = editing ? "DecorShopInfoMenu" : "JobsMapMenu";
    Renew();
    BringBadgeTo(InterfaceRoot::ScreenRect().Center());
    ASSERT_TRUE(IsDrawn());
    game.Tap(opener);
    game.WaitFor(menu);
    game.Wait(1);
    KeepShot(Shot("under-menu"));
    EXPECT_FALSE(Badge() && IsDrawn()) << "the badge shows over the open menu";
    game.PressKey(Key::Escape);
    game.WaitUntilGone(menu);
    game.Wait(1);
    Renew();
    ASSERT_NE(Badge(), nullptr);
    EXPECT_TRUE(IsDrawn()) << "the badge is back once the menu has gone";
}

INSTANTIATE_TEST_SUITE_P(EachKind, WorldBadgeJourney,
                         testing::Combine(testing::ValuesIn(kKinds), testing::Values("English", "Spanish")),
                         [](const testing::TestParamInfo<std::tuple<BadgeKind, std::string>>& info) {
                             std::string name = std::get<0>(info.param).name;
                             std::erase(name, '-');
                             return name + std::get<1>(info.param);
                         });

TEST_F(WorldBadgeStatesJourney, TheCountdownMovesHidesInTheEditorAndEndsWithTheWrappedHut) {
    BringUp(Kind::Countdown);
    const auto shown = [this] { return game.TextOf("BuildableBuildingIndicator/Bubble/Label"); };
    const std::string first = shown();
    EXPECT_THAT(first, testing::StartsWith("9m 5"));
    game.Wait(2);
    EXPECT_NE(shown(), first) << "it counts every second";
    game.Skip(4 * 60);
    game.Step();
    EXPECT_THAT(shown(), testing::StartsWith("5m 5"));

    game.Tap("EditButton");
    WaitUntilAtRest();
    EXPECT_FALSE(game.Shows("BuildableBuildingIndicator/Bubble")) << "the editor hides the town's badges";
    game.Tap("ExitEditing/ExitButton");
    WaitUntilAtRest();
    EXPECT_TRUE(game.Shows("BuildableBuildingIndicator/Bubble"));

    RestartIntoWorld();
    game.WaitFor("BuildableBuildingIndicator/Bubble");
    EXPECT_THAT(shown(), testing::StartsWith("5m ")) << "the works went on while the game was closed";

    game.Skip(6 * 60);
    game.WaitUntilGone("BuildableBuildingIndicator");
    EXPECT_EQ(TownRoads::FindBuilding(kHut)->Content()->Name(), "Buildings/Site/Wrapped3x3");

    // The wrapped hut says so only in the editor, where the town's badges are away.
    EXPECT_FALSE(game.Shows("Wrapped up"));
    game.Tap("EditButton");
    WaitUntilAtRest();
    badge = [this] { return Find("FoodBuildingEditLabel"); };
    ASSERT_NE(Badge(), nullptr);
    BringBadgeTo(InterfaceRoot::ScreenRect().Center());
    ExpectWholeAtEverySize("the wrapped hut in the editor",
                           [this](const std::string& size) { KeepShot("countdown-wrapped-in-the-editor-" + size); });
    game.Tap("ExitEditing/ExitButton");
    WaitUntilAtRest();
    EXPECT_FALSE(game.Shows("Wrapped up"));

    TownRoads::TapBuilding(game, kHut);
    game.WaitUntil([] { return TownRoads::FindBuilding(kHut)->IsBuildingCompleted(); }, "the unpacking");
    EXPECT_EQ(TownRoads::FindBuilding(kHut)->Content()->Name(), "Buildings/Landmarks/FishermansHut");
}

TEST_F(WorldBadgeStatesJourney, TheLockedLandsBadgeGoesAfterAWhileAndComesBackWithTheNextTap) {
    BringUp(Kind::LockedLand);
    EXPECT_THAT(game.VisibleTexts(), testing::Contains("Locked until Level 2"));
    // A second tap while it is up makes no second badge.
    game.Tap(Target::InWorld(Area().Object()->Position() + Axis::kUp));
    game.Step();
    EXPECT_EQ(Menus::IngameUIPanel()->GetAllInChildren<ExpansionInfoPanel>().size(), 1);
    game.Wait(3);
    EXPECT_EQ(Badge(), nullptr);
    game.Tap(Target::InWorld(Area().Object()->Position() + Axis::kUp));
    game.Wait(0.5);
    EXPECT_NE(Badge(), nullptr);
}

TEST_F(WorldBadgeStatesJourney, TheTileEditorsBadgeFollowsTheSelectionAndGoesWithTheEditor) {
    BringUp(Kind::FloorTile);
    const auto place = [this] { return Target(&game.Object("FloorTileBadge/Paint")).Place().value(); };
    game.Tap(Badge());
    game.Wait(0.5);
    EXPECT_EQ(ShownTile(kFirstTile), kGardenPath);
    // The tile beside it, chosen by a tap; once it is painted, the selection walks on to the next.
    const Vec2 painted = place();
    game.Tap(AtCell({kFirstTile.x + 1, kFirstTile.y}));
    game.Wait(0.3);
    const Vec2 chosen = place();
    EXPECT_GT(chosen.x, painted.x + 1) << "the badge stands by the tile chosen";
    game.Tap(Badge());
    game.Wait(0.5);
    EXPECT_EQ(ShownTile({kFirstTile.x + 1, kFirstTile.y}), kGardenPath);
    EXPECT_NEAR(place().x - chosen.x, chosen.x - painted.x, 1) << "and by the next one, where the selection went";

    // A row of four: the badge stands beyond its far side, in the middle.
    const GridPosition from{4, 10};
    const GridPosition to{7, 10};
    game.Tap(AtCell(from));
    game.Wait(0.3);
    game.Drag(AtCell(from), AtCell(to));
    game.Wait(0.3);
    const std::optional<Vec2> left = Target(AtCell(from)).Place();
    const std::optional<Vec2> right = Target(AtCell(to)).Place();
    ASSERT_TRUE(left && right);
    EXPECT_NEAR(place().x, (left->x + right->x) / 2, 4) << "centred over the row";
    KeepShot("floor-tile-row");
    game.Tap(Badge());
    game.Wait(0.5);
    for (int x = from.x; x <= to.x; ++x) {
        EXPECT_EQ(ShownTile({x, from.y}), kGardenPath) << x;
    }

    game.Tap("ShopMenu/Exit");
    WaitUntilAtRest();
    EXPECT_EQ(Badge(), nullptr) << "the badge goes with the editor";
}

TEST_F(WorldBadgeStatesJourney, TheClubEventsBadgeStandsBesideTheGriddlesDishesAndGoesWithTheEvent) {
    BringUp(Kind::ClubEvent);
    Building& griddle = *TownRoads::FindBuilding(kGriddle);
    TownRoads::TapBuilding(game, kGriddle);
    game.Tap("Pancakes/Cook");
    game.Tap("FoodBuildingMenu/Close");
    WaitUntilAtRest();
    game.Skip(3600);
    game.WaitFor("CompletedDishes/CompletedDish");
    AtEverySize([&](const std::string& size) {
        BringBadgeTo(InterfaceRoot::ScreenRect().Center());
        KeepShot("club-event-beside-dishes-" + size);
        ASSERT_TRUE(IsDrawn());
        EXPECT_FALSE(Covered().Overlaps(CoveredBy(&game.Object("CompletedDishes")))) << size;
        ExpectEveryBadgeClear("beside the dishes at " + size);
    });
    game.Skip(45 * 3600);
    game.WaitFor("SpeechMenu/Front/Continue");
    game.Tap("SpeechMenu/Front/Continue");
    game.WaitFor("GuildEventEndMenu/Collect");
    game.Tap("GuildEventEndMenu/Collect");
    WaitUntilAtRest();
    EXPECT_EQ(EventBadgeOver(griddle), nullptr) << "the badge goes with the event";
}

TEST_P(WorldBadgeJourney, AtTheScreensEdgeItStaysWholeInsideIt) {
    ExpectWholeAtTheEdges({{"top", Vec2(0, 1)}, {"bottom", Vec2(0, -1)}, {"left", Vec2(-1, 0)}, {"right", Vec2(1, 0)}},
                          Shot("edge"));
}

TEST_F(WorldBadgeStatesJourney, TheCountdownTakesATapWhereItsBubbleIsDrawnAndNowhereBeside) {
    // Works of two hours, whose time is wider than the bubble that the template draws, and later narrower.
    ChangeGameData(R"(
      <buildingItem id="250302" name="FishermansHut" prefab="Buildings/Landmarks/FishermansHut" sizeX="3" sizeY="3"
                    permanent="true" rotation="true" itemType="Hidden">
        <components>
          <buildableBuilding id="1" buildTime="PT2H" titleText="FishermansHut" descriptionText="FishermansHutStory"
                             unbuiltPrefab="Buildings/Landmarks/FishermansHutRuin"
                             constructionPrefab="Buildings/Site/Construction3x3"
                             completePrefab="Buildings/Site/Wrapped3x3"
                             buildMenuImagePrefab="Buildings/Landmarks/FishermansHut_icon">
            <cost><coin amount="400"/></cost>
            <requirements><playerLevelRequirement level="6"/></requirements>
          </buildableBuilding>
        </components>
      </buildingItem>)");
    BringUp(Kind::Countdown);
    for (const double later : {0.0, 115 * 60.0}) {
        game.Skip(later);
        BringBadgeTo(InterfaceRoot::ScreenRect().Center());
        const SceneObject& countdown = game.Object("BuildableBuildingIndicator");
        const InterfaceRoot& root = *InterfaceRoot::Of(countdown);
        const auto takes = [&](Vec2 world) {
            for (const SceneObject* hit = Pointers::HitTest(root.WorldToScreen(Vec3(world, 0))); hit;
                 hit = hit->Parent()) {
                if (hit == &countdown) {
                    return true;
                }
            }
            return false;
        };
        const Rect bubble = game.Object("BuildableBuildingIndicator/Bubble").Get<Widget>()->WorldRect();
        const std::string shown = game.TextOf("BuildableBuildingIndicator/Bubble/Label");
        const float middle = bubble.Center().y;
        EXPECT_TRUE(takes({bubble.x + 3, middle}) && takes({bubble.Max().x - 3, middle})) << shown;
        EXPECT_FALSE(takes({bubble.x - 8, middle}) || takes({bubble.Max().x + 8, middle})) << shown;
    }
}

TEST_F(WorldBadgeStatesJourney, TheCountdownsTapOffersToSkipTheWorksWhichEndsIt) {
    BringUp(Kind::Countdown);
    BringBadgeTo(InterfaceRoot::ScreenRect().Center());
    game.Tap(Badge());
    game.WaitFor("AppointmentSkipMenu/Skip", 3);
    WaitUntilAtRest();
    ExpectWholeAtEverySize("the skip menu opened by the countdown",
                           [this](const std::string& size) { KeepShot("countdown-skip-menu-" + size); });
    // A price in gems asks for a second tap.
    game.Tap("AppointmentSkipMenu/Skip");
    if (game.Shows("AppointmentSkipMenu/Skip")) {
        game.Tap("AppointmentSkipMenu/Skip");
    }
    WaitUntilAtRest();
    EXPECT_EQ(Badge(), nullptr) << "the countdown goes with the works";
    EXPECT_EQ(TownRoads::FindBuilding(kHut)->Content()->Name(), "Buildings/Site/Wrapped3x3");
}

class LockedLandLanguagesJourney : public WorldBadges, public testing::WithParamInterface<std::string> {
protected:
    LockedLandLanguagesJourney() : WorldBadges(LaunchOptions{.language = GetParam()}) {}
};

TEST_P(LockedLandLanguagesJourney, TheLongestLevelReadsWholeOnTheLockedLandsBadge) {
    LockTheLandUntilLevel20();
    BringUp(Kind::LockedLand);
    Renew();
    BringBadgeTo(InterfaceRoot::ScreenRect().Center());
    ExpectWholeAtEverySize("the badge of land locked until level 20", [this](const std::string& size) {
        Renew();
        BringBadgeTo(InterfaceRoot::ScreenRect().Center());
        KeepShot(fmt::format("locked-land-{}-level-20-{}", GetParam(), size));
    });
    // The sign's lock and its two figures, as near as the camera comes.
    MoveCamera* camera = GameGround::Instance()->GetMoveCamera();
    camera->SetZoomDistance(camera->MinZoomDistance(), 0);
    LookAt(*Area().Object());
    AtEverySize([&](const std::string& size) {
        KeepShot(fmt::format("locked-land-{}-level-20-sign-near-{}", GetParam(), size));
    });
}

class LockedLandSignJourney : public WorldBadges {
protected:
    LockedLandSignJourney() : WorldBadges(LaunchOptions{}) {}

    /// How squarely a thing that faces its object's -z shows that face to the camera: 1 head on, 0 edge on, below 0
    /// its back.
    static float Facing(const Component& painted) {
        const Vec3 toCamera = Camera::Main()->Object()->Position() - painted.Object()->Position();
        return glm::dot(-painted.Object()->Forward(), Normalized(toCamera));
    }

    /// Whether a lock and the level, both active, show their faces to the camera.
    static bool ReadsLockAndLevel(const std::string& level) {
        const SceneObject& locked = *Area().Object()->FindChild("Sign/Locked");
        const auto shown = [](const Component& painted) { return Facing(painted) > 0.2f; };
        bool lock = false;
        bool figures = false;
        for (const Sign* sign : locked.GetAllInChildren<Sign>()) {
            lock = lock || shown(*sign);
        }
        for (const Lettering* lettering : locked.GetAllInChildren<Lettering>()) {
            figures = figures || (shown(*lettering) && lettering->Words() == level);
        }
        return lock && figures;
    }
};

TEST_F(LockedLandSignJourney, TheSignShowsItsLockAndLevelAllTheWayRoundTheView) {
    LockTheLandUntilLevel20();
    BringUp(Kind::LockedLand);
    MoveCamera* camera = GameGround::Instance()->GetMoveCamera();
    AtEverySize([&](const std::string& size) {
        for (const auto& [zoom, distance] :
             {std::pair{"near", camera->MinZoomDistance()}, {"far", camera->MaxZoomDistance()}}) {
            camera->SetZoomDistance(distance, 0);
            LookAt(*Area().Object());
            // Held for a full turn, a twelfth at a time, as the HUD's button turns it.
            game.Press("RotateButton");
            for (int twelfth = 0; twelfth < 12; ++twelfth) {
                game.Step(6);
                const std::string where = fmt::format("{} at {}, turned {} degrees", zoom, size, 30 * (twelfth + 1));
                const float facing = Facing(*Area().Object()->FindChild("Sign/Locked")->Get<Sign>());
                if (std::abs(facing) < 0.2f) {
                    continue;  // edge on, as any board is
                }
                EXPECT_TRUE(ReadsLockAndLevel("20")) << where;
                if (twelfth == 5) {
                    game.Release();
                    game.Wait(0.5);
                    KeepShot(fmt::format("locked-land-level-20-sign-from-behind-{}-{}", zoom, size));
                    game.Press("RotateButton");
                }
            }
            game.Release();
        }
    });
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, LockedLandLanguagesJourney, testing::Values("English", "Spanish"),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

TEST_P(WorldBadgeJourney, BesideAnotherBadgeOverThePlaceBothStandApartAndItTakesItsTap) {
    if (Param().kind == Kind::FloorTile) {
        GTEST_SKIP() << "the tile editor hides the town's other badges";
    }
    AtEverySize([&](const std::string& size) {
        SCOPED_TRACE(size);
        Renew();
        // Another badge over the same spot, as when the building or the land has something else to show.
        const UIFollow* own = Badge()->Get<UIFollow>();
        SceneObject* other = IngameBadgeIconManager::CreateIngameBadgeIcon(
            Template(DailyRewardBuilding::INDICATOR_TEMPLATE), own->Target(), Param().anchor);
        ASSERT_NE(other, nullptr);
        BringBadgeTo(InterfaceRoot::ScreenRect().Center());
        KeepShot(Shot("beside-another-" + size));
        ASSERT_TRUE(IsDrawn());
        for (const Rect& piece : PiecesOf(other)) {
            EXPECT_FALSE(Covered().Overlaps(piece)) << "one badge hides the other";
        }
        ExpectEveryBadgeClear("beside another at " + size);
        ExpectItsTapDoesItsPart("beside another at " + size);
        Destroy(other);
        game.Step();
    });
}
