#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <span>
#include <sstream>
#include <thread>

#include "engine/animation/Tween.h"
#include "engine/base/BackgroundThread.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Preferences.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/net/Http.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/scene/Frame.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/ui/menus/WidgetUtils.h"
#include "tests/support/Journey.h"
#include "tools/drive/AtRest.h"
#include "tools/drive/CommandRunner.h"
#include "tools/drive/Gallery.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/Unfinished.h"
#include "tools/drive/WireLog.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

constexpr const char* kScene = R"(
<scene>
  <object name="Interface" layer="UILayer">
    <InterfaceRoot/>
    <Panel/>
    <object name="Menu">
      <object name="Order" at="-200 0">
        <Widget size="200 80"/>
        <Button/>
        <object name="Caption"><Label size="180 60" literal="Order now"/></object>
      </object>
      <object name="Cover" at="-200 0" active="false"><Widget size="300 200" depth="5" tappable="true"/></object>
      <object name="Card" at="200 0">
        <object name="Icon"><Widget size="160 160" tappable="true"/><Button/></object>
        <object name="Info">
          <Widget size="60 60" tappable="true"/>
          <Button/>
          <object name="Icon"><Widget size="40 40"/></object>
        </object>
      </object>
    </object>
    <object name="Note" active="false"><Label size="300 60" literal="Please wait"/></object>
  </object>
</scene>)";

class QuitWitness : public Component {
public:
    void OnQuit() override { Preferences::SetInt("quits", Preferences::GetInt("quits") + 1); }
};

/// Takes the menu away for a while, and leaves a note in its place.
class Stall : public Component {
public:
    DateTime from;
    DateTime to;

protected:
    void OnFrame() override {
        const bool stalls = Clock::UtcNow() >= from && Clock::UtcNow() < to;
        Object()->FindChild("Menu")->SetActive(!stalls);
        Object()->FindChild("Note")->SetActive(stalls);
    }
};

class DriverTest : public Journey, public Managed {
protected:
    DriverTest() : Journey({.firstScene = "sample"}) {
        game.OnEveryStart([this] {
            Templates::DefineScene("counter", kScene);
            Scenes::Load("counter");
            game.Step();
            game.Object("Order").Get<Button>()->TappedEvent.Subscribe(this, &DriverTest::OnOrder);
            game.Object("Menu").Add<QuitWitness>();
        });
    }

    void OnOrder() { orders.push_back(fmt::format("{}:{}", Frame::Number(), Random::Range(0, 1000))); }

    /// A piece of the menu, and the fault found in it, with the path that the fault names as the other object; none
    /// for a piece that is right.
    struct FaultCase {
        std::string content;
        std::optional<Unfinished::Kind> kind;
        const char* other = "";
    };

    /// Puts each piece into the menu in turn, under templates named from `prefix`, and holds what `find` finds in it
    /// to the case.
    void ExpectTheFaultOfEach(std::string_view prefix, std::span<const FaultCase> cases,
                              const std::function<std::vector<Unfinished>()>& find) {
        int index = 0;
        for (const auto& [content, kind, other] : cases) {
            const std::string path = fmt::format("UI/Test/{}{}", prefix, index++);
            Templates::Define(path, fmt::format(R"(<object name="Case" at="0 220">{}</object>)", content));
            SceneObject& object = *Instantiate(path, &game.Object("Menu"));
            game.Step();
            game.Step();
            std::vector<Unfinished> found = find();
            std::erase_if(found, [](const Unfinished& one) { return one.path.find("Case") == std::string::npos; });
            if (!kind) {
                EXPECT_THAT(found, testing::IsEmpty()) << content;
            } else {
                ASSERT_EQ(found.size(), 1u) << content;
                EXPECT_EQ(found[0].kind, *kind) << content;
                EXPECT_THAT(found[0].other, testing::EndsWith(other)) << content;
            }
            Destroy(&object);
            game.Step();
        }
    }

    std::vector<std::string> orders;
};

}  // namespace

TEST_F(DriverTest, TapsByTextPathAndPixelsButNotWhatIsCoveredOrDisabled) {
    game.Tap("Order now");
    game.Tap("Interface/Order");
    game.Tap(Vec2(440, 360));
    game.Drag("Order", Vec2(440, 20));
    EXPECT_EQ(orders.size(), 3U);
    EXPECT_THAT(game.VisibleTexts(), testing::ElementsAre("Order now"));

    SceneObject& cover = *game.Object("Menu").FindChild("Cover");
    cover.SetActive(true);
    EXPECT_THAT([&] { game.Tap("Order now"); }, ThrowsMessage<DriverError>(HasSubstr("Menu/Cover")));
    cover.SetActive(false);
    game.Object("Order").Get<Button>()->SetInteractable(false);
    EXPECT_THROW(game.Tap("Order now"), DriverError);
    EXPECT_THROW(game.Tap("Order/Menu"), DriverError);
    EXPECT_THROW(game.WaitFor("Dessert", 1), DriverError);
    EXPECT_EQ(orders.size(), 3U);
}

TEST_F(DriverTest, FindsAtOnceWhatWasRenamedMovedOrHiddenSinceTheLastLookUp) {
    SceneObject& order = game.Object("Menu/Order");
    // Looked for while there is none, then found once there is.
    EXPECT_FALSE(game.Shows("Menu/Dessert"));
    order.SetName("Dessert");
    EXPECT_FALSE(game.Shows("Menu/Order"));
    EXPECT_TRUE(game.CanTap("Menu/Dessert"));
    order.SetParent(&game.Object("Interface"));
    EXPECT_FALSE(game.Shows("Menu/Dessert"));
    EXPECT_TRUE(game.Shows("Interface/Dessert"));
    order.SetActive(false);
    EXPECT_FALSE(game.Shows("Dessert"));
    EXPECT_FALSE(game.Shows("Order now"));
}

