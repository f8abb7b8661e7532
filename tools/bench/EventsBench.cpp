#include <benchmark/benchmark.h>

#include "app/RegisterAll.h"
#include "engine/base/Clock.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Template.h"
#include "game/events/EventLeaderboardRanks.h"
#include "game/events/bingo/BingoEventBoard.h"
#include "game/events/bingo/BingoEventDescriptions.h"
#include "game/events/bingo/BingoEventItem.h"
#include "game/events/bingo/BingoEventManager.h"
#include "game/events/bingo/BingoEventOrderIngredient.h"
#include "game/events/bingo/menus/BingoEventBoardPanel.h"
#include "game/events/bingo/menus/BingoEventLeaderboardMenus.h"
#include "game/events/chefchallenge/ChefChallengeDescriptions.h"
#include "game/events/chefchallenge/ChefChallengeItem.h"
#include "game/events/chefchallenge/menus/ChefChallengeLeaderboardPanels.h"
#include "game/events/community/CommunityEventDescriptions.h"
#include "game/events/community/CommunityEventItem.h"
#include "game/events/community/CommunityEventManager.h"
#include "game/events/community/menus/CommunityEventMenus.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/items/levels/LevelDescription.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/server/records/TimedEventNodes.h"
#include "game/ui/menus/UIController.h"
#include "tools/bench/Fixtures.h"

namespace {

constexpr int kBingoEventId = 720100;
constexpr int kLevelEight = 12008;
constexpr int kStandings = 100;
/// Enough for the board panel's first picture.
constexpr int kFramesToSettle = 30;

/// A fair-goer of level 8 whose event has played its predefined board.
Ptr<BingoEventItem> StartFair(LocalPlayer& player) {
    player.SetLevel(DescriptionDatabase::FindDescription<LevelDescription>(kLevelEight));
    DescriptionDatabase::RemoveAllDescriptions([](const Description& description) {
        return dynamic_cast<const BingoEventPredefinedBoardDescription*>(&description);
    });
    auto* event = DescriptionDatabase::FindDescription<BingoEventItemDescription>(kBingoEventId);
    auto item = As<BingoEventItem>(event->CreateBingoEventItem());
    item->StartEvent(player, NowUtc());
    return item;
}

/// The production-time estimate of every ingredient and amount that the board's 25 cells try.
void GenerateBingoBoard(benchmark::State& state) {
    RegisterAll();
    ReadGameData();
    {
        const Ptr<LocalPlayer> player = StartNewPlayer(Journal::Kept);
        const Ptr<BingoEventItem> item = StartFair(*player);
        for (auto _ : state) {
            BingoLine speedy;
            benchmark::DoNotOptimize(item->CreateBingoOrderBoard(NowUtc(), speedy));
        }
    }
    FrameLoop::Shutdown();
}
BENCHMARK(GenerateBingoBoard)->Unit(benchmark::kMillisecond)->Iterations(20);

/// What the triple bingo's button asks after each serve: 2n candidates, each priced by the missing ingredients.
void FindCheapestTripleBingo(benchmark::State& state) {
    RegisterAll();
    ReadGameData();
    {
        const Ptr<LocalPlayer> player = StartNewPlayer(Journal::Kept);
        const Ptr<BingoEventItem> item = StartFair(*player);
        for (auto _ : state) {
            benchmark::DoNotOptimize(item->board->GetCheapestTripleBingo());
        }
    }
    FrameLoop::Shutdown();
}
BENCHMARK(FindCheapestTripleBingo)->Unit(benchmark::kMicrosecond);

/// The dense ranks of a full group, as the standings rank their rows.
void RankHundredStandings(benchmark::State& state) {
    LeaderboardScores scores;
    for (int i = 0; i < kStandings; ++i) {
        auto score = Make<LeaderboardScoreNode>();
        score->userId = "player" + std::to_string(i);
        score->points = (i * 37) % 500;
        scores.push_back(score);
    }
    for (auto _ : state) {
        LeaderboardScores sorted = scores;
        EventLeaderboardRanks::SortByPoints(sorted);
        benchmark::DoNotOptimize(EventLeaderboardRanks::DenseRanks(sorted));
    }
}
BENCHMARK(RankHundredStandings)->Unit(benchmark::kMicrosecond);

}  // namespace

/// A collected dish told to a chef challenge whose nine slots all run, as every claim of a kitchen does.
void NotifyNineChefChallengeTasks(benchmark::State& state) {
    constexpr int kSlots = 9;
    constexpr int kPancakes = 42001;
    RegisterAll();
    ReadGameData();
    // Saturday noon, in the weekend's show.
    Clock::Freeze(DateTime(2025, 6, 7, 12, 0));
    {
        const Ptr<LocalPlayer> player = StartNewPlayer(Journal::Kept);
        player->SetLevel(DescriptionDatabase::FindDescription<LevelDescription>(kLevelEight));
        ChefChallengeItem* item = player->GetChefChallengeItem();
        item->chefChallengeItemDescription()->maxTasks = kSlots;
        item->Start(NowUtc());
        const ChefChallengeTaskArguments dish = {
            DescriptionDatabase::FindDescription<IngredientItemDescription>(kPancakes)};
        for (auto _ : state) {
            item->NotifyTaskAction(ChefChallengeTaskAction::CollectDish, NowUtc(), dish);
        }
        state.counters["tasks"] = static_cast<double>(item->Tasks().size());
    }
    Clock::Reset();
    FrameLoop::Shutdown();
}
BENCHMARK(NotifyNineChefChallengeTasks)->Unit(benchmark::kMicrosecond);

