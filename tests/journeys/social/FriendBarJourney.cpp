#include <gmock/gmock.h>

#include "app/LocalBackend.h"

#include <fmt/core.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/base/TemporaryFolder.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "game/accounts/PlayerInfoCache.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/server/ServerSettings.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/ActorNodes.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/JsonNode.h"
#include "game/social/friends/FriendNodeExtensions.h"
#include "game/social/friends/FriendVisitMenu.h"
#include "game/social/friends/VisitFriendEntry.h"
#include "game/social/portraits/UserBadge.h"
#include "tests/support/Journey.h"
#include "tools/drive/ScreenCheck.h"
#include "tools/drive/SeasonedPlayer.h"
#include "tools/drive/Target.h"

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

namespace {

constexpr const char* kGrid = "FriendVisitMenu/Bar/List/View/Grid";

class FriendBarJourney : public Journey {
protected:
    using Journey::Journey;

    void OpenBar() {
        game.Tap("FriendsButton");
        game.WaitUntil([] { return Menus::friendVisitMenu->FriendsLoaded(); }, "the friend bar");
    }

    /// Until every entry is made.
    void WaitForWholeBar() {
        game.WaitUntil(
            [] { return Menus::friendVisitMenu->FriendsLoaded() && Menus::friendVisitMenu->IsBarComplete(); },
            "the whole friend bar");
    }

    /// Each entry's name, once each, and fails on a name or a player seen twice.
    std::set<std::string> EntryNames() const {
        std::set<std::string> names;
        std::set<std::string> players;
        for (const SceneObject* entry : game.Object(kGrid).Children()) {
            EXPECT_TRUE(names.insert(entry->Name()).second) << "slot " << entry->Name() << " twice";
            const auto* visit = entry->GetInChildren<VisitFriendEntry>(Inactive::Include);
            if (visit && visit->GetFriendNode()) {
                const std::string player = visit->GetFriendNode()->userId.value_or("");
                EXPECT_TRUE(players.insert(player).second) << player << " twice on the bar";
            }
        }
        return names;
    }

    void Shot(const std::string& name) {
        game.Wait(1.5);
        KeepShot(name);
    }
};

}  // namespace

TEST_F(FriendBarJourney, TheBarListsTheNeighboursAndTheOthersAndAVisitToMarigoldAsksTheServerNothing) {
    EnterWorld({.level = 5});
    OpenBar();
    Shot("friend-bar");
    const JsonValue asked = game.Wire("GetFriendBarInfo").at(0).RequestJson();
    EXPECT_TRUE(asked["refreshRandomFriends"].AsBool()) << "the first of a run picks new strangers";
    EXPECT_TRUE(game.Shows("FriendVisitMenu/Bar/List/View/Grid/002")) << "Marigold, after the two fixed entries";
    EXPECT_TRUE(game.Shows("Other players")) << "the server's random players follow";
    EXPECT_EQ(Menus::friendVisitMenu->NpcEntries().size(), 1u);
    for (const Label* label : Menus::friendVisitMenu->NpcEntries().at(0)->Object()->GetAllInChildren<Label>()) {
        EXPECT_NE(label->Text(), "Marigold ") << "a first name alone is shown without the blank after it";
    }

    game.Tap("FriendVisitMenu/Bar/List/View/Grid/002");
    EXPECT_TRUE(game.Shows("FriendVisitMenu/Bar/List/View/Grid/002/Visit"));
    game.Tap("FriendVisitMenu/Bar/List/View/Grid/002");
    game.WaitUntil([] { return MainController::IsVisitingFriend(); }, "Marigold's world");
    WaitForWorld();
    EXPECT_THAT(game.Wire("GetPlayerItems"), IsEmpty());
    Shot("visiting-marigold");

    game.Tap("GoHomeButton");
    game.WaitUntil([] { return IsInWorld() && !MainController::IsVisitingFriend(); }, "home");
}