TEST_F(DriverTest, ATextIsFoundAsItReadsWhateverItsMarkUpSpacesAndLines) {
    Label& caption = *game.Object("Caption").Get<Label>();
    for (const char* text : {"Or[FF0000]der[-]\u00A0n\u00ADow", "Order\nnow", "  Order   now "}) {
        caption.SetMarkedText(text);
        EXPECT_TRUE(game.CanTap("Order now")) << text;
        EXPECT_TRUE(game.Shows("Order  now")) << text;
        EXPECT_FALSE(game.Shows("Order no")) << text;
        EXPECT_FALSE(game.Shows("Ordernow")) << text;
    }
    game.Tap("Order now");
    EXPECT_EQ(orders.size(), 1U);
}

TEST_F(DriverTest, APathTakesTheObjectThatLeavesOutFewestAncestors) {
    SceneObject& card = game.Object("Card");
    int icons = 0;
    int infos = 0;
    card.FindChild("Icon")->Get<Button>()->TappedEvent.Subscribe(this, [&] { ++icons; });
    card.FindChild("Info")->Get<Button>()->TappedEvent.Subscribe(this, [&] { ++infos; });
    // The info button's own icon lies in front, and fits "Card/Icon" too.
    game.Tap("Card/Icon");
    game.Tap("Info/Icon");
    EXPECT_EQ(icons, 1);
    EXPECT_EQ(infos, 1);
}

TEST_F(DriverTest, RunsOnAVirtualClockAndWaitsForThreads) {
    const DateTime start = Clock::UtcNow();
    game.Wait(2);
    EXPECT_EQ(Frame::Number(), 121);
    game.Pause();
    game.Wait(1);
    game.Skip(3600);
    EXPECT_EQ(Frame::Number(), 121);
    EXPECT_THROW(game.Tap("Order"), DriverError);
    EXPECT_EQ((Clock::UtcNow() - start).WholeSeconds(), 3603);

    BackgroundThread thread;
    thread.Start([] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
    game.Resume();
    EXPECT_FALSE(thread.IsRunning());
}

TEST_F(DriverTest, AKillSkipsTheQuitHooksAndLosesOnlyTheUnfinishedFrame) {
    game.Restart();
    Preferences::SetInt("early", 1);
    game.Step();
    Preferences::SetInt("late", 1);
    game.KillAndRestart();
    EXPECT_EQ(Preferences::GetInt("quits"), 1);
    EXPECT_TRUE(Preferences::Has("early"));
    EXPECT_FALSE(Preferences::Has("late"));
}

TEST_F(DriverTest, SeesTheWireAndLetsNothingLeaveTheMachine) {
    Http::AddRouter([](const HttpRequest& request, HttpRoute& route) {
        if (request.method == "POST") {
            route.answer = HttpResponse{.status = 200, .body = R"({"ok":true})"};
        }
    });
    Http::Send(HttpRequest::Post("https://example.org/order", R"({"dish":"soup"})"));
    Http::Send(HttpRequest::Get("https://example.org/news"));
    game.Step();
    game.Restart();

    ASSERT_EQ(game.Wire().size(), 2U);
    EXPECT_TRUE(game.Wire("soup").at(0).ResponseJson()["ok"].AsBool());
    EXPECT_THAT(game.Wire("news").at(0).response.value().error, HasSubstr("unreachable"));
}

/// Hours of play keep the driver's record of the wire within its budget: the newest calls, each with its own answer,
/// though a call let go while it was in flight is answered meanwhile; and the newest call stays, whatever its size.
TEST_F(DriverTest, TheWireKeepsTheNewestCallsWithinItsBudget) {
    constexpr std::size_t kBudget = 64 << 10;
    WireLog log(kBudget);
    log.Attach();
    Http::AddRouter([](const HttpRequest& request, HttpRoute& route) {
        route.answer = HttpResponse{.status = 200, .body = request.body};
        route.delaySeconds = request.url.ends_with("/slow") ? 10 : 0;
    });
    constexpr int kCalls = 100;
    Http::Send(HttpRequest::Post("https://example.org/slow", R"({"n":-1})"));
    for (int n = 0; n < kCalls; ++n) {
        Http::Send(HttpRequest::Post("https://example.org/order", fmt::format(R"({{"n":{},"pad":"{:4000}"}})", n, "")));
        game.Step();
        log.Update();
    }
    game.Wait(11);
    log.Update();

    const std::vector<Exchange> kept = log.Find();
    EXPECT_LE(log.Bytes(), kBudget);
    ASSERT_GT(kept.size(), 5U);
    EXPECT_EQ(log.Forgotten() + kept.size(), kCalls + 1U);
    for (std::size_t at = 0; at < kept.size(); ++at) {
        EXPECT_EQ(kept[at].RequestJson()["n"].AsInt(), static_cast<int>(kCalls - kept.size() + at));
        ASSERT_TRUE(kept[at].response.has_value());
        EXPECT_EQ(kept[at].response->body, kept[at].request.body);
    }

    Http::Send(HttpRequest::Post("https://example.org/order", std::string(2 * kBudget, 'x')));
    game.Step();
    log.Update();
    EXPECT_EQ(log.Find().size(), 1U);
    // The log hears of calls until the run ends.
    game.Restart();
}

TEST_F(DriverTest, TheWireCommandShowsWhatWasSentButNoTokenThatSignsAPlayerIn) {
    Http::AddRouter([](const HttpRequest&, HttpRoute& route) { route.answer = HttpResponse{.status = 200}; });
    HttpRequest call = HttpRequest::Post("https://example.org/link", R"({"method":"LinkAccount","accessToken":"tk-1",
        "logins":[{"idToken":"tk-2","signature":"tk-3"}],"login":{"access_token":"tk-4","secret":"tk-5"},"token":7})");
    call.SetHeader("X-Session-Token", "tk-6");
    Http::Send(std::move(call));
    game.Step();
    std::istringstream script("wire link\n");
    std::ostringstream output;
    std::ostringstream errors;
    CommandRunner(game, output).RunAll(script, errors);

    EXPECT_THAT(output.str(), AllOf(HasSubstr("POST https://example.org/link"), HasSubstr(R"("method":"LinkAccount")"),
                                    HasSubstr(R"("token":7)"), Not(HasSubstr("tk-"))));
}

