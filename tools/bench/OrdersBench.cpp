/*
 * Times filling an empty board with twelve classic orders when 300 ingredients are on offer. The
 * game data is read once, one description in it gives way to the large menu, and then each
 * iteration grows a board of its own, every new order being generated with the board so far at
 * hand.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "app/RegisterAll.h"
#include "engine/scene/FrameLoop.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/orders/restaurant/OrderGenerator.h"
#include "tools/bench/Fixtures.h"

namespace {

constexpr int kIngredients = 300;
constexpr int kOrders = 12;

/// Cheap ingredients and a large order, so that nearly every candidate needs the reach test at every step.
std::string LargeMenu() {
    std::string records = R"(<group>
        <restaurantClassicOrder id="239000" level="0">
          <orderType minExp="60" maxExp="120" weight="1"/>
          <uniqueItemCounts><uniqueItemCount count="4"/></uniqueItemCounts>
        </restaurantClassicOrder>)";
    for (int index = 0; index < kIngredients; ++index) {
        // Ids run from 43000 to 43299, and the experience goes round from 1 to 20: index 19 gives
        // 20 and index 20 gives 1 again.
        records += fmt::format(R"(<ingredient id="{}" storageId="142003">
              <components><servable id="1"><orderTypeReward servingExp="{}"/></servable></components>
            </ingredient>)",
                               43000 + index, 1 + index % 20);
    }
    return records + "</group>";
}

void GenerateTwelveOrders(benchmark::State& state) {
    RegisterAll();
    ReadGameData();
    DescriptionDatabase::RemoveDescription(230001);
    DescriptionDatabase::LoadXml(LargeMenu());
    {
        // The block lets go of the player before the frame loop shuts down.
        const Ptr<LocalPlayer> player = StartNewPlayer();
        for (auto _ : state) {
            ClassicOrders board;
            while (std::ssize(board) < kOrders) {
                board.push_back(OrderGenerator(*player, board, nullptr).CreateClassicOrder(kOrders, nullptr));
                board.back()->SetOwner(player);
            }
            benchmark::DoNotOptimize(board);
        }
    }
    FrameLoop::Shutdown();
}
BENCHMARK(GenerateTwelveOrders)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
