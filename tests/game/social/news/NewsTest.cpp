/*
 * Checks which news are valid and chosen, how their states are kept, and the actions and links
 * around them. News are registered straight in the description database; the manager is started
 * and then reads them when the loader's event fires, so a test must prepare its data before that.
 * Click and show counts live in a states item that outlasts a single load and decides later
 * whether a news may still appear. The last test reads the town's own news document.
 */
#include <gmock/gmock.h>

#include "engine/base/Files.h"
#include "engine/scene/SceneObject.h"
#include "game/gamedata/balance/DynamicDataLoader.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/quests/actions/BasicGameActions.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/quests/scripts/ScriptDescription.h"
#include "game/server/records/SocialNodes.h"
#include "game/social/news/NewsDescription.h"
#include "game/social/news/NewsLinks.h"
#include "game/social/news/NewsManager.h"
#include "game/social/news/NewsStates.h"
#include "sdk/device/Device.h"
#include "tests/support/PlayerFixture.h"

using testing::ElementsAre;

namespace {

// Has a start and no end, so the news is running at any time the tests use.
constexpr const char* kAlways = R"(<times><specificTime startDate="2000-01-01T00:00:00"/></times>)";

// Leaving out the times gives a news that parses but is never valid, which several tests need.
std::string News(int id, std::string attributes, bool withTimes = true) {
    return "<news id=\"" + std::to_string(id) + "\" name=\"N" + std::to_string(id) + "\" " + attributes + ">" +
           (withTimes ? kAlways : "") + "<content><title text=\"T\"/><body text=\"B\"/></content></news>";
}

class NewsTest : public PlayerFixture {
protected:
    /// The news manager of the player's own world, once the loader has its document.
    NewsManager& Start(const std::vector<std::string>& news) {
        // The news are in the database before the loader and the manager exist. The manager is not
        // started here; a test that needs it calls OnStarted and fires the event itself.
        Register(news);
        loader = SceneObject::Create("News")->Add<DynamicDataLoader>();
        manager = SceneObject::Create("NewsManager")->Add<NewsManager>();
        return *manager;
    }

    /// As the news loader registers the records of a downloaded document.
    static void Register(const std::vector<std::string>& news) {
        for (const std::string& element : news) {
            DescriptionDatabase::ReplaceDescription(GameData::Parse<NewsDescription>(element));
        }
    }

    // Keeps the manager's own order, so a test can check the order as well as the choice.
    std::vector<int> ChosenIds() const {
        std::vector<int> ids;
        for (const Ptr<NewsDescription>& news : manager->randomizedNewsDescriptions()) {
            ids.push_back(news->id);
        }
        return ids;
    }

    Ref<DynamicDataLoader> loader;
    Ref<NewsManager> manager;
    DateTime now = DateTime(2025, 6, 2, 10);
};

}  // namespace

TEST_F(NewsTest, NewsAreOrderedByOrderThenByTheHigherId) {
    const NewsDescription a = *GameData::Parse<NewsDescription>(News(10, R"(order="1")"));
    const NewsDescription b = *GameData::Parse<NewsDescription>(News(12, R"(order="1")"));
    const NewsDescription c = *GameData::Parse<NewsDescription>(News(11, R"(order="0")"));
    // The lower order comes first: c with 0 goes before b with 1. Orders a and b are equal, so the
    // higher id decides and 12 goes before 10.
    EXPECT_TRUE(NewsManager::CompareNewsDescription(&c, &b));
    EXPECT_TRUE(NewsManager::CompareNewsDescription(&b, &a));
    EXPECT_FALSE(NewsManager::CompareNewsDescription(&a, &b));
}