TEST_F(DriverTest, TheSameSeedGivesTheSameMonkeyRun) {
    const auto play = [this] {
        orders.clear();
        game.Restart();
        Random::Seed(3);
        Monkey(game, 5).Play(10);
        return orders;
    };
    const std::vector<std::string> first = play();
    EXPECT_GT(first.size(), 5U);
    EXPECT_EQ(play(), first);
}

TEST_F(DriverTest, TheMonkeyTellsWhenNothingCouldBeTappedAndWhatTheScreenSaidMeanwhile) {
    constexpr double kStallSeconds = 5;
    auto* stall = game.Object("Interface").Add<Stall>();
    stall->from = Clock::UtcNow().AddSeconds(2);
    stall->to = stall->from.AddSeconds(kStallSeconds);
    // Long enough to be cut short, where a cut by bytes would fall inside a letter.
    std::string note = "Please wait";
    for (int letter = 0; letter < 300; ++letter) {
        note += "ñ";
    }
    game.Object("Interface").FindChild("Note")->Get<Label>()->SetPlainText(note);
    const Monkey::Report report = Monkey(game, 5).Play(10);
    // It looks once an action, and an action with its rest takes up to two seconds.
    EXPECT_NEAR(report.longestBlockedSeconds, kStallSeconds, 2);
    EXPECT_LE(report.longestBlockStart, stall->from);
    EXPECT_GT(report.longestBlockStart, stall->from.AddSeconds(-2));
    EXPECT_THAT(report.longestBlockTexts, testing::StartsWith("+"));
    EXPECT_THAT(report.longestBlockTexts, HasSubstr("s: Please waitñ"));
    EXPECT_THAT(report.longestBlockTexts, testing::EndsWith("ñ...\n"));
    EXPECT_EQ(ToValidUtf8(report.longestBlockTexts), report.longestBlockTexts);
    EXPECT_THAT(report.longestBlockTexts, testing::Not(HasSubstr("Order now")));
}

TEST_F(DriverTest, TheMonkeyMeasuresABlockWholeAcrossTwoPlaysAndALookButAfreshAfterThePauseBetween) {
    constexpr double kStallSeconds = 8;
    enum class Between { Nothing, ALook, APause };
    auto* stall = game.Object("Interface").Add<Stall>();
    const auto blockAcross = [&](Between between) {
        stall->from = Clock::UtcNow().AddSeconds(2);
        stall->to = stall->from.AddSeconds(kStallSeconds);
        Monkey monkey(game, 5);
        monkey.Play(5);
        if (between == Between::ALook) {
            game.Wait(0.5);
            monkey.LookedOn();
        } else if (between == Between::APause) {
            game.Pause();
            game.Skip(1);
            game.Resume();
        }
        const Monkey::Report report = monkey.Play(10);
        game.Wait(1);
        return report.longestBlockedSeconds;
    };
    EXPECT_NEAR(blockAcross(Between::Nothing), kStallSeconds, 2);
    EXPECT_NEAR(blockAcross(Between::ALook), kStallSeconds, 2);
    EXPECT_LT(blockAcross(Between::APause), kStallSeconds - 3);
}

/// Two buttons into each other, wherever the window is: the driver's monkey tells the fault at each size it plays,
/// once, with both paths and its seed, keeps a picture of the burst that showed it, and gives the window back.
TEST_F(DriverTest, TheMonkeyCommandTellsEachNewLayoutFaultOnceWithItsSizeAndSeed) {
    constexpr const char* kButton = R"(<Sprite sprite="circle" size="120 60" tappable="true"/><Button/>)";
    // The monkey's Escape may quit the game, whose new start shows them again.
    game.OnEveryStart([this, kButton] {
        Templates::Define("UI/Test/Crowded", fmt::format(R"(<object name="Crowded" at="0 220">
            <object name="One" at="-30 0">{0}</object><object name="Two" at="30 0">{0}</object></object>)",
                                                         kButton));
        Instantiate("UI/Test/Crowded", &game.Object("Menu"));
    });
    game.Restart();
    const Files::Path shots = Files::DataFolder() / "monkey shots";
    std::filesystem::create_directories(shots);
    setenv("PELLBROOK_SHOTS", shots.string().c_str(), 1);
    std::istringstream script("size 800x600\nmonkey 7\nmonkey 7\n");
    std::ostringstream output;
    std::ostringstream errors;
    CommandRunner(game, output).RunAll(script, errors);
    unsetenv("PELLBROOK_SHOTS");

    const std::vector<std::string> lines = Split(output.str(), '\n');
    const auto faultsAt = [&](std::string_view size) {
        return std::ranges::count_if(lines, [&](const std::string& line) {
            return line.starts_with("Overlap") && line.find("Crowded/One  by ") != std::string::npos &&
                   line.find("Crowded/Two") != std::string::npos && line.find(size) != std::string::npos;
        });
    };
    for (const char* size : {"at 1024x768, seed ", "at 1280x720, seed ", "at 2560x1080, seed "}) {
        EXPECT_EQ(faultsAt(size), 1) << size << " in\n" << output.str();
    }
    EXPECT_EQ(Screen::Size(), Vec2(800, 600));
    EXPECT_FALSE(Files::List(shots).empty());
}