TEST_F(FriendBarJourney, ANeighbourIsVisitedWithTheSecondTapAndTheFirstOnlyTurnsHisCard) {
    EnterWorld({.level = 5});
    OpenBar();
    const std::string first = "FriendVisitMenu/Bar/List/View/Grid/004";
    ASSERT_TRUE(game.Shows(first)) << game.DescribeScreen();
    game.Tap(first);
    EXPECT_TRUE(game.Shows(first + "/Visit"));
    Shot("friend-bar-visit-face");
    game.Tap("FriendVisitMenu/Bar/List/View/Grid/005");
    EXPECT_FALSE(game.Shows(first + "/Visit")) << "one card at a time shows its visit";

    game.Tap(first);
    game.Tap(first);
    // The favours that the bar dealt are journalled, and go out before the visit.
    game.WaitUntil([this] { return !game.Wire("GetPlayerItems").empty(); }, "the visit's request");
    game.WaitUntil([] { return MainController::IsVisitingFriend(); }, "his world");
    WaitForWorld();
    Shot("visiting-neighbour");
    EXPECT_TRUE(game.Shows("PlayerBanner"));
    game.Tap("GoHomeButton");
    game.WaitUntil([] { return IsInWorld() && !MainController::IsVisitingFriend(); }, "home");

    OpenBar();
    EXPECT_EQ(game.Wire("GetFriendBarInfo").size(), 1u) << "nobody on the bar is stale yet";
    EXPECT_TRUE(game.Shows("Other players"));
}

// What looks at the screen once it is at rest (the tour, the monkey, a journey) finds the bar whole: its first entries,
// hidden until enough are made, are there to be tapped, while the network's friends are still being asked for too.
TEST_F(FriendBarJourney, ABarStillFillingIsNotAtRest) {
    StartAsRegularPlayer(game);
    game.Tap("FriendsButton");
    WaitUntilAtRest();
    EXPECT_TRUE(Menus::friendVisitMenu->IsBarComplete());
    EXPECT_TRUE(game.CanTap(fmt::format("{}/000", kGrid))) << "the invitation";
    EXPECT_TRUE(game.CanTap("Hector Gladwin")) << "the bookmark";
}

// The tour plays a week once and each language takes up a copy of it: both copies meet the same strangers on the bar.
TEST_F(FriendBarJourney, TwoGamesFromCopiesOfOneTownShowTheSameBar) {
    constexpr std::uint64_t kSeed = 20250602;
    EnterWorld({.level = 10});
    game.QuitAndKeepClock();
    const std::filesystem::path town = Files::DataFolder();
    const TemporaryFolder copies;
    std::vector<std::vector<std::string>> bars;
    for (const char* copy : {"first", "second"}) {
        std::filesystem::copy(town, copies.Path() / copy, std::filesystem::copy_options::recursive);
        Random::Seed(kSeed);
        game.StartIn(copies.Path() / copy);
        WaitForWorld();
        OpenBar();
        WaitForWholeBar();
        std::vector<std::string> names;
        for (const std::string& slot : EntryNames()) {
            const auto* visit = game.Object(fmt::format("{}/{}", kGrid, slot)).GetInChildren<VisitFriendEntry>();
            if (visit && visit->GetFriendNode()) {
                names.push_back(slot + " " + FriendNodeExtensions::GetFullName(*visit->GetFriendNode()));
            }
        }
        bars.push_back(std::move(names));
    }
    EXPECT_THAT(bars[0], testing::SizeIs(testing::Ge(5))) << "the neighbours and the strangers";
    EXPECT_EQ(bars[0], bars[1]);
    // Out of the copies before they go.
    game.StartIn(town);
    WaitForWorld();
}

// On a slow connection the bar waits for the friends that the network is asked for, and keeps its neighbours hidden
// meanwhile: it says what it waits for, rather than spin over an empty strip.
TEST_F(FriendBarJourney, WhileTheFriendsAreAskedForTheBarSaysSo) {
    StartAsRegularPlayer(game);
    // Long enough after the start that the friends' info is asked for anew, and answered late, though in time.
    game.Skip(ServerSettings().pollPlayersInfoDuration + 1);
    constexpr double kLateAnswer = 6;
    GetBackend().switches.DelayAnswer("", kLateAnswer, 10);
    Screen::SetSize(2560, 1080);
    game.Tap("FriendsButton");
    ScreenCheck check(game);
    check.Look();
    ASSERT_FALSE(Menus::friendVisitMenu->IsBarComplete()) << "the answer came before its time";
    EXPECT_TRUE(game.Shows("FriendVisitMenu/Bar/Loading/Note"));
    EXPECT_THAT(check.Seen(), IsEmpty());
    KeepShot("friend-bar-asking");
    WaitForWholeBar();
    EXPECT_FALSE(game.Shows("FriendVisitMenu/Bar/Loading"));
}

