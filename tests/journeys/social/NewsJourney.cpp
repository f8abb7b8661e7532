/*
 * Publishes a small news file on the local backend and follows it through the newsstand: opening
 * by itself, reading, a link's click and a restart. The file has to be published before
 * EnterWorld, since the menu is expected to open without a tap once the town is there. Two news in
 * the file can be shown and two cannot, so the pages 00 and 01 in the tests stand for the first
 * two. What was read or clicked is checked both as UpdateNewsStates calls and as state that
 * outlives the restart.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/LocalBackend.h"
#include "backend/services/Downloads.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widget.h"
#include "game/items/LocalPlayer.h"
#include "game/social/news/NewsManager.h"
#include "game/social/news/NewsStates.h"
#include "game/social/news/Newsstand.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/ground/GameGround.h"
#include "tests/support/Journey.h"

using testing::Contains;

namespace {

// Each entry tries a case of its own. The first is complete and may open by itself once; the
// second has a colour that cannot be read and must still get its page; the third has no times and
// stays hidden; the fourth has no times either and links to an unknown category, which must not
// spoil the rest. The start dates have no end beside them, so the first two stay current.
constexpr const char* kNews = R"(<group>
  <news id="920101" name="Fair" order="0" autoShowCount="1" autoShowCooldownDuration="PT12H" textColor="#234E52"
        borderColor="#4FD1C5" backgroundColor="#E6FFFA">
    <times><specificTime startDate="2025-01-01T00:00:00"/></times>
    <content linkText="To the shop">
      <title text="Fresh for the fair"/>
      <body text="New benches and lanterns wait in the shop." align="left"/>
      <image><amazon imageName="welcome.png"/></image>
    </content>
    <link><shopMenuCategory category="Outdoor"/></link>
  </news>
  <news id="920102" name="Tips" order="1" textColor="not a colour">
    <times><specificTime startDate="2025-01-01T00:00:00"/></times>
    <content><title text="Perfect pancakes"/><body text="Flip them without a splash."/></content>
  </news>
  <news id="920103" name="NoTimes"><content><title text="Never"/><body text="Shown."/></content></news>
  <news id="920104" name="Broken"><link><shopMenuCategory category="Nowhere"/></link></news>
</group>)";

class NewsJourney : public Journey {
protected:
    /// Brings the newsstand to the middle of the screen, clear of its neighbours, and taps it.
    void TapTheNewsstand() {
        const Vec3 stand = NewsstandBuilding::instance()->Object()->Position();
        GameGround::Instance()->GetMoveCamera()->CenterZoomRotate(stand.x, stand.z, {}, {}, {}, 0);
        game.Wait(0.3);
        game.Tap("NewsstandBuilding");
        // Returns only once the first page stands, so callers can go straight on to paths below
        // it.
        game.WaitFor("NewsstandMenu/Pages/View/Grid/00");
    }

    void Shot(const std::string& name) {
        game.Wait(1.5);
        KeepShot(name);
    }
};

}  // namespace

/// The news opens over the town with the counters still in sight above it: its heading keeps below them at every
/// size, the narrow window's included, where the counters reach over the middle of the screen.
TEST_F(NewsJourney, TheNewsKeepsClearOfTheCountersAtEverySize) {
    GetBackend().server.WithStore([](Backend::Store& store) { Backend::Publish(store, "/news/news.xml", kNews); });
    EnterWorld({.level = 5});
    game.WaitFor("NewsstandMenu/Pages/View/Grid/00");
    // The callback runs for each size and puts its name into the picture's, so that no shot
    // overwrites another.
    ExpectWholeAtEverySize("the news", [this](const std::string& size) { Shot("news-" + size); });
}

TEST_F(NewsJourney, TheNewsstandOpensOnceByItselfAndWhatWasReadStaysRead) {
    GetBackend().server.WithStore([](Backend::Store& store) { Backend::Publish(store, "/news/news.xml", kNews); });
    EnterWorld({.level = 5});
    game.WaitFor("NewsstandMenu/Pages/View/Grid/00");
    EXPECT_FALSE(game.Wire("/news/news.xml").empty());
    EXPECT_TRUE(game.Shows("Fresh for the fair"));
    EXPECT_FALSE(game.Shows("Never")) << "a news without times is not shown";
    // Measured while the news is still unread, since the mark is gone once it has been read.
    const Rect mark = game.Object("NewsstandMenu/Pages/View/Grid/00/New").Get<Widget>()->WorldRect();
    for (const char* part : {"Title", "Image", "Body"}) {
        const std::string path = std::string("NewsstandMenu/Pages/View/Grid/00/Border/Card/") + part;
        EXPECT_FALSE(mark.Overlaps(game.Object(path).Get<Widget>()->WorldRect())) << "the new mark covers " << part;
    }
    Shot("newsstand");
    game.PressKey(Key::Escape);
    game.Wait(1);
    std::vector<std::string> methods = TakeMethods();
    // One call carries both the showing and the reads, so closing the menu must not send one for
    // each page. Taking the methods here also lets the next count start from nothing.
    EXPECT_EQ(std::ranges::count(methods, "UpdateNewsStates"), 1) << "the showing and the reads";
    Shot("newsstand-in-town");
    TapTheNewsstand();

    game.Drag("NewsstandMenu/Pages/View/Grid/00", "NewsstandMenu/Pages/View/Grid/01");
    game.Wait(1);
    // Page 00 holds the news whose link names a shop category, so the shop has to open.
    game.Tap("NewsstandMenu/Pages/View/Grid/00/Border/Card/Link");
    game.WaitFor("ShopMenu");
    game.PressKey(Key::Escape);
    game.Wait(1);
    methods = TakeMethods();
    EXPECT_EQ(std::ranges::count(methods, "UpdateNewsStates"), 1) << "the link's click";

    // From here on the states can only come from what was saved, not from the menu that was open
    // before.
    RestartIntoWorld();
    // Leaves the menu time to open by itself, so that its absence means something. The limit
    // concerns only that: a tap on the stand still opens it.
    game.Wait(3);
    EXPECT_FALSE(game.Shows("NewsstandMenu/Pages")) << "the news has had its one showing";
    TapTheNewsstand();
    EXPECT_FALSE(game.Shows("NewsstandMenu/Pages/View/Grid/00/New"));
    EXPECT_FALSE(game.Shows("NewsstandMenu/Pages/View/Grid/01/New"));
    const Item::NewsState* fair = NewsManager::Instance()->newsStatesItem()->GetState(920101);
    ASSERT_NE(fair, nullptr);
    EXPECT_EQ(fair->clickCount, 1);
}