TEST_F(DriverTest, CommandsReportWhatFailsAndGoOn) {
    const Files::Path shot = Files::DataFolder() / "a shot.png";
    std::istringstream script(fmt::format(R"(# Three that work, and five that do not.
        tap Order now
        hold "Order now" 0.2
        tap 440 360
        dance
        wait soon
        key Hyper
        tap 5000 5000
        type into nothing
        ui
        shot {})",
                                          shot.string()));
    std::ostringstream output;
    std::ostringstream errors;
    EXPECT_FALSE(CommandRunner(game, output).RunAll(script, errors));

    EXPECT_EQ(orders.size(), 3U);
    EXPECT_THAT(errors.str(), testing::MatchesRegex("(line [5-9]: [^\n]+\n){5}"));
    EXPECT_THAT(output.str(), testing::ContainsRegex("tap +440 +3(59|60) .*Interface/Menu/Order\n"));
    EXPECT_EQ(Image::Load(shot).value().Width(), 1280);
}

TEST_F(DriverTest, ResizesTheWindowAndRefusesASizeNoWindowHas) {
    const Files::Path shot = Files::DataFolder() / "wide.png";
    const Files::Path gallery = Files::DataFolder() / "gallery";
    std::istringstream script(fmt::format(R"(size 2560x1080
        shot {}
        size 2560
        size 100x100
        size wide
        size 800x600
        gallery {} UI/Jobs/NoticePanel)",
                                          shot.string(), gallery.string()));
    std::ostringstream output;
    std::ostringstream errors;
    EXPECT_FALSE(CommandRunner(game, output).RunAll(script, errors));

    EXPECT_THAT(errors.str(), testing::MatchesRegex("(line [3-5]: size [^\n]+: Give WIDTHxHEIGHT[^\n]+\n){3}"));
    EXPECT_EQ(Image::Load(shot).value().Width(), 2560);
    const Image picture = Image::Load(gallery / "UI/Jobs/NoticePanel.png").value();
    EXPECT_EQ(Vec2(picture.Width(), picture.Height()), Vec2(800, 600)) << "the gallery draws at the window's new size";
    EXPECT_EQ(Screen::Size(), Vec2(800, 600)) << "and the game comes back at it";
}

/// A notice panel's text and picture are its entry's to give.
TEST_F(DriverTest, TheGalleryShowsSamplesThatPlayNeverShows) {
    constexpr const char* kPath = "UI/Jobs/NoticePanel";
    game.Quit();
    const Files::Path folder = Files::DataFolder() / "gallery";
    const Gallery gallery = DrawGallery(folder, kPath);
    FrameLoop::Shutdown();
    EXPECT_EQ(gallery.drawn, 1);
    EXPECT_THAT(gallery.unfinished, testing::IsEmpty());
    EXPECT_TRUE(Image::Load(folder / (std::string(kPath) + ".png")).has_value());

    game.Start();
    SceneObject& panel = *Instantiate(kPath, &game.Object("Menu"));
    game.Step();
    EXPECT_FALSE(panel.FindChild("Text")->Get<Label>()->Sample().empty());
    EXPECT_EQ(panel.FindChild("Text")->Get<Label>()->Text(), "");
    EXPECT_EQ(panel.FindChild("Icon")->Get<Sprite>()->SpriteName(), "");
    const std::vector<Unfinished> found = FindUnfinished();
    EXPECT_TRUE(std::ranges::any_of(found, [](const Unfinished& one) {
        return one.kind == Unfinished::Kind::EmptyLabel && one.path.ends_with("NoticePanel/Text");
    })) << "a label that nothing fills is still found out in play";

    Templates::Define("UI/Test/List", R"(
      <object name="List" at="200 0">
        <object name="Grid">
          <LayoutGrid cell="100 60"/>
          <object name="Sample2"><Label size="90 40" literal="Pancakes"/></object>
        </object>
      </object>)");
    Instantiate("UI/Test/List", &game.Object("Menu"));
    game.Step();
    EXPECT_THAT(FindUnfinished(),
                testing::Contains(testing::Field(&Unfinished::path, testing::EndsWith("List/Grid/Sample2"))))
        << "a list's sample entry that its code left in place";
}

