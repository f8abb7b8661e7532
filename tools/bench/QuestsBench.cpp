/*
 * Times the game's reaction to a change of the player's experience while a long chain of story
 * quests is loaded. The quest text is built and loaded before the player and the quest manager
 * exist, and one frame runs ahead of the timed loop.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "app/RegisterAll.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/quests/model/QuestManager.h"
#include "tools/bench/Fixtures.h"

namespace {

constexpr int kQuests = 1000;
constexpr int kFirstId = 316000;

/// Each passes the test of its level, and waits for the one before.
std::string LongStory() {
    std::string records;
    // The first quest, 316000, asks for 315999, which this text does not define, so the chain has
    // no starting point of its own.
    for (int id = kFirstId; id < kFirstId + kQuests; ++id) {
        records += fmt::format(R"(<storyQuest id="{}"><requirements><playerLevelRequirement level="1"/>
            <questCompleteRequirement questId="{}"/></requirements></storyQuest>)",
                               id, id - 1);
    }
    return "<group>" + records + "</group>";
}

/// Under 1 ms.
void ExperienceChangeWithAThousandStoryQuests(benchmark::State& state) {
    RegisterAll();
    ReadGameData();
    DescriptionDatabase::LoadXml(LongStory());
    {
        const Ptr<LocalPlayer> player = StartNewPlayer();
        SceneObject* ground = SceneObject::Create("Ground");
        ground->Add<GameActionQueue>();
        ground->Add<QuestManager>();
        FrameLoop::Step();

        int exp = 0;
        for (auto _ : state) {
            // Alternates 1, 0, 1, so that no call sets the value already held.
            exp = 1 - exp;
            player->SetExp(exp);
        }
    }
    FrameLoop::Shutdown();
}
BENCHMARK(ExperienceChangeWithAThousandStoryQuests)->Unit(benchmark::kMillisecond);

}  // namespace
