// Players drag the window's corner while a menu is open: whatever it holds stays on the screen, at every size.

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Pointers.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "game/actors/GameActor.h"
#include "game/actors/GameActorManager.h"
#include "game/actors/behaviours/VisitorBehaviour.h"
#include "game/market/shop/info/FunctionalItemInfoPanel.h"
#include "game/quests/speech/SmallSpeechPanel.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/widgets/UIFollow.h"
#include "tests/support/Journey.h"
#include "tests/support/TownRoads.h"
#include "tests/support/TutorialJourney.h"
#include "tools/drive/SeasonedPlayer.h"
#include "tools/drive/Unfinished.h"
#include "tools/drive/WindowSizes.h"

namespace {

/// Long enough for a menu to have popped up, or gone.
constexpr double kSettleSeconds = 0.6;
/// A rounding's worth of interface units.
constexpr float kTolerance = 1;
/// Enough taps and presses of the back key to leave the town clear.
constexpr int kMostStepsBack = 8;
constexpr std::pair<int, int> kSizes[] = {{1024, 768}, {2560, 1080}, {800, 600}, {1280, 720}};

/// The texts and buttons that reach past the window's edges, but for what scrolls, which a player can bring in. A text
/// is as wide as what it prints, whatever the box that it is centred in.
std::vector<std::string> CutByTheEdges(const std::function<bool(const SceneObject&)>& belongs) {
    const Rect screen = InterfaceRoot::ScreenRect();
    std::vector<std::string> cut;
    for (const Pointers::Sighting& sighting : Pointers::Survey()) {
        const SceneObject& object = *sighting.object;
        const Widget* widget = object.Get<Widget>();
        if (!widget || (sighting.text.empty() && !sighting.isTappable) || !belongs(object) ||
            object.GetInParents<ScrollView>()) {
            continue;
        }
        const Label* label = As<Label>(widget);
        const Rect rect = label ? TransformRect(object.WorldMatrix(), label->PrintedRect()) : widget->WorldRect();
        if (rect.x < screen.x - kTolerance || rect.y < screen.y - kTolerance ||
            rect.Max().x > screen.Max().x + kTolerance || rect.Max().y > screen.Max().y + kTolerance) {
            cut.push_back(object.Path());
        }
    }
    return cut;
}

/// Gives the window every size in turn, and runs `look` at each once the interface has settled there.
void LookAtEverySize(Driver& game, const std::function<void(int width, int height)>& look) {
    for (const auto& [width, height] : kSizes) {
        Screen::SetSize(width, height);
        game.Wait(kSettleSeconds);
        look(width, height);
    }
}

class ScreenSizeJourney : public Journey {
protected:
    /// Those of the menu on top.
    static std::vector<std::string> CutByTheMenusEdges() {
        const MenuBase* menu = UIController::Instance()->GetActiveMenu();
        if (!menu) {
            return {"no menu is open"};
        }
        return CutByTheEdges([menu](const SceneObject& object) { return object.GetInParents<MenuBase>() == menu; });
    }

    void Open(const std::vector<std::string>& way) {
        for (const std::string& step : way) {
            game.Tap(step);
            game.Wait(kSettleSeconds);
        }
    }

    void ResizeWithOpen(const std::vector<std::string>& way) { ResizeTheOpenMenu(OpenInACommonWindow(way)); }

    /// Opens the way in a window of 1280x720, and gives its name.
    std::string OpenInACommonWindow(const std::vector<std::string>& way) {
        Screen::SetSize(1280, 720);
        game.Step();
        Open(way);
        return fmt::format("{}", fmt::join(way, " > "));
    }

    /// Closes the menus, until the town's settings button can be tapped again.
    void BackToTheTown() {
        while (!game.CanTap("SettingsButton")) {
            game.PressKey(Key::Escape);
            game.Wait(kSettleSeconds);
        }
    }

    /// The quest button's news, shown once a menu has closed, lies on the voucher counters in a narrow window, and they
    /// make way for it for the seconds that it shows.
    void WaitForTheQuestNewsToFade() {
        constexpr int kMostLooks = 40;
        for (int look = 0;
             look < kMostLooks && (game.Shows("QuestButton/NewQuest") || game.Shows("QuestButton/QuestCompleted") ||
                                   game.Shows("QuestButton/TaskCompleted"));
             ++look) {
            game.Wait(kSettleSeconds / 2);
        }
    }