/// Of the panels that code switches between, the one tagged for the gallery is in the picture with its rows, and play
/// leaves it to its code.
TEST_F(DriverTest, TheGalleryShowsThePanelTaggedForItAndPlayDoesNot) {
    Templates::Define("UI/Test/Board", R"(
      <object name="Board">
        <object name="Wait" active="false"><Label size="200 40" literal="Soon"/></object>
        <object name="Running" active="false" tag="GalleryShown">
          <object name="Grid">
            <object name="Sample" tag="GallerySample"><Label size="90 40" sample="Pancakes"/></object>
          </object>
        </object>
      </object>)");
    SceneObject& picture = ShowTemplate("UI/Test/Board", game.Object("Menu"));
    EXPECT_TRUE(picture.FindChild("Running/Grid/Sample")->IsActiveInScene());
    EXPECT_EQ(picture.FindChild("Running/Grid/Sample")->Get<Label>()->Text(), "Pancakes");
    EXPECT_FALSE(picture.FindChild("Wait")->IsActiveInScene());
    Destroy(&picture);

    SceneObject& play = *Instantiate("UI/Test/Board", &game.Object("Menu"));
    game.Step();
    EXPECT_FALSE(play.FindChild("Running")->IsActiveInScene());
}

/// A menu that slides in from the left edge is in its picture as play leaves it once a tab has opened: at that edge,
/// with the selected tab's panel, or else the first's, shown and the content moved out by that panel's offset. Any
/// other tabbed menu shows the tab that it selects.
TEST_F(DriverTest, TheGalleryDrawsASideMenuSlidOutByItsOpenPanelAndATabbedMenuWithItsTabSelected) {
    struct Case {
        const char* name;
        const char* root;
        const char* menu;
        const char* selected;
        float edge;
        std::optional<float> offset;
    };
    const float safeEdge = -Utils::WidgetUtils::GetManualScreenSafeArea().width / 2;
    const float screenEdge = -Utils::WidgetUtils::GetManualScreenWidth() / 2;
    const Case cases[] = {
        {"anchored, first tab", R"(<Widget size="0 720" anchor="Left"/>)", "SideSlideMenu", "", safeEdge, 500},
        {"anchored, selected tab", R"(<Widget size="0 720" anchor="Left"/>)", "SideSlideMenu", "@Content/Tabs/Gifts",
         safeEdge, 600},
        {"a picker, placed by its code", "", "CreateSaleMenu", "", screenEdge, 500},
        {"no slide", "", "", "@Content/Tabs/Gifts", 0, std::nullopt},
    };
    for (const Case& one : cases) {
        const std::string selected = *one.selected ? fmt::format(R"( selectedTab="{}")", one.selected) : "";
        const std::string menu =
            *one.menu ? fmt::format(R"(<{} tabbedMenu="@." content="@Content"/>)", one.menu) : std::string();
        Templates::Define("UI/Test/Side", fmt::format(R"(
          <object name="Side">
            {}
            <TabbedPanelMenu tabs="@Content/Tabs/Chat, @Content/Tabs/Gifts"{}/>
            {}
            <object name="Content">
              <object name="ChatPanel" active="false"><ChatPanel panelOffset="500"/></object>
              <object name="GiftsPanel"><GuildGiftPanel panelOffset="600"/></object>
              <object name="Tabs">
                <object name="Chat" from="UI/Kit/Tab">
                  <TabbedPanelMenuTab panel="@ChatPanel" selectedBg="@Selected"/>
                </object>
                <object name="Gifts" from="UI/Kit/Tab">
                  <TabbedPanelMenuTab panel="@GiftsPanel" selectedBg="@Selected"/>
                </object>
              </object>
            </object>
          </object>)",
                                                      one.root, selected, menu));
        const bool isGifts = *one.selected != '\0';
        SceneObject& picture = ShowTemplate("UI/Test/Side", game.Object("Menu"));
        EXPECT_EQ(picture.LocalPosition().x, one.edge) << one.name;
        EXPECT_EQ(picture.FindChild("Content")->LocalPosition().x, one.offset.value_or(0)) << one.name;
        EXPECT_EQ(picture.FindChild("Content/GiftsPanel")->IsActiveInScene(), isGifts) << one.name;
        EXPECT_EQ(picture.FindChild("Content/ChatPanel")->IsActiveInScene(), !isGifts) << one.name;
        EXPECT_EQ(picture.FindChild("Content/Tabs/Gifts/Selected")->IsActiveInScene(), isGifts) << one.name;
        EXPECT_EQ(picture.FindChild("Content/Tabs/Chat/Selected")->IsActiveInScene(), !isGifts) << one.name;
        Destroy(&picture);
        Templates::Undefine("UI/Test/Side");
    }
}

/// A carousel is in its picture with its first page in the middle, where play opens it, rather than at the start of
/// its view with the pages running off past its edge.
TEST_F(DriverTest, TheGalleryOpensACarouselOnItsFirstPage) {
    Templates::Define("UI/Test/Carousel", R"(
      <object name="Carousel">
        <object name="Pages"><Widget size="1000 320"/>
          <object name="View">
            <Panel clips="true"/>
            <ScrollView movement="Horizontal" keepsWithinBounds="false" showsBar="false"/>
            <object name="Grid">
              <LayoutGrid cell="420 300"/>
              <CenterOnChild/>
              <object name="Hidden" active="false"><Widget size="400 280"/></object>
              <object name="First"><Widget size="400 280"/></object>
              <object name="Second"><Widget size="400 280"/></object>
              <object name="Third"><Widget size="400 280"/></object>
            </object>
          </object>
        </object>
      </object>)");
    SceneObject& picture = ShowTemplate("UI/Test/Carousel", game.Object("Menu"));
    game.Step();
    game.Step();
    const float middle = picture.FindChild("Pages")->Get<Widget>()->WorldRect().Center().x;
    const SceneObject& first = *picture.FindChild("Pages/View/Grid/First");
    ASSERT_GT(std::abs(first.Get<Widget>()->WorldRect().Center().x - middle), 1) << "the view starts at its left";
    CenterCarousels(picture);
    EXPECT_NEAR(first.Get<Widget>()->WorldRect().Center().x, middle, 0.5F);
    Destroy(&picture);
    Templates::Undefine("UI/Test/Carousel");
}