TEST_F(NewsTest, AGroupOfWeightsBelowOneEndsItsTurnAndAnInvalidPickDoesNotLoseIt) {
    // Group 5 leaves one possible result although its pick is weighted: 920203 is the heaviest but
    // has no times, and 920202 weighs 0. Group 6 has no weight above 0 and yields nothing. A
    // negative weight is read as 0, as the last check shows.
    Start({News(920201, R"(groupId="5" appearWeight="1")"), News(920202, R"(groupId="5" appearWeight="0")"),
           News(920203, R"(groupId="5" appearWeight="3")", /*withTimes=*/false),
           News(920204, R"(groupId="6" appearWeight="-4")"), News(920205, R"(groupId="6" appearWeight="0")")});
    manager->OnStarted();
    // The document is not downloaded here: the manager reads what the data hold when the loader is done.
    loader->DataLoadedEvent.Fire();
    EXPECT_THAT(ChosenIds(), ElementsAre(920201));
    EXPECT_EQ(GameData::Find<NewsDescription>(920204)->appearWeight, 0);
}

TEST_F(NewsTest, ANewsWithoutTimesOrAShowableContentIsNotValid) {
    // Each news has one trait under test: the first lacks times, the second has content in French
    // alone, and the third is valid until its link has been followed twice.
    Start({News(920301, "", /*withTimes=*/false),
           std::string(R"(<news id="920302">)") + kAlways +
               R"(<content lang="French"><title text="T"/></content></news>)",
           News(920303, R"(clickCount="2")")});
    EXPECT_FALSE(manager->IsValidNewsDescription(*GameData::Find<NewsDescription>(920301)));
    EXPECT_FALSE(manager->IsValidNewsDescription(*GameData::Find<NewsDescription>(920302)));
    NewsDescription& limited = *GameData::Find<NewsDescription>(920303);
    EXPECT_TRUE(manager->IsValidNewsDescription(limited));
    manager->newsStatesItem()->GetOrCreateState(920303)->clickCount = 2;
    EXPECT_FALSE(manager->IsValidNewsDescription(limited)) << "its link has been used up";
}

TEST_F(NewsTest, AFailedDownloadForgetsNoStateAndALaterOneDropsOnlyTheGoneNews) {
    Start({News(920401, "")});
    Item::NewsStatesItem& states = *manager->newsStatesItem();
    states.GetOrCreateState(920401)->clickCount = 1;
    // No news has the id 7, so this state stands for one whose news is gone.
    states.GetOrCreateState(7)->clickCount = 3;
    // Empties the database as a failed download would leave it. Comparing typeid matches this
    // exact class and would pass over a derived one.
    DescriptionDatabase::RemoveAllDescriptions(
        [](const Description& description) { return typeid(description) == typeid(NewsDescription); });
    manager->OnStarted();
    loader->DataLoadedEvent.Fire();
    EXPECT_NE(states.GetState(7), nullptr) << "no news arrived, so nothing is known to be gone";
    EXPECT_TRUE(journal.TakeMethods().empty());

    Register({News(920401, "")});
    // The same two steps as before, now with one news present. That makes the missing id 7
    // meaningful, so its state is dropped and journaled, while the state of 920401 stays.
    manager->OnStarted();
    loader->DataLoadedEvent.Fire();
    EXPECT_EQ(states.GetState(7), nullptr);
    EXPECT_NE(states.GetState(920401), nullptr);
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("UpdateNewsStates"));
}

TEST_F(NewsTest, AutoShowsCountPerWindowAndWaitForTheirCooldown) {
    // The window is open from 9 to 11 and allows two shows at least an hour apart. The show at
    // 9:05 is allowed, 9:35 comes too early and 10:06 is allowed again.
    const auto news = GameData::Parse<NewsDescription>(
        R"(<news id="920501" autoShowCount="2" autoShowCooldownDuration="PT1H">
             <times><everyDay hour="9" durationHours="2"/></times></news>)");
    Item::NewsStatesItem states(&*Kind(147201));
    const DateTime nine = DateTime(2025, 6, 2, 9, 5);
    EXPECT_TRUE(states.TryAutoShow(*news, nine));
    EXPECT_EQ(states.GetState(920501)->autoShowCount, 1);
    EXPECT_FALSE(states.TryAutoShow(*news, nine.AddMinutes(30)));
    EXPECT_TRUE(states.TryAutoShow(*news, nine.AddMinutes(61)));
    EXPECT_FALSE(states.TryAutoShow(*news, nine.AddMinutes(125))) << "two in this window";
    EXPECT_TRUE(states.TryAutoShow(*news, nine.AddDays(1))) << "the next day's window starts afresh";
    // The stored number is a running total: two shows on the first day and one on the next make 3.
    // The limit per window therefore has to be worked out against it and cannot be compared with
    // it directly.
    EXPECT_EQ(states.GetState(920501)->autoShowCount, 3) << "the stored count is never reset";

    const Ptr<NewsStateNode> written = states.GetState(920501)->WriteSaveData();
    Item::NewsState read;
    read.ReadSaveData(*written);
    EXPECT_EQ(read.lastAutoShowTime, nine.AddDays(1));
    EXPECT_FALSE(read.IsRead(std::nullopt)) << "never read";
    // A state that was never read is written as 0, and 0 must come back as never read rather than
    // as a date.
    EXPECT_EQ(written->lastReadTime, 0);
}