// While the player logs in to the social network from the bar, its card says so and the strip gives way to the
// spinner, never the one over the other; once the network answers, the entries are back, and the card with them
// when the log-in did not work.
TEST_F(FriendBarJourney, WhileThePlayerLogsInTheBarShowsOneThingAtATime) {
    EnterWorld({.level = 5});
    OpenBar();
    WaitForWholeBar();
    const std::string strip = "FriendVisitMenu/Bar/List/View";
    const auto expectEntriesAgain = [&](const char* after) {
        EXPECT_TRUE(game.Shows(strip)) << after;
        EXPECT_FALSE(game.Shows("FriendVisitMenu/Bar/Loading")) << after;
        EXPECT_TRUE(game.CanTap("Marigold")) << after;
    };
    for (const char* answer : {"Close", "New user"}) {
        game.Tap("FriendVisitMenu/Bar/Connect/LogIn");
        game.WaitFor("PickerSheet/Sheet/Title");
        ScreenCheck check(game);
        check.Look();
        EXPECT_TRUE(game.Shows("FriendVisitMenu/Bar/Loading/Note")) << "the spinner says why the strip is empty";
        EXPECT_FALSE(game.Shows(strip)) << "the entries under the spinner";
        EXPECT_TRUE(game.Shows("FriendVisitMenu/Bar/Connect/Connecting"));
        EXPECT_FALSE(game.Shows("FriendVisitMenu/Bar/Connect/Prompt"));
        EXPECT_THAT(check.Seen(), IsEmpty());
        KeepShot(fmt::format("friend-bar-logging-in-before-{}", answer));
        game.Tap(fmt::format("PickerSheet/Sheet/{}", answer == std::string("Close") ? "Cancel" : "Extra"));
        game.WaitUntilGone("PickerSheet");
        WaitForWholeBar();
        game.Wait(1);
        expectEntriesAgain(answer);
        if (answer == std::string("Close")) {
            EXPECT_TRUE(game.Shows("FriendVisitMenu/Bar/Connect/Prompt/LogIn")) << "the log-in offered again";
        }
        KeepShot(fmt::format("friend-bar-after-{}", answer));
    }
    EXPECT_FALSE(game.Shows("FriendVisitMenu/Bar/Connect")) << "logged in";
}

TEST_F(FriendBarJourney, ClosedWhileItFillsAndOpenedAgainTheBarHoldsEveryEntryOnce) {
    EnterWorld({.level = 5});
    game.Tap("FriendsButton");
    game.Step(3);
    ASSERT_FALSE(Menus::friendVisitMenu->IsBarComplete()) << "still filling";
    game.PressKey(Key::Escape);
    WaitUntilAtRest();
    EXPECT_FALSE(Menus::friendVisitMenu->IsBarComplete()) << "a closed bar has nothing";

    OpenBar();
    WaitForWholeBar();
    const std::set<std::string> names = EntryNames();
    EXPECT_TRUE(names.contains("002")) << "Marigold";
    EXPECT_EQ(names.size(), game.Object(kGrid).Children().size());
}