/// What a player cannot read, a text cut short or, in a template's picture, shrunk, or never sees, a second widget on
/// one object; and an empty field, which is not unfinished: it shows its hint, or nothing.
TEST_F(DriverTest, UnfinishedFindsATextCutShortOrShrunkAWidgetNeverDrawnButNotAFieldWithNothingTyped) {
    const struct {
        const char* label;
        std::optional<Unfinished::Kind> kind;
    } cases[] = {
        {R"(<Label size="200 40" literal="Pancakes"/>)", std::nullopt},
        {R"(<Label size="60 30" overflow="Cut" literal="Pancakes with a great deal of syrup"/>)",
         Unfinished::Kind::CutText},
        {R"(<Label size="60 30" literal="Pancakes"/>)", Unfinished::Kind::ShrunkText},
        {R"(<Label size="90 30" literal="Pancakes"/>)", std::nullopt},
        {R"(<Widget size="72 72"/><Sprite sprite="circle" size="64"/>)", Unfinished::Kind::HiddenWidget},
    };
    int index = 0;
    for (const auto& [label, kind] : cases) {
        const std::string path = fmt::format("UI/Test/Label{}", index++);
        Templates::Define(path, fmt::format(R"(<object name="Case">{}</object>)", label));
        SceneObject& object = *Instantiate(path, &game.Object("Menu"));
        game.Step();
        std::vector<Unfinished> found = FindUnfinished();
        std::ranges::copy(FindShrunkTexts(), std::back_inserter(found));
        const auto here =
            std::ranges::find_if(found, [&](const Unfinished& one) { return one.path.ends_with("Case"); });
        EXPECT_EQ(here == found.end() ? std::nullopt : std::optional(here->kind), kind) << label;
        Destroy(&object);
        game.Step();
    }

    Instantiate("UI/Kit/Input", &game.Object("Menu"));
    game.Step();
    EXPECT_THAT(FindUnfinished(),
                testing::Not(testing::Contains(testing::Field(&Unfinished::path, testing::EndsWith("Input/Label")))));
}

/// What the layout gets wrong, each with the two objects: what lies over a button or a text, a list that shows nothing
/// and does not say why, what a panel's edge cuts, and a prize hidden behind its box.
TEST_F(DriverTest, LayoutFaultsNameTheTwoObjectsOfEachOverlapEmptyListCutAndHiddenReward) {
    constexpr const char* kButton = R"(<Sprite sprite="circle" size="120 60" tappable="true"/><Button/>)";
    const FaultCase cases[] = {
        {fmt::format(R"(<object name="One" at="-80 0">{0}</object><object name="Two" at="80 0">{0}</object>)", kButton),
         std::nullopt},
        {fmt::format(R"(<object name="One" at="-30 0">{0}</object><object name="Two" at="30 0">{0}</object>)", kButton),
         Unfinished::Kind::Overlap, "Case/Two"},
        {fmt::format(R"(<object name="One">{0}</object>
                        <object name="Two" at="0 20"><Label size="200 40" literal="Pancakes"/></object>)",
                     kButton),
         Unfinished::Kind::Overlap, "Case/Two"},
        // The caption of a cell whose whole face is tapped.
        {R"(<object name="One"><Widget size="160 120" tappable="true"/><Button/></object>
            <object name="Two" at="0 40"><Label size="150 30" literal="Pancakes"/></object>)",
         std::nullopt},
        // The info button on the corner of a cell whose whole face is dragged.
        {fmt::format(R"(<object name="One"><Widget size="160 120" tappable="true"/><Button/></object>
                        <object name="Two" at="60 40">{0}</object>)",
                     kButton),
         std::nullopt},
        {fmt::format(R"(<object name="One">{0}<object name="Two"><Label size="110 40" literal="Pancakes"/></object>
                        </object>)",
                     kButton),
         std::nullopt},
        // A card between them hides the one behind.
        {fmt::format(R"(<object name="One">{0}</object>
                        <object name="Card"><Sprite sprite="circle" size="200 120"/>
                          <object name="Two" at="30 0">{0}</object></object>)",
                     kButton),
         std::nullopt},
        {R"(<object name="One" from="UI/Kit/List" size="300 150"/>)", Unfinished::Kind::EmptyPanel, "Case/One"},
        {R"(<object name="One" from="UI/Kit/List" size="300 150"/>
            <object name="Two"><Label size="280 40" literal="No friends yet"/></object>)",
         std::nullopt},
        {R"(<object name="One"><Widget size="100 40"/><Panel clips="true"/>
              <object name="Two" at="40 0"><Label size="100 40" literal="Pancakes"/></object></object>)",
         Unfinished::Kind::CutByEdge, "Case/One"},
        // A list may cut its entries where it goes on, and only there: not across the way it scrolls.
        {R"(<object name="One"><Widget size="300 150"/>
              <object name="View"><Panel clips="true"/><ScrollView movement="Horizontal"/>
                <object name="Two"><Sprite sprite="circle" size="80 200"/></object></object></object>)",
         Unfinished::Kind::CutByEdge, "Case/One/View"},
        {R"(<object name="One" from="UI/Kit/List" size="300 150">
              <object name="View/Two" at="0 -60"><Sprite sprite="circle" size="80"/></object>
              <object name="View/Three" at="0 -300"><Sprite sprite="circle" size="80"/></object></object>)",
         std::nullopt},
        {R"(<object name="Reward"><Sprite sprite="circle" size="60"/></object>
            <object name="Box"><Sprite sprite="circle" size="100"/></object>)",
         Unfinished::Kind::HiddenReward, "Case/Box"},
        // A prize on a ring that turns round its box, as it passes behind it.
        {R"(<object name="Reward" at="0 0 40"><Sprite sprite="circle" size="60"/></object>
            <object name="Box"><Sprite sprite="circle" size="100"/></object>)",
         std::nullopt},
        {R"(<object name="Box"><Sprite sprite="circle" size="100"/></object>
            <object name="Reward"><Sprite sprite="circle" size="60"/></object>)",
         std::nullopt},
    };
    ExpectTheFaultOfEach("Layout", cases, FindLayoutFaults);
}