TEST_F(NewsTest, AScriptStepTakesTheWaitingAutoShowsOutOfTheQueueAndLeavesTheRest) {
    auto& queue = *SceneObject::Create("Ground")->Add<GameActionQueue>();
    // The wait stands between two show actions, so the step has to search the whole queue and not
    // just its front.
    queue.QueueAction(Make<ShowNewsGameActionDescription>());
    queue.QueueWait(1);
    queue.QueueAction(Make<ShowNewsGameActionDescription>());
    const auto step =
        ScriptXmlToTypeMappings::ParseXmlElement<ScriptDescription>(XmlElement::Parse("<removeShowNewsGameAction/>"));
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->Start(SceneObject::Create("Runner")), nullptr) << "it is over at once";
    EXPECT_FALSE(queue.HasActionTypeInQueue<ShowNewsGameActionDescription>());
    EXPECT_TRUE(queue.HasActionTypeInQueue<WaitGameActionDescription>());
}

TEST_F(NewsTest, AUrlLinkOpensOnlyAWebPage) {
    // The cast to a reference throws if another device is current, so the test cannot go on with
    // the wrong one. The list is cleared because the device is shared and may hold addresses
    // opened earlier.
    auto& device = dynamic_cast<DesktopDevice&>(Device::Current());
    device.openedUrls.clear();
    // Only the first two are web pages with an address behind the scheme. Mail, file and script
    // links, a bare scheme and an empty text must open nothing.
    for (const char* url : {"https://pellbrook.test/news", "http://pellbrook.test/old", "mailto:chef@pellbrook.test",
                            "file:///etc/passwd", "javascript:alert(1)", "HTTPS://", ""}) {
        NewsLinkUrlDescription link;
        link.url = url;
        link.OpenLink(nullptr);
    }
    EXPECT_THAT(device.openedUrls, ElementsAre("https://pellbrook.test/news", "http://pellbrook.test/old"));
}

TEST_F(NewsTest, EveryNewsOfTheTownShowsAPictureInEachLanguage) {
    const std::optional<std::string> read = Files::ReadAsset("backend/news/news.xml");
    ASSERT_TRUE(read);
    const std::string& document = *read;
    int checked = 0;
    // The space in the search text keeps out longer tag names that begin with the same letters.
    // Searching on from start + 1 finds the next element.
    for (std::size_t start = document.find("<news "); start != std::string::npos;
         start = document.find("<news ", start + 1)) {
        const std::string end = "</news>";
        const std::size_t stop = document.find(end, start);
        ASSERT_NE(stop, std::string::npos);
        const Ptr<NewsDescription> news =
            GameData::Parse<NewsDescription>(document.substr(start, stop + end.size() - start));
        for (const Ptr<NewsContentDescription>& content : news->contents) {
            SCOPED_TRACE(std::to_string(news->id) + " " + content->lang);
            SceneObject* card = SceneObject::Create("Card");
            // Either source of a picture is enough: an image of its own, or at least one icon
            // created on the card.
            EXPECT_TRUE(content->image || !content->CreateIcons(card).empty()) << "its card would show an empty well";
            ++checked;
        }
    }
    // Without this the test would also pass on a document in which no news or no content was
    // found.
    EXPECT_GT(checked, 0);
}