    /// Moves the clock on, and takes away what the town says of the events that ended meanwhile.
    void SkipAndClearTheWay(double seconds) {
        game.Skip(seconds);
        game.Wait(kSettleSeconds);
        for (int step = 0; step < kMostStepsBack && !game.CanTap("SettingsButton"); ++step) {
            if (game.CanTap("SpeechMenu/Front/Continue")) {
                game.Tap("SpeechMenu/Front/Continue");
            } else {
                game.PressKey(Key::Escape);
            }
            game.Wait(kSettleSeconds);
        }
    }

    /// Taps a building of the town in a window of 1280x720, then sizes the menu that it opens.
    void ResizeWithBuildingsMenu(int itemId, const std::string& menu) {
        Screen::SetSize(1280, 720);
        game.Step();
        TownRoads::TapBuilding(game, itemId);
        game.WaitFor(menu);
        while (game.CanTap("SpeechMenu/Front/Continue")) {
            game.Tap("SpeechMenu/Front/Continue");
            game.Wait(kSettleSeconds);
        }
        game.Wait(kSettleSeconds);
        ResizeTheOpenMenu(menu);
    }

    /// The menu on top, opened at 1280x720, stays whole there and at every size the window takes; then it is closed.
    void ResizeTheOpenMenu(const std::string& opened) {
        EXPECT_THAT(CutByTheMenusEdges(), testing::IsEmpty()) << opened << " at 1280x720";
        LookAtEverySize(game, [&](int width, int height) {
            EXPECT_THAT(CutByTheMenusEdges(), testing::IsEmpty())
                << opened << " after a resize to " << width << "x" << height;
            if (const char* folder = std::getenv("PELLBROOK_SHOTS")) {
                game.SaveScreenshot(fmt::format("{}/{}-{}x{}.png", folder, opened, width, height));
            }
        });
        BackToTheTown();
    }
};

TEST_F(ScreenSizeJourney, TheHudsMenusStayOnTheScreenAsTheWindowChangesItsSize) {
    EnterWorld({.level = 15, .coins = 200'000, .cash = 2'000});
    const std::vector<std::vector<std::string>> ways = {
        {"BuildButton"},
        {"BuildButton", "LayoutButton"},
        {"SettingsButton"},
        {"SettingsButton", "LanguageButton"},
        {"SettingsButton", "Help"},
        {"SettingsButton", "Contact us"},
        {"Coins/Plus"},
        {"OrdersButton"},
        {"ThoughtsButton"},
        {"QuestButton"},
        {"GameGuideButton"},
    };
    for (const std::vector<std::string>& way : ways) {
        ResizeWithOpen(way);
    }
}

TEST_F(ScreenSizeJourney, TheBuildingsMenusStayOnTheScreenAsTheWindowChangesItsSize) {
    EnterWorld({.level = 10, .coins = 20'000, .cash = 200});
    for (const char* building : {"PancakeGriddle", "SupplyShed", "Fridge", "FoodTruck"}) {
        ResizeWithOpen({building});
    }
}

/// The market, one of the tallest menus, whose stall stands built.
TEST_F(ScreenSizeJourney, TheMarketStaysOnTheScreenAsTheWindowChangesItsSize) {
    EnterWorld(TownRoads::ClubCook());
    ResizeWithOpen({"MarketButton"});
}

/// The boards of the week's events, the tallest menus, each while its event runs.
TEST_F(ScreenSizeJourney, TheEventsBoardsStayOnTheScreenAsTheWindowChangesItsSize) {
    constexpr int kClubEventBoard = 250310;
    constexpr int kLarderBoard = 204017;
    constexpr int kBingoHall = 204024;
    constexpr int kTvCrew = 204019;
    constexpr double kHour = 3600;
    // From Monday 10:00 to just after noon, when the club event and the larder both run; on to Wednesday's fair and
    // Saturday's chef challenge.
    constexpr double kToMondayAfternoon = 2 * kHour + 60;
    constexpr double kToTheFair = 2 * 24 * kHour - 2 * kHour;
    constexpr double kToTheChefChallenge = 3 * 24 * kHour;
    PreparedPlayer cook = TownRoads::ClubCook();
    cook.level = 15;
    EnterWorld(cook);
    TownRoads::FoundAClub(game);
    game.Skip(kToMondayAfternoon);
    TownRoads::StartClubEvent(game);
    ResizeWithBuildingsMenu(kClubEventBoard, "GuildEventBoardMenu");
    ResizeWithBuildingsMenu(kLarderBoard, "CommunityEventActiveMenu");
    SkipAndClearTheWay(kToTheFair);
    ResizeWithBuildingsMenu(kBingoHall, "BingoEventMenu");
    SkipAndClearTheWay(kToTheChefChallenge);
    ResizeWithBuildingsMenu(kTvCrew, "ChefChallengeMenu");
}

/// Marigold's card, with what the avatar can do with her, stays whole and in the middle of the window.
TEST_F(ScreenSizeJourney, TheNeighboursMenuFollowsTheWindow) {
    constexpr int kMarigold = 1503;
    EnterWorld({.level = 15});
    const GameActor* marigold = GameActorManager::Instance()->FindGameActor(kMarigold);
    ASSERT_TRUE(marigold);
    game.Tap(marigold->Object()->Get<VisitorBehaviour>()->Indicator());
    game.Wait(kSettleSeconds);
    ASSERT_TRUE(game.Shows("InteractionVisitorMenu/List/001"));
    LookAtEverySize(game, [&](int width, int height) {
        EXPECT_THAT(CutByTheMenusEdges(), testing::IsEmpty()) << width << "x" << height;
        const Rect card = game.Object("InteractionVisitorMenu").Get<Widget>()->WorldRect();
        EXPECT_NEAR(card.Center().x, InterfaceRoot::ScreenRect().Center().x, kTolerance) << width << "x" << height;
        EXPECT_TRUE(game.CanTap("InteractionVisitorMenu/List/001")) << width << "x" << height;
    });
}

/// The thoughts leave the counters in sight above them, so their close button keeps clear of the counters' buttons.
TEST_F(ScreenSizeJourney, TheThoughtsCloseButtonKeepsClearOfTheCounters) {
    EnterWorld({.level = 8});
    game.Tap("ThoughtsButton");
    game.Wait(kSettleSeconds);
    LookAtEverySize(game, [&](int width, int height) {
        const Rect close = game.Object("ThoughtsMenu/Window/Close").Get<Widget>()->WorldRect();
        for (const char* plus : {"Coins/Plus", "Cash/Plus"}) {
            EXPECT_FALSE(close.Overlaps(game.Object(plus).Get<Widget>()->WorldRect()))
                << plus << " at " << width << "x" << height;
        }
    });
}

/// The tall menus that pop up over the town leave the counters in sight above them, cross and all, at every size.
TEST_F(ScreenSizeJourney, TheTallMenusLeaveTheCountersInSight) {
    EnterWorld({.level = 15, .coins = 200'000, .cash = 2'000});
    const std::vector<std::vector<std::string>> ways = {
        {"Coins/Plus"},
        {"OrdersButton"},
        {"FriendsButton", "FriendVisitMenu/Bar/Gifts"},
    };
    for (const std::vector<std::string>& way : ways) {
        const std::string opened = OpenInACommonWindow(way);
        LookAtEverySize(game, [&](int width, int height) {
            const MenuBase* menu = UIController::Instance()->GetActiveMenu();
            ASSERT_TRUE(menu) << opened;
            const Rect window = menu->Object()->Get<Widget>()->WorldRect();
            const SceneObject* cross = menu->Object()->FindChild("Close");
            for (const char* counter : {"Counters/Coins", "Counters/Cash"}) {
                const Rect shown = game.Object(counter).Get<Widget>()->WorldRect();
                EXPECT_FALSE(window.Overlaps(shown))
                    << opened << " covers " << counter << " at " << width << "x" << height;
                EXPECT_FALSE(cross && cross->Get<Widget>()->WorldRect().Overlaps(shown))
                    << "the cross of " << opened << " on " << counter << " at " << width << "x" << height;
            }
            if (const char* folder = std::getenv("PELLBROOK_SHOTS")) {
                std::string name = way.back();
                std::ranges::replace(name, '/', '-');
                game.SaveScreenshot(fmt::format("{}/clear-{}-{}x{}.png", folder, name, width, height));
            }
        });
        BackToTheTown();
    }
}

/// A menu that leaves the HUD's tools in sight above it keeps its cross off them, on a wide window and a common one.
TEST_F(ScreenSizeJourney, AMenusCrossKeepsOffTheToolsAboveIt) {
    EnterWorld({.level = 15});
    for (const auto& [width, height] : {std::pair{1280, 720}, {2560, 1080}}) {
        Screen::SetSize(width, height);
        game.Wait(kSettleSeconds);
        Open({"FriendsButton", "FriendVisitMenu/Bar/List/View/Grid/000"});
        ASSERT_TRUE(game.Shows("InviteFriendsMenu"));
        const Rect cross = game.Object("InviteFriendsMenu/Close").Get<Widget>()->WorldRect();
        const std::optional<Rect> tools = WidgetBounds(game.Object("Buttons/Tools"));
        ASSERT_TRUE(tools);
        EXPECT_FALSE(cross.Overlaps(*tools)) << "at " << width << "x" << height;
        BackToTheTown();
    }
}

/// The voucher counters under the HUD's coins step out of the way of a menu that reaches them, cross and title, and
/// come back once it is closed, at every size.
TEST_F(ScreenSizeJourney, NoMenuLiesOnTheVoucherCounters) {
    constexpr int kGoldVoucher = 145002;
    EnterWorld({.level = 15, .coins = 200'000, .cash = 2'000, .items = {{kGoldVoucher, 1}}});
    const std::vector<std::vector<std::string>> ways = {
        {"SettingsButton", "LanguageButton"},
        {"SettingsButton"},
        {"Coins/Plus"},
        {"FriendsButton", "FriendVisitMenu/Bar/Gifts"},
    };
    const auto onTheCounters = [](const Unfinished& found) {
        return found.kind == Unfinished::Kind::Overlap && (found.path.find("/Vouchers/") != std::string::npos ||
                                                           found.other.find("/Vouchers/") != std::string::npos);
    };
    for (const std::vector<std::string>& way : ways) {
        const std::string opened = OpenInACommonWindow(way);
        LookAtEverySize(game, [&](int width, int height) {
            for (const Unfinished& found : FindLayoutFaults()) {
                EXPECT_FALSE(onTheCounters(found))
                    << opened << " at " << width << "x" << height << ": " << found.Describe();
            }
        });
        BackToTheTown();
        EXPECT_TRUE(game.Object("Vouchers/Bubble/Gold").IsActiveInScene()) << "back after " << opened;
    }
}

/// The quest button's "New quest!", which a narrow window brings onto the voucher counters, never lies on them: while
/// it shows the counters make way, and they come back once it has faded.
TEST_F(ScreenSizeJourney, TheQuestNewsKeepsClearOfTheVoucherCounters) {
    EnterWorld(RegularPlayer());
    game.WaitFor("QuestButton/NewQuest", 10);
    bool crossed = false;
    for (const auto& [width, height] : kSizes) {
        Screen::SetSize(width, height);
        game.Wait(0.1);
        ASSERT_TRUE(game.Shows("QuestButton/NewQuest")) << "at " << width << "x" << height;
        const std::optional<Rect> news = WidgetBounds(game.Object("QuestButton/NewQuest"));
        const std::optional<Rect> counters = WidgetBounds(game.Object("Vouchers"), nullptr, /*includeInactive=*/true);
        ASSERT_TRUE(news && counters);
        crossed |= news->Overlaps(*counters);
        EXPECT_FALSE(game.Shows("Vouchers/Bubble") && news->Overlaps(*WidgetBounds(game.Object("Vouchers/Bubble"))))
            << "at " << width << "x" << height;
    }
    EXPECT_TRUE(crossed) << "no size brings the news onto the counters";
    WaitForTheQuestNewsToFade();
    EXPECT_TRUE(game.Shows("Vouchers/Bubble/Gold")) << "once the news has faded";
}

/// No menu that the HUD opens puts its cross, or another button that stands out of its window, on the HUD's buttons,
/// counters or vouchers, at any size the menu opens at: where the window leaves them no room beside it, the HUD's
/// places there make way while it is open, and come back once it has closed.
TEST_F(ScreenSizeJourney, NoMenuPutsItsCornerButtonsOnTheHud) {
    constexpr int kGoldVoucher = 145002;
    // A cook with a stall, whose market button stands at the top of the HUD's right column.
    PreparedPlayer cook = TownRoads::ClubCook();
    cook.level = 15;
    cook.items.emplace_back(kGoldVoucher, 1);
    EnterWorld(cook);
    const std::vector<std::vector<std::string>> ways = {
        {"SettingsButton"},  {"Coins/Plus"},  {"OrdersButton"}, {"OrdersButton", "JobsMapMenu/ListButton"},
        {"GameGuideButton"}, {"QuestButton"}, {"MarketButton"}, {"FriendsButton", "FriendVisitMenu/Bar/Gifts"},
    };
    const auto isOnTheHud = [](const Unfinished& found) {
        constexpr std::string_view kHud = "Interface/Hud/";
        return found.kind == Unfinished::Kind::Overlap &&
               (found.path.starts_with(kHud) != found.other.starts_with(kHud));
    };
    for (const auto& [width, height] : kWindowSizes) {
        Screen::SetSize(width, height);
        game.Step();
        for (const std::vector<std::string>& way : ways) {
            Open(way);
            const std::string opened = fmt::format("{} at {}x{}", fmt::join(way, " > "), width, height);
            ASSERT_TRUE(UIController::Instance()->GetActiveMenu()) << opened;
            for (const Unfinished& found : FindLayoutFaults()) {
                EXPECT_FALSE(isOnTheHud(found)) << opened << ": " << found.Describe();
            }
            if (const char* folder = std::getenv("PELLBROOK_SHOTS")) {
                std::string name = way.back();
                std::ranges::replace(name, '/', '-');
                game.SaveScreenshot(fmt::format("{}/corners-{}-{}x{}.png", folder, name, width, height));
            }
            for (int step = 0; step < kMostStepsBack && !game.CanTap("SettingsButton"); ++step) {
                game.PressKey(Key::Escape);
                game.Wait(kSettleSeconds);
            }
            for (const char* button : {"SettingsButton", "QuestButton", "MarketButton"}) {
                EXPECT_TRUE(game.CanTap(button)) << button << " back after " << opened;
            }
            WaitForTheQuestNewsToFade();
            EXPECT_TRUE(game.Shows("Vouchers/Bubble/Gold")) << "back after " << opened;
        }
    }
}

/// No menu's window cuts a button or a text of the HUD in two with its edge, nor lays a button that stands out of it
/// on one, at any size: a place of the HUD that a window leaves no room beside it makes way while the window is open,
/// and comes back once it has closed. The HUD wholly under a window or a shade is merely out of sight.
TEST_F(ScreenSizeJourney, NoMenuCutsTheHudWithItsEdge) {
    constexpr int kGriddle = 200001;
    constexpr int kMarigold = 1503;
    // His quests' button has a new quest's bubble beside it.
    StartAsSeasonedPlayer(game);
    const auto expectWhole = [&](const std::string& opened) {
        ASSERT_TRUE(UIController::Instance()->GetActiveMenu()) << opened;
        for (const Unfinished& found : FindLayoutFaults()) {
            constexpr std::string_view kHud = "Interface/Hud/";
            const bool isCutOnTheHud = found.kind == Unfinished::Kind::CutByEdge && found.path.starts_with(kHud) &&
                                       !found.other.starts_with(kHud);
            EXPECT_FALSE(isCutOnTheHud) << opened << ": " << found.Describe();
        }
        KeepShot("hud-cut-" + opened);
        BackToTheTown();
        game.Wait(kSettleSeconds);
        for (const char* button : {"FriendsButton", "QuestButton", "BuildButton"}) {
            EXPECT_TRUE(game.CanTap(button)) << button << " back after " << opened;
        }
        EXPECT_TRUE(game.Shows("Level/LevelMeter/Star")) << "back after " << opened;
    };
    // At 1280x720 the awning of her card cut the foot of the bubble, before she walks on.
    Screen::SetSize(1280, 720);
    game.Wait(kSettleSeconds);
    game.Tap(GameActorManager::Instance()->FindGameActor(kMarigold)->Object()->Get<VisitorBehaviour>()->Indicator());
    game.Wait(kSettleSeconds);
    expectWhole("a neighbour at 1280x720");
    const std::vector<std::pair<std::string, std::function<void()>>> ways = {
        // At 1280x720 its window's foot lay on Friends, whose caption it cut.
        {"the griddle", [&] { TownRoads::TapBuilding(game, kGriddle); }},
        // At 1024x768 its back button stood on the level's star, and its club's chat board on the star's tip.
        {"a quest",
         [&] {
             Open({"QuestButton", "Grid/00"});
         }},
        {"the club's chat", [&] { Open({"ChatButton"}); }},
    };
    for (const auto& [width, height] : kWindowSizes) {
        Screen::SetSize(width, height);
        game.Step();
        for (const auto& [name, open] : ways) {
            open();
            game.Wait(kSettleSeconds);
            expectWhole(fmt::format("{} at {}x{}", name, width, height));
        }
    }
}

/// A row that the window holds whole stays in its middle, at every size the window takes while the menu is open.
TEST_F(ScreenSizeJourney, TheLayoutsRowStaysCentred) {
    EnterWorld({.level = 15});
    Open({"BuildButton", "LayoutButton"});
    const auto middle = [this] {
        const SceneObject& grid = game.Object("LayoutMenu/Slots/View/Grid");
        return InterfaceRoot::Of(grid)->WorldToScreen(Vec3(WidgetBounds(grid)->Center(), 0)).x;
    };
    LookAtEverySize(game,
                    [&](int width, int height) { EXPECT_NEAR(middle(), width / 2.0f, 2) << width << "x" << height; });
}

/// However wide the screen, the layouts are a window around their row of cards, whole on the screen with its cross,
/// and not a band from edge to edge with the cards lost in its middle.
TEST_F(ScreenSizeJourney, TheLayoutsWindowIsAsWideAsItsRow) {
    EnterWorld({.level = 15});
    Open({"BuildButton", "LayoutButton"});
    LookAtEverySize(game, [&](int width, int height) {
        const std::string size = fmt::format("{}x{}", width, height);
        const Rect screen = InterfaceRoot::ScreenRect();
        const Rect window = game.Object("LayoutMenu/Band").Get<Widget>()->WorldRect();
        const Rect row = *WidgetBounds(game.Object("LayoutMenu/Slots/View/Grid"));
        const Rect cross = game.Object("LayoutMenu/Close").Get<Widget>()->WorldRect();
        for (const Rect& whole : {window, cross}) {
            EXPECT_GE(whole.x, screen.x - kTolerance) << size;
            EXPECT_LE(whole.Max().x, screen.Max().x + kTolerance) << size;
        }
        EXPECT_GE(row.x, window.x) << size;
        EXPECT_LE(row.Max().x, window.Max().x) << size;
        EXPECT_LT(window.width, row.width * 1.25f) << size;
    });
}

/// The shop opens it beside a building's cell, and keeps it for the rest of the run.
TEST_F(ScreenSizeJourney, TheBuildingsInfoPanelKeepsToTheRightEdge) {
    EnterWorld({.level = 15});
    const SceneObject& panel = *FunctionalItemInfoPanel::Create()->Object();
    for (const auto& [width, height] : kSizes) {
        Screen::SetSize(width, height);
        game.Step();
        EXPECT_NEAR(panel.LocalPosition().x, InterfaceRoot::ScreenRect().Max().x, kTolerance) << width << "x" << height;
    }
}

class TutorialScreenSizeJourney : public TutorialJourney {
protected:
    /// From now on, each prompt of the tutorial at which `shows` holds is counted in `seen`, and looked at by `look`
    /// at every size of the window, once the interface has settled there.
    void LookAtEverySizeWhile(std::function<bool()> shows, std::function<void(int width, int height)> look) {
        onPrompt = [this, shows = std::move(shows), look = std::move(look)] {
            if (!shows()) {
                return;
            }
            ++seen;
            LookAtEverySize(game, look);
        };
    }

    int seen = 0;
};

/// The speech cards of the tutorial's first steps, each seen at every size.
TEST_F(TutorialScreenSizeJourney, TheSpeechCardsStayOnTheScreenAsTheWindowChangesItsSize) {
    WaitForWorld();
    const auto inSpeech = [](const SceneObject& object) {
        return object.Path().find("/SpeechMenu/") != std::string::npos;
    };
    LookAtEverySizeWhile([this] { return game.CanTap("SpeechMenu/Continue"); },
                         [&](int width, int height) {
                             EXPECT_THAT(CutByTheEdges(inSpeech), testing::IsEmpty())
                                 << "card " << seen << " after a resize to " << width << "x" << height;
                         });
    PlayTutorialUpTo(kFirstLesson);
    EXPECT_GT(seen, 2);
}

class SmallSpeechJourney : public TutorialJourney {
protected:
    using TutorialJourney::TutorialJourney;

    /// On a 4:3 screen, the narrowest that the interface meets, and on wide ones, the small speeches leave clear what
    /// they lie on: over the town the HUD's bottom rows, in the thoughts the cards of their row, on the orders map its
    /// title, the pins and whatever the counter shows, and in a food building its queue. So the one that
    /// they point at is never half covered, nor what it answers. With PELLBROOK_SHOTS naming a folder, each speech
    /// leaves a picture there at each size. Their words never shrink to be hard to read.
    void ExpectTheSmallSpeechesClearOfWhatTheyLieOn() {
        // For the menu on top, or none, the parts of the paths of what lies under the speech.
        const std::map<std::string, std::vector<std::string>> beneath = {
            {"", {"/OrdersButton", "/ThoughtsButton", "/FriendsButton", "/EditButton", "/BuildButton"}},
            {"ThoughtsMenu", {"/Thoughts/View/Grid/"}},
            {"JobsMapMenu", {"/TitleBar/Title", "/Map/Places/", "/Counter/", "/Side/"}},
            {"FoodBuildingMenu", {"/Queue/"}},
        };
        // The lists whose every card stays in sight, tappable or not.
        const std::map<std::string, std::string> cards = {{"FoodBuildingMenu", "FoodBuildingMenu/Products/View/Grid"}};
        const char* folder = std::getenv("PELLBROOK_SHOTS");
        WaitForWorld();
        std::map<std::string, int> speeches;
        onPrompt = [&] {
            const SmallSpeechPanel* panel = SmallSpeechPanel::Instance();
            if (!panel) {
                return;
            }
            const MenuBase* menu = UIController::Instance()->GetActiveMenu();
            const std::string menuName = menu ? menu->Object()->Name() : "";
            const auto parts = beneath.find(menuName);
            if (parts == beneath.end() && !folder) {
                return;
            }
            const int number = ++speeches[menuName];
            for (const auto& [width, height] : kWindowSizes) {
                Screen::SetSize(width, height);
                game.Wait(kSettleSeconds);
                if (folder) {
                    game.SaveScreenshot(fmt::format("{}/speech-{}{}-{}x{}.png", folder,
                                                    menuName.empty() ? "Town" : menuName, number, width, height));
                }
                for (const Unfinished& shrunk : FindShrunkTexts()) {
                    if (shrunk.path.find("SmallSpeechPanel") != std::string::npos) {
                        ADD_FAILURE() << shrunk.Describe() << " at " << width << "x" << height;
                    }
                }
                if (parts == beneath.end()) {
                    continue;
                }
                const Rect speech = panel->Object()->Get<Widget>()->WorldRect();
                // Nor does it lie on a card of the list that it speaks of, locked or not, tappable or not.
                if (const auto list = cards.find(menuName); list != cards.end()) {
                    for (const SceneObject* card : game.Object(list->second).Children()) {
                        const Widget* widget = card->Get<Widget>();
                        if (card->IsActiveInScene() && widget && widget->WorldRect().Overlaps(speech)) {
                            ADD_FAILURE() << '"' << game.TextOf("SmallSpeechPanel/Text") << "\" covers " << card->Path()
                                          << " at " << width << "x" << height;
                        }
                    }
                }
                for (const Pointers::Sighting& sighting : Pointers::Survey()) {
                    const std::string path = sighting.object->Path();
                    const Widget* widget = sighting.object->Get<Widget>();
                    const bool under = std::ranges::any_of(parts->second, [&path](const std::string& part) {
                        return path.find(part) != std::string::npos;
                    });
                    if (under && widget && widget->WorldRect().Overlaps(speech)) {
                        ADD_FAILURE() << '"' << game.TextOf("SmallSpeechPanel/Text") << "\" covers " << path << " at "
                                      << width << "x" << height;
                    }
                }
            }
        };
        PlayTutorialUpTo(kLastLesson);
        EXPECT_GT(speeches[""], 5);
        EXPECT_GT(speeches["ThoughtsMenu"], 1);
        EXPECT_GT(speeches["JobsMapMenu"], 1);
        EXPECT_GT(speeches["FoodBuildingMenu"], 1);
    }
};

TEST_F(SmallSpeechJourney, TheSmallSpeechesKeepClearOfWhatTheyLieOn) {
    ExpectTheSmallSpeechesClearOfWhatTheyLieOn();
}

/// Spanish says most things at greater length.
class SpanishSmallSpeechJourney : public SmallSpeechJourney {
protected:
    SpanishSmallSpeechJourney() : SmallSpeechJourney(LaunchOptions{.language = "Spanish"}) {}
};

TEST_F(SpanishSmallSpeechJourney, TheSmallSpeechesKeepClearOfWhatTheyLieOn) {
    ExpectTheSmallSpeechesClearOfWhatTheyLieOn();
}

/// Wherever the tutorial points, its arrow lies whole on the screen at every size, as far as its bobbing takes it, and
/// clear of the small speech that tells what to tap there.
TEST_F(TutorialScreenSizeJourney, TheArrowsStayOnTheScreen) {
    // Frames enough for a whole bob.
    constexpr int kBobFrames = 70;
    WaitForWorld();
    LookAtEverySizeWhile([this] { return game.Shows("TutorialArrow/Arrow"); },
                         [&](int width, int height) {
                             const Widget& arrow = *game.Object("TutorialArrow/Arrow").Get<Widget>();
                             Rect reach = arrow.WorldRect();
                             for (int frame = 0; frame < kBobFrames; ++frame) {
                                 game.Step();
                                 reach = reach.Union(arrow.WorldRect());
                             }
                             const Rect screen = InterfaceRoot::ScreenRect();
                             EXPECT_TRUE(reach.Intersection(screen) == reach)
                                 << "arrow " << seen << " at " << width << "x" << height << " reaches from " << reach.x
                                 << ", " << reach.y << " to " << reach.Max().x << ", " << reach.Max().y;
                             const SmallSpeechPanel* speech = SmallSpeechPanel::Instance();
                             if (!speech || !game.Shows("SmallSpeechPanel/Text")) {
                                 return;
                             }
                             const Rect card = speech->Object()->Get<Widget>()->WorldRect();
                             const std::string said = game.TextOf("SmallSpeechPanel/Text");
                             EXPECT_FALSE(reach.Overlaps(card))
                                 << "arrow " << seen << " crosses \"" << said << "\" at " << width << "x" << height
                                 << ": the arrow reaches from " << reach.x << ", " << reach.y << " to " << reach.Max().x
                                 << ", " << reach.Max().y;
                             // The card lies whole on the menu that it explains or clear of it, never across its edge,
                             // so that it hides neither the window's title nor the counters above it. It leaves the
                             // thing to tap in sight.
                             if (const MenuBase* menu = UIController::Instance()->GetActiveMenu()) {
                                 const Rect panel = menu->Object()->Get<Widget>()->WorldRect();
                                 EXPECT_TRUE(!card.Overlaps(panel) || card.Intersection(panel) == card)
                                     << '"' << said << "\" crosses the edge of " << menu->Object()->Name() << " at "
                                     << width << "x" << height << ": the card reaches from " << card.x << ", " << card.y
                                     << " to " << card.Max().x << ", " << card.Max().y << ", the menu from " << panel.x
                                     << ", " << panel.y << " to " << panel.Max().x << ", " << panel.Max().y;
                             }
                             const SceneObject* target = game.Object("TutorialArrow").Get<UIFollow>()->Target();
                             if (const Widget* tapped = target ? target->Get<Widget>() : nullptr) {
                                 EXPECT_FALSE(tapped->WorldRect().Overlaps(card))
                                     << '"' << said << "\" covers " << target->Path() << " at " << width << "x"
                                     << height;
                             }
                         });
    PlayTutorial();
    EXPECT_GT(seen, 10);
}

}  // namespace