/// Words where a player sees a machine's: a film's id or a picture's file name for its title, though a line may name
/// the file it attaches; a number that fitting broke off its words, as "Unlocks at level" over a "4"; a count drawn on
/// a picture that is not its own, as a prize's was on the bow of the box it rose from; and an entry that hides the
/// count that those beside it show, as the wheel's single gem did. Each beside the same thing done right.
TEST_F(DriverTest, UnfinishedTellsAnIdForATitleALoneNumberACountOnAnotherPictureAndAMissingCount) {
    const auto widthOf = [&](const std::string& text) {
        const std::string name = "UI/Test/Measure/" + text;
        Templates::Define(name, fmt::format(R"(<object name="Measure"><Label literal="{}"/></object>)", text));
        SceneObject& measure = *Instantiate(name, &game.Object("Menu"));
        const float width = measure.Get<Label>()->NaturalWidth();
        Destroy(&measure);
        return width;
    };
    const float words = widthOf("Unlocks at level");
    const float word = widthOf("Unlocks");
    constexpr const char* kWrapped = R"(<object name="Hint"><Label size="{} 120" literal="{}"/></object>)";
    constexpr const char* kSlot = R"(<object name="Slot{0}" at="{1} 0"><Sprite sprite="circle" size="50"/>
                                       <object name="{2}" at="0 -40" active="{3}"><Label size="60 30" literal="{4}"/>
                                       </object></object>)";
    constexpr const char* kEntry = R"(<object name="Entry"><Widget size="176 60"/>
                                        <object name="Ground"><Sprite sprite="{0}" anchor="Fill"/></object>
                                        <object name="Card"><object name="Badge" at="-90 45"><Sprite sprite="circle"
                                          size="40"/></object><object name="{1}"><Label size="164 48" literal="{2}"/>
                                        </object></object></object>)";
    const auto twoSlots = [&](const char* count) {
        return fmt::format(kSlot, 1, -120, count, true, "3") + fmt::format(kSlot, 2, 0, count, true, "150");
    };
    const auto row = [&](const char* count, bool lastShows) {
        return twoSlots(count) + fmt::format(kSlot, 3, 120, count, lastShows, "1");
    };
    const FaultCase cases[] = {
        {R"(<object name="Title"><Label size="400 40" literal="pellbrook-lemonade"/></object>)",
         Unfinished::Kind::IdAsText},
        {R"(<object name="Title"><Label size="400 40" literal="lemonade-thanks.png"/></object>)",
         Unfinished::Kind::IdAsText},
        {R"(<object name="Title"><Label size="400 40" literal="UI/VideoCampaigns/VideoEntry"/></object>)",
         Unfinished::Kind::IdAsText},
        {R"(<object name="Title"><Label size="400 40" literal="The Lemonade Stand"/></object>)", std::nullopt},
        {R"(<object name="Row"><Label size="400 40" literal="screenshot.jpg"/></object>)", std::nullopt},
        {R"(<object name="Title"><Label size="400 40" literal="Well-made pancakes"/></object>)", std::nullopt},
        // A number that ends the text goes down with the word before it; one between words may stand alone.
        {fmt::format(kWrapped, word + 8, "Unlocks 4 Unlocks"), Unfinished::Kind::LoneNumber},
        {fmt::format(kWrapped, words + 8, "Unlocks at level 4"), std::nullopt},
        {fmt::format(kWrapped, words + 8, "Unlocks at level&#10;4"), std::nullopt},
        {fmt::format(kWrapped, 2 * words, "Unlocks at level 4"), std::nullopt},
        {fmt::format(kWrapped, words + 8, "Unlocks at level four"), std::nullopt},
        {R"(<object name="Box"><Sprite sprite="🎁" size="100"/></object>
            <object name="Reward" at="0 80"><Sprite sprite="circle" size="60"/>
              <object name="Count" at="0 -60"><Label size="60 30" literal="200"/></object></object>)",
         Unfinished::Kind::OnOtherPicture, "Case/Box"},
        {R"(<object name="Box" at="0 -60"><Sprite sprite="🎁" size="100"/></object>
            <object name="Reward" at="0 80"><Sprite sprite="circle" size="60"/>
              <object name="Count" at="20 -20"><Label size="60 30" literal="200"/></object></object>)",
         std::nullopt},
        // A locked good's level on the shade that greys it.
        {R"(<object name="Icon"><Sprite sprite="🍯" size="80"/></object>
            <object name="Locked"><Sprite sprite="circle" size="90" color="shade 0.5"/>
              <object name="Level"><Label size="80 30" literal="Level 9"/></object></object>)",
         std::nullopt},
        // A page's name on its menu's title bar.
        {R"(<object name="Bar" at="0 60"><Sprite sprite="circle" size="400 60"/></object>
            <object name="Page" at="0 -60"><Sprite sprite="circle" size="300 100"/>
              <object name="Name" at="0 120"><Label size="260 40" literal="The Coach Party"/></object></object>)",
         std::nullopt},
        // A slot's count on the wheel that the slot stands on.
        {R"(<object name="Wheel"><Sprite sprite="circle" size="300"/></object>
            <object name="Slot" at="60 0"><Sprite sprite="circle" size="60"/>
              <object name="Count" at="0 -40"><Label size="60 30" literal="150"/></object></object>)",
         std::nullopt},
        // Words beside a wheel that stopped turned are judged by the wheel, not by the square round its turn.
        {R"(<object name="Wheel" turn="0 0 45"><Sprite sprite="circle" size="300"/></object>
            <object name="BuySpin" at="200 0"><object name="Hint"><Label size="120 30" literal="Spin"/></object></object>)",
         std::nullopt},
        {R"(<object name="Wheel" turn="0 0 45"><Sprite sprite="circle" size="300"/></object>
            <object name="BuySpin" at="150 0"><object name="Hint"><Label size="120 30" literal="Spin"/></object></object>)",
         Unfinished::Kind::OnOtherPicture, "Case/Wheel"},
        // A friend's name on the card of his entry, whose badge reaches past the card's corner.
        {fmt::format(kEntry, "button", "Friend", "Hector Gladwin"), std::nullopt},
        // A count on a box that fills its prize is written on the box all the same.
        {fmt::format(kEntry, "🎁", "Count", "200"), Unfinished::Kind::OnOtherPicture, "Case/Entry/Ground"},
        {row("Count", false), Unfinished::Kind::MissingCount, "Case/Slot1/Count"},
        {row("Count", true), std::nullopt},
        // A sticker that never runs out shows its sign in place of a count.
        {twoSlots("Count") +
             R"(<object name="Slot3" at="120 0"><Sprite sprite="circle" size="50"/>
                  <object name="Count" at="0 -40" active="false"><Label size="60 30" literal="1"/></object>
                  <object name="Always" at="0 -40"><Sprite sprite="circle" size="24"/></object></object>)",
         std::nullopt},
        // A badge tells its news only while there is some.
        {row("Badge", false), std::nullopt},
    };
    ExpectTheFaultOfEach("Words", cases, [] {
        std::vector<Unfinished> found = FindUnfinished();
        std::ranges::copy(FindLayoutFaults(), std::back_inserter(found));
        return found;
    });
}