namespace {

constexpr int kCommunityBadgePoints = 60;
/// A Monday noon, inside the weekly community event.
const DateTime kDuringTheCommunityEvent(2025, 6, 9, 12, 0);

/// The town's score, answered at once, as a server close by would.
class TownScore : public CommunityEventServiceInterface {
public:
    void GetCommunityEventScores(int /*eventId*/, std::int64_t /*startTime*/, ScoresCallback onScores) override {
        const auto answer = Make<CommunityEventScoresResponseNode>();
        answer->globalScore = 3000;
        answer->scores = {};
        onScores(answer);
    }
};

/// A group of 100, the player among them, as the server answers it.
template <class Answer>
Ptr<Answer> HundredStandings(const LocalPlayer& player) {
    const auto answer = Make<Answer>();
    answer->scores = {};
    for (int i = 0; i < kStandings; ++i) {
        auto score = Make<LeaderboardScoreNode>();
        score->userId = i == kStandings / 2 ? player.userId : "player" + std::to_string(i);
        score->points = (i * 37) % 500;
        answer->scores.push_back(score);
    }
    return answer;
}

/// From the group's answer to the fair's 100 rows and their prize headers, laid out.
void OpenBingoStandingsOf100(benchmark::State& state) {
    RegisterAll();
    ReadGameData();
    {
        UIController& ui = StartInterfaceWithoutHud();
        const Ptr<LocalPlayer> player = StartNewPlayer(Journal::Kept);
        const Ptr<BingoEventItem> item = StartFair(*player);
        auto* board = Instantiate<BingoEventLeaderboard>("UI/Bingo/Leaderboard", ui.Object());
        const auto answer = HundredStandings<BingoGroupResponseNode>(*player);
        const LeaderboardScores scores(answer->scores.begin(), answer->scores.end());
        FrameLoop::Step();
        for (auto _ : state) {
            board->SetLeaderboard(item->bingoEventItemDescription(), scores);
        }
        state.counters["rows"] =
            static_cast<double>(board->Object()->GetAllInChildren<BingoEventLeaderboardEntry>().size());
    }
    FrameLoop::Shutdown();
}
BENCHMARK(OpenBingoStandingsOf100)->Unit(benchmark::kMillisecond);

/// The same for the chef challenge's 100 rows with their heat bars.
void OpenChefStandingsOf100(benchmark::State& state) {
    RegisterAll();
    ReadGameData();
    {
        UIController& ui = StartInterfaceWithoutHud();
        const Ptr<LocalPlayer> player = StartNewPlayer(Journal::Kept);
        auto* list = Instantiate<ChefChallengeLeaderboard>("UI/ChefChallenge/Leaderboard", ui.Object());
        const auto answer = HundredStandings<ChallengeGroupResponseNode>(*player);
        FrameLoop::Step();
        for (auto _ : state) {
            list->SetLeaderboard(answer, false);
        }
        state.counters["rows"] = static_cast<double>(list->RowCount());
    }
    FrameLoop::Shutdown();
}
BENCHMARK(OpenChefStandingsOf100)->Unit(benchmark::kMillisecond);

/// A frame of the main interface with the community event's menu open (1) or closed (0), while the player's points
/// change every frame, so that the personal bar eases anew each time; the difference is what the bars cost.
void FrameWithCommunityBars(benchmark::State& state) {
    RegisterAll();
    ReadGameData();
    Clock::Freeze(kDuringTheCommunityEvent);
    {
        StartInterfaceWithoutHud();
        const Ptr<LocalPlayer> player = StartNewPlayer(Journal::Kept);
        player->SetLevel(DescriptionDatabase::FindDescription<LevelDescription>(kLevelEight));
        auto* manager = SceneObject::Create("Community")->Add<CommunityEventManager>();
        manager->SetService(Make<TownScore>());
        FrameLoop::Step();
        manager->StartCommunityEvent();
        CommunityEventItem* item = manager->activeCommunityEventItem;
        item->SetPoints(kCommunityBadgePoints);
        if (state.range(0) == 1) {
            CommunityEventActiveMenu::Create();
        }
        FrameLoop::Step();
        int points = 0;
        for (auto _ : state) {
            item->SetPoints(kCommunityBadgePoints + ++points % 40);
            FrameLoop::Step();
        }
    }
    Clock::Reset();
    FrameLoop::Shutdown();
}
BENCHMARK(FrameWithCommunityBars)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

/// One more unit of an ingredient that the board asks for, redrawn on the flat board panel: each card of that
/// ingredient shows whether it can now be served. With 1, until the board's picture is drawn again (the frames
/// that the redraw waits for and the drawing of the picture itself, headless).
void RedrawBingoBoardAfterPantryChange(benchmark::State& state) {
    RegisterAll();
    ReadGameData();
    {
        UIController& ui = StartInterfaceWithoutHud();
        const Ptr<LocalPlayer> player = StartNewPlayer(Journal::Kept);
        const Ptr<BingoEventItem> item = StartFair(*player);
        SceneObject::Create("Bingo")->Add<BingoEventManager>()->activeBingoEventItem = item;
        auto* panel = Instantiate<BingoEventBoardPanel>("UI/Bingo/BoardPanel", ui.Object());
        for (int frame = 0; frame < kFramesToSettle && (!panel->BakeTexture() || panel->IsRedrawing()); ++frame) {
            FrameLoop::Step();
        }
        state.counters["picture"] = panel->BakeTexture() ? 1 : 0;
        IngredientItemDescription* asked = item->board->orders[0]->ingredientItemDescription;
        const bool untilDrawn = state.range(0) == 1;
        for (auto _ : state) {
            player->AddItems(asked, 1);
            while (untilDrawn && panel->IsRedrawing()) {
                FrameLoop::Step();
            }
        }
    }
    FrameLoop::Shutdown();
}
BENCHMARK(RedrawBingoBoardAfterPantryChange)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