// A player who drags the bar as it slides in and makes its entries moves it, and it stays where he leaves it, while
// the rest of its entries come in behind.
TEST_F(FriendBarJourney, DraggedInItsFirstFramesTheBarStaysWhereItWasLeft) {
    StartAsSeasonedPlayer(game);
    game.Tap("FriendsButton");
    game.Step(2);
    ASSERT_FALSE(Menus::friendVisitMenu->IsBarComplete()) << "still sliding in and filling";
    const std::string view = "FriendVisitMenu/Bar/List/View";
    const Vec2 grabbed = *Target(view).PressPoint();
    game.Press(view);
    ASSERT_FALSE(Menus::friendVisitMenu->IsBarComplete()) << "taken hold of while it fills";
    game.MoveTo(grabbed - Vec2(600, 0), 0.4);
    game.Release();
    WaitForWholeBar();
    const ScrollView& scroll = *game.Object(view).Get<ScrollView>();
    game.WaitUntil([&] { return !scroll.IsMoving(); }, "the strip's glide to its end");
    WaitUntilAtRest();
    const Rect strip = game.Object("FriendVisitMenu/Bar/List").Get<Widget>()->WorldRect();
    const auto firstEntry = [&] { return WidgetBounds(game.Object(fmt::format("{}/000", kGrid)))->Max().x; };
    EXPECT_LT(firstEntry(), strip.x) << "the invitation went off to the left with the drag";
    const float leftAt = firstEntry();
    game.Wait(2);
    EXPECT_NEAR(firstEntry(), leftAt, 1) << "and stays there";
}

namespace {

/// The badge of the first player on the bar (not a neighbour), and his record.
std::pair<UserBadge*, Ptr<FriendNode>> FirstPlayersBadge(Driver& game) {
    for (const SceneObject* entry : game.Object(kGrid).Children()) {
        const auto* visit = entry->GetInChildren<VisitFriendEntry>(Inactive::Include);
        if (visit && visit->GetFriendNode() && !dynamic_cast<const VisitNpcEntry*>(visit)) {
            return {entry->GetInChildren<UserBadge>(), visit->GetFriendNode()};
        }
    }
    return {nullptr, nullptr};
}

}  // namespace

TEST_F(FriendBarJourney, ClosedOnceThePlayersEntriesHaveBegunTheBarIsNotComplete) {
    EnterWorld({.level = 5});
    game.Tap("FriendsButton");
    game.WaitUntil([&] { return FirstPlayersBadge(game).first != nullptr; }, "a player's entry");
    ASSERT_FALSE(Menus::friendVisitMenu->IsBarComplete()) << "the other players' entries are still to come";
    game.PressKey(Key::Escape);
    WaitUntilAtRest();
    EXPECT_FALSE(Menus::friendVisitMenu->IsBarComplete()) << "a closed bar has nothing";
}

TEST_F(FriendBarJourney, APlayersPortraitIsDrawnOnceAndAgainOnlyWhenHisLookChanges) {
    EnterWorld({.level = 5});
    PlayerInfoCache& cache = *UserManager::Instance()->GetPlayerInfoCache();
    const auto portraitOnTheBar = [this, &cache] {
        OpenBar();
        WaitForWholeBar();
        game.Step(3);
        const auto [badge, record] = FirstPlayersBadge(game);
        EXPECT_TRUE(badge && record) << game.DescribeScreen();
        const PlayerInfoCacheElement* cached = record ? cache.GetPlayerInfoCacheElement(*record->userId) : nullptr;
        EXPECT_TRUE(cached && cached->avatarImage) << "the cache keeps what the badge drew";
        EXPECT_EQ(badge ? badge->GetTexture() : nullptr, cached ? cached->avatarImage.Get() : nullptr);
        game.PressKey(Key::Escape);
        WaitUntilAtRest();
        return std::pair(record, cached ? cached->avatarImage : nullptr);
    };

    const auto [player, drawn] = portraitOnTheBar();
    ASSERT_TRUE(player && drawn);
    EXPECT_EQ(portraitOnTheBar().second, drawn) << "the bar opened again shows what it drew";

    // The server tells of him again: the same look keeps its picture, a new one is drawn anew.
    const Ptr<FriendNode> same = Utils::JsonNode::Create<FriendNode>(Utils::JsonNode::SerializeNode(*player));
    cache.Update({same}, NowUtc());
    EXPECT_EQ(portraitOnTheBar().second, drawn);
    const Ptr<FriendNode> changed = Utils::JsonNode::Create<FriendNode>(Utils::JsonNode::SerializeNode(*player));
    changed->gameActor->bodySize = player->gameActor->bodySize + 1;
    cache.Update({changed}, NowUtc());
    const Ptr<Texture> redrawn = portraitOnTheBar().second;
    EXPECT_TRUE(redrawn);
    EXPECT_NE(redrawn, drawn);
}

