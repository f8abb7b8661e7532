// The gift inbox with 100 requests: "OpenInboxOfHundredRequests" times the inbox from the tap that opens it to the end
// of its first frame, in a town loaded by the game itself.
//
// The newsstand with 20 news. "FrameOfNewsstandOfTwentyNews" times a frame of the interface while the newsstand glides
// from its first news to its last and back, so that every entry shrinks, greys and moves its dot, and gives beside it a
// frame of the same interface with the newsstand closed ("closedFrameMs"), taken once the newsstand has been opened and
// closed again so that both frames are of one warmed game: the difference is what the effects cost ("effectsMs").

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "app/RegisterAll.h"
#include "engine/base/TemporaryFolder.h"
#include "engine/base/Xml.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/ScrollView.h"
#include "game/accounts/platforms/GameUser.h"
#include "game/accounts/socialnetwork/FacebookSocialPlatformManager.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/balance/DynamicDataLoader.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/social/gifts/InboxPanel.h"
#include "game/social/news/NewsDescription.h"
#include "game/social/news/NewsManager.h"
#include "game/social/news/Newsstand.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/UIController.h"
#include "tools/bench/Fixtures.h"
#include "tools/drive/Driver.h"

namespace {

constexpr int kRequests = 100;
/// A friend asks for coins.
constexpr int kRequestForCoins = 147003;
constexpr int kNews = 20;
constexpr int kFirstNewsId = 929001;
/// Long enough for a glide across the whole carousel to end.
constexpr int kFramesPerGlide = 90;

/// As the news loader registers the records of a downloaded document: every news shown from long ago, in colours.
void RegisterNews() {
    for (int index = 0; index < kNews; ++index) {
        const std::string xml = fmt::format(
            R"(<news id="{}" name="BenchNews{}" order="{}" textColor="#234E52" borderColor="#4FD1C5"
                     backgroundColor="#E6FFFA">
                 <times><specificTime startDate="2000-01-01T00:00:00"/></times>
                 <content linkText="To the shop"><title text="News {}"/><body text="What is new in town."/></content>
                 <link><shopMenuCategory category="Outdoor"/></link>
               </news>)",
            kFirstNewsId + index, index, index, index);
        const auto news = Make<NewsDescription>();
        news->InitializeFromXml(XmlElement::Parse(xml));
        DescriptionDatabase::ReplaceDescription(news);
    }
}

/// The interface and a news manager that has chosen the news of the document.
NewsstandMenu& StartNewsstand() {
    RegisterAll();
    ReadGameData();
    StartNewPlayer(Journal::Kept);
    StartInterfaceWithoutHud();
    RegisterNews();
    auto* loader = SceneObject::Create("News")->Add<DynamicDataLoader>();
    SceneObject::Create("NewsManager")->Add<NewsManager>();
    FrameLoop::Step();
    loader->DataLoadedEvent.Fire();
    FrameLoop::Step();
    return *Menus::newsstandMenu;
}

/// The entries in carousel order.
std::vector<SceneObject*> Entries(NewsstandMenu& menu) {
    std::vector<SceneObject*> entries;
    for (NewsstandEntry* entry : menu.Object()->GetAllInChildren<NewsstandEntry>()) {
        entries.push_back(entry->Object());
    }
    return entries;
}

void StepFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        FrameLoop::Step();
    }
}

void FrameOfNewsstandOfTwentyNews(benchmark::State& state) {
    NewsstandMenu& menu = StartNewsstand();
    // The first frames after the start, and the first opening, load and paint what later frames find ready.
    menu.Show(AnalyticsUIAction::TapEntry);
    StepFrames(2 * kFramesPerGlide);
    menu.GetMenuBase()->Deactivate();
    StepFrames(kFramesPerGlide);

    using Stopwatch = std::chrono::steady_clock;
    constexpr int kClosedFrames = 200;
    const auto closedStart = Stopwatch::now();
    StepFrames(kClosedFrames);
    const std::chrono::duration<double, std::milli> closed = Stopwatch::now() - closedStart;

    menu.Show(AnalyticsUIAction::TapEntry);
    StepFrames(kFramesPerGlide);
    const std::vector<SceneObject*> entries = Entries(menu);
    int frames = 0;
    bool towardsLast = true;
    std::chrono::duration<double, std::milli> open{};
    for (auto _ : state) {
        if (frames == 0 && menu.Centering() && !entries.empty()) {
            menu.Centering()->CenterOn(towardsLast ? *entries.back() : *entries.front());
            towardsLast = !towardsLast;
        }
        const auto frameStart = Stopwatch::now();
        FrameLoop::Step();
        open += Stopwatch::now() - frameStart;
        frames = (frames + 1) % kFramesPerGlide;
    }
    const double closedMs = closed.count() / kClosedFrames;
    state.counters["closedFrameMs"] = closedMs;
    state.counters["effectsMs"] =
        open.count() / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations())) - closedMs;
    state.counters["entries"] = static_cast<double>(entries.size());
    FrameLoop::Shutdown();
}
BENCHMARK(FrameOfNewsstandOfTwentyNews)->Unit(benchmark::kMillisecond);

/// As the social network lists them: each from a friend of his own.
std::vector<Ptr<Gift>> Requests() {
    std::vector<Ptr<Gift>> gifts;
    for (int index = 0; index < kRequests; ++index) {
        auto gift = Make<Gift>();
        gift->id = fmt::format("bench-request-{}", index);
        gift->itemId = kRequestForCoins;
        gift->sender = Make<GameUser>();
        gift->sender->uid = fmt::format("bench-friend-{}", index);
        gift->sender->name = fmt::format("Friend {}", index);
        gifts.push_back(gift);
    }
    return gifts;
}

void OpenInboxOfHundredRequests(benchmark::State& state) {
    RegisterAll();
    const TemporaryFolder folder;
    Driver game({.dataFolder = folder.Path(), .seed = 1});
    game.WaitUntil(
        [] {
            const MainController* shell = MainController::Instance();
            return shell && MainController::IsPlaying() && shell->GetFacebookSocialPlatformManager();
        },
        "the world");
    game.Wait(2);
    FacebookSocialPlatformManager* network = MainController::Instance()->GetFacebookSocialPlatformManager();
    network->localGameUser->gifts = Requests();
    UIController& interface = *UIController::Instance();
    int entries = 0;
    for (auto _ : state) {
        MenuBase* inbox = interface.CreateMenu(Template(OpenGiftInboxButton::MENU_TEMPLATE));
        game.Step();
        state.PauseTiming();
        entries = static_cast<int>(inbox->Object()->GetAllInChildren<GiftEntry>().size());
        interface.DestroyMenu(inbox);
        game.Step(5);
        state.ResumeTiming();
    }
    state.counters["entries"] = entries;
}
BENCHMARK(OpenInboxOfHundredRequests)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