/// A box that pops into its cell grows past it for a moment, and a pulse swings past it for ever: the screen is judged
/// once the pop is over and with the pulse at rest, and neither holds the wait. A box too big for its cell is still
/// cut.
TEST_F(DriverTest, TheLayoutIsJudgedOnceStillWithWhatLoopsAtItsRest) {
    constexpr const char* kCell = R"(<object name="Case" at="0 220"><Widget size="200 100"/><Panel clips="true"/>
                                       <object name="Box"><Sprite sprite="circle" size="{}"/>{}</object></object>)";
    const auto pop = [](SceneObject& box) { Utils::SceneObjectUtils::Bounce(&box); };
    const struct {
        const char* what;
        std::string content;
        std::function<void(SceneObject&)> start;
        bool isCutAtRest;
    } cases[] = {
        {"a pop", fmt::format(kCell, "180 90", ""), pop, false},
        {"a pulse", fmt::format(kCell, "196 96", R"(<ClipPlayer clips="Kit/Pulse" playOnEnable="true"/>)"), {}, false},
        {"a tween that pulses",
         fmt::format(kCell, "190 90",
                     R"(<TweenPlayer property="Scale" to="1.1 1.1 1" seconds="0.5" looping="BackAndForth"/>)"),
         {},
         false},
        {"a box too big that pops", fmt::format(kCell, "240 90", ""), pop, true},
    };
    int index = 0;
    for (const auto& [what, content, start, isCutAtRest] : cases) {
        const std::string path = fmt::format("UI/Test/Still{}", index++);
        Templates::Define(path, content);
        SceneObject& cell = *Instantiate(path, &game.Object("Menu"));
        SceneObject& box = *cell.FindChild("Box");
        game.Step();
        if (start) {
            start(box);
        }
        const auto isCut = [] {
            return std::ranges::any_of(FindLayoutFaults(), [](const Unfinished& found) {
                return found.kind == Unfinished::Kind::CutByEdge && found.path.ends_with("Case/Box");
            });
        };
        // What the wait is for: on the way, the box is cut.
        constexpr int kFramesOfASwing = 60;
        int frame = 0;
        while (!isCut() && frame++ < kFramesOfASwing) {
            game.Step();
        }
        EXPECT_TRUE(isCut()) << what << " never swings past its cell";

        const DateTime before = Clock::UtcNow();
        WaitUntilStill(game);
        EXPECT_LT((Clock::UtcNow() - before).TotalSeconds(), 2.5) << what;
        EXPECT_FALSE(Tweens::IsTweening(&box)) << what;
        EXPECT_EQ(isCut(), isCutAtRest) << what;
        Destroy(&cell);
        game.Step();
    }
}