namespace {

/// A window of few cells: the bar has fewer entries than it waits for before it shows any.
class NarrowFriendBarJourney : public FriendBarJourney {
protected:
    NarrowFriendBarJourney() : FriendBarJourney({.width = 640, .height = 480}) {}
};

}  // namespace

TEST_F(NarrowFriendBarJourney, ABarOfFewerEntriesThanItWaitsForIsShownWholeOnceTheyAreAllMade) {
    EnterWorld({.level = 5});
    OpenBar();
    WaitForWholeBar();
    const std::set<std::string> names = EntryNames();
    ASSERT_FALSE(names.empty());
    EXPECT_LT(std::stoi(*names.rbegin()), FriendVisitMenu::minFriendsCount) << "the narrow case";
    for (const SceneObject* entry : game.Object(kGrid).Children()) {
        EXPECT_TRUE(entry->IsActiveSelf()) << "entry " << entry->Name() << " is hidden";
    }
    EXPECT_FALSE(game.Shows("FriendVisitMenu/Bar/Loading"));
    Shot("friend-bar-narrow");
}

// Built in a narrow window, the bar that the window then widens, or narrows, fills it to its edge with empty places, as
// one opened there does, and no further.
TEST_F(NarrowFriendBarJourney, TheEmptyPlacesReachTheEdgeOfTheWindowAsItChangesItsWidth) {
    EnterWorld({.level = 5});
    OpenBar();
    WaitForWholeBar();
    for (const auto& [width, height] : {std::pair{2560, 1080}, std::pair{1024, 768}, std::pair{2560, 1080}}) {
        Screen::SetSize(width, height);
        game.Wait(0.6);
        WaitForWholeBar();
        WaitUntilAtRest();
        const std::string size = fmt::format("{}x{}", width, height);
        const Rect screen = InterfaceRoot::ScreenRect();
        const Rect row = *WidgetBounds(game.Object(kGrid));
        EXPECT_GE(row.Max().x, screen.Max().x - 1) << "no bare end of the bar at " << size;
        // An empty place is a well with a seat in it, and nothing more.
        const SceneObject* last = nullptr;
        for (const SceneObject* entry : game.Object(kGrid).Children()) {
            last = !last || last->Name() < entry->Name() ? entry : last;
        }
        if (last && last->FindChild("Seat")) {
            EXPECT_LT(WidgetBounds(*last)->x, screen.Max().x) << "an empty place past the edge at " << size;
        }
        Shot("friend-bar-widened-" + size);
    }
    EntryNames();
}

TEST_F(NarrowFriendBarJourney, TheLogInCardTheTabsAndTheEntriesLeaveOneAnotherFreeAtEverySize) {
    constexpr std::pair<int, int> kSizes[] = {{640, 480}, {1024, 768}, {1280, 720}, {2560, 1080}};
    // What sits along the bar's top and the favours card above it.
    const std::vector<std::string> parts = {"Bar/Title", "Bar/Gifts", "Bar/Connect", "Bar/Close", "Workstation"};
    EnterWorld({.level = 5});
    OpenBar();
    WaitForWholeBar();
    ASSERT_TRUE(game.Shows("FriendVisitMenu/Bar/Connect")) << "not logged in to the social network";
    const auto rectOf = [](const SceneObject& object) { return object.Get<Widget>()->WorldRect(); };
    for (const auto& [width, height] : kSizes) {
        Screen::SetSize(width, height);
        game.Wait(0.6);
        const std::string size = fmt::format("{}x{}", width, height);
        for (size_t i = 0; i < parts.size(); ++i) {
            const Rect part = rectOf(game.Object("FriendVisitMenu/" + parts[i]));
            for (size_t j = i + 1; j < parts.size(); ++j) {
                EXPECT_FALSE(part.Overlaps(rectOf(game.Object("FriendVisitMenu/" + parts[j]))))
                    << parts[i] << " covers " << parts[j] << " at " << size;
            }
            for (const SceneObject* entry : game.Object(kGrid).Children()) {
                EXPECT_FALSE(part.Overlaps(rectOf(*entry)))
                    << parts[i] << " covers entry " << entry->Name() << " at " << size;
            }
        }
        Shot("friend-bar-" + size);
    }
}
