#include <benchmark/benchmark.h>

#include <map>
#include <stdexcept>
#include <string>

#include "app/RegisterAll.h"
#include "engine/base/Clock.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/items/levels/LevelDescription.h"
#include "game/monetization/menus/IapMenu.h"
#include "game/monetization/menus/IapShopEntry.h"
#include "game/monetization/offers/IapPackDescriptions.h"
#include "game/monetization/offers/IapPackStateMachineManager.h"
#include "game/monetization/offers/IapPackStates.h"
#include "game/monetization/offers/OfferMenus.h"
#include "game/monetization/offers/TimedIapManager.h"
#include "game/monetization/purchases/IAPManager.h"
#include "game/monetization/purchases/IapEventManager.h"
#include "game/monetization/purchases/PurchaseManagers.h"
#include "game/quests/actions/GameActionQueue.h"
#include "tools/bench/Fixtures.h"

namespace {

constexpr int kLevelTen = 12010;
/// A Saturday: the weekend's timed offer is on sale beside the pack.
const DateTime kSaturday(2025, 6, 7, 10, 0);

/// The offer packs' machine as every change of experience steps it, with a pack on offer in its first state: the
/// transition tested, the pack found active, and no new one made.
void StepOfferPackMachine(benchmark::State& state) {
    RegisterAll();
    ReadGameData();
    Clock::Freeze(DateTime(2025, 6, 2, 10, 0));
    {
        const Ptr<LocalPlayer> player = StartNewPlayer(Journal::Kept);
        player->SetLevel(DescriptionDatabase::FindDescription<LevelDescription>(kLevelTen));
        auto* packs = As<IapPackStatesItem>(player->FindOrAddItem(ZarvoConstants::IAP_PACK_STATES_ID));
        packs->TryCreateIapPackState(NowUtc())->Start(NowUtc());
        for (auto _ : state) {
            const DateTime now = NowUtc();
            packs->TryUpdateMachineState(now);
            IapPackState* current = packs->GetActiveIapPackState(now);
            if (!current) {
                current = packs->GetUnstartedIapPackState();
            }
            if (!current) {
                current = packs->TryCreateIapPackState(now);
            }
            benchmark::DoNotOptimize(current);
        }
    }
    Clock::Reset();
    FrameLoop::Shutdown();
}
BENCHMARK(StepOfferPackMachine)->Unit(benchmark::kMicrosecond);

constexpr int kStoreProducts = 30;
/// Clear of the ids of the game data.
constexpr int kFirstBenchProductId = 89100;

/// The game data with 30 gem products more.
std::string BalanceWithThirtyProducts() {
    std::string balance = DynamicDescriptionManager::LoadBuiltInXml();
    std::string products;
    for (int i = 0; i < kStoreProducts; ++i) {
        products += "<iap id='" + std::to_string(kFirstBenchProductId + i) + "' name='BenchGems" + std::to_string(i) +
                    "' skuId='bench_gems_" + std::to_string(i) + "' defaultUSD='" + std::to_string(99 + i * 100) +
                    "' consumable='true'><components><stackable id='1'/></components>"
                    "<loot><entry><paidCash min='" +
                    std::to_string(10 + i * 10) + "'/></entry></loot></iap>";
    }
    return balance.insert(balance.rfind("</"), products);
}

/// A level-10 player on a Saturday, with a pack on offer for half an hour more, in front of the store's gems: over 30
/// products, the pack and the weekend's offer. The store's managers stand as in the town, and products have prices.
IapPanel& OpenTheGemsStore(const Ptr<FakePurchaseManager>& store) {
    RegisterAll();
    ReadGameData(BalanceWithThirtyProducts());
    Clock::Freeze(kSaturday);
    // The game's clock reads the frozen one at the next frame.
    FrameLoop::Step();
    const Ptr<LocalPlayer> player = StartNewPlayer(Journal::Kept);
    player->SetLevel(DescriptionDatabase::FindDescription<LevelDescription>(kLevelTen));
    auto* packs = As<IapPackStatesItem>(player->FindOrAddItem(ZarvoConstants::IAP_PACK_STATES_ID));
    // Whichever pack it is, its time is nearly over, so that its countdown shows the seconds.
    constexpr double kPackSecondsLeft = 30 * 60;
    IapPackState* pack = packs->TryCreateIapPackState(NowUtc());
    pack->Start(NowUtc().AddSeconds(kPackSecondsLeft - pack->description->duration));
    StartInterfaceWithoutHud();
    IAPManager::SetPurchaseManager(store.Get());
    SceneObject* managers = SceneObject::Create("Managers");
    managers->Add<GameActionQueue>();
    managers->Add<IAPManager>();
    managers->Add<IapEventManager>();
    managers->Add<IapPackStateMachineManager>();
    managers->Add<TimedIapManager>();
    FrameLoop::Step();
    Menus::iapMenu->Show(ResourceType::Gems);
    FrameLoop::Step();
    FrameLoop::Step();
    for (IapPanel* panel : Menus::iapMenu->Object()->GetAllInChildren<IapPanel>()) {
        if (panel->GetResourceType() == ResourceType::Gems) {
            return *panel;
        }
    }
    throw std::logic_error("The store has no gems");
}

/// A purchase confirmed while the store is open: its row is made anew, with a frame to lay it out.
void RefreshStoreOfThirtyProducts(benchmark::State& state) {
    const auto store = Make<FakePurchaseManager>();
    IapPanel& panel = OpenTheGemsStore(store);
    IapEventManager& reports = *IapEventManager::Instance();
    for (auto _ : state) {
        reports.ReceiptValidatedEvent.Fire(true, nullptr);
        FrameLoop::Step();
    }
    state.counters["products"] = static_cast<double>(panel.Object()->GetAllInChildren<IapShopEntry>().size());
    state.counters["offers"] = static_cast<double>(panel.Object()->GetAllInChildren<IapPackBaseEntry>().size());
    Clock::Reset();
    FrameLoop::Shutdown();
}
BENCHMARK(RefreshStoreOfThirtyProducts)->Unit(benchmark::kMillisecond);

/// Ten seconds of frames of the open store while the clock runs on, each a sixtieth of a second. The counters give how
/// often in a second a countdown changes its text ("countdownChangesPerSecond": the busiest label, which should be 1)
/// and how many labels do so at all.
void FrameOfStoreWithCountdowns(benchmark::State& state) {
    constexpr float kFrame = 1.0f / 60;
    constexpr int kFramesTimed = 10 * 60;
    const auto store = Make<FakePurchaseManager>();
    IapPanel& panel = OpenTheGemsStore(store);
    std::map<Label*, std::string> texts;
    std::map<Label*, int> changes;
    double simulatedSeconds = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < kFramesTimed; ++frame) {
            Clock::Advance(TimeSpan::FromSeconds(kFrame));
            FrameLoop::Step(kFrame);
            simulatedSeconds += kFrame;
            state.PauseTiming();
            for (Label* label : panel.Object()->GetAllInChildren<Label>()) {
                auto [known, isNew] = texts.try_emplace(label, label->Text());
                if (!isNew && known->second != label->Text()) {
                    known->second = label->Text();
                    ++changes[label];
                }
            }
            state.ResumeTiming();
        }
    }
    int busiest = 0;
    for (const auto& [label, count] : changes) {
        busiest = std::max(busiest, count);
    }
    state.counters["countdownChangesPerSecond"] = busiest / simulatedSeconds;
    state.counters["changingLabels"] = static_cast<double>(changes.size());
    Clock::Reset();
    FrameLoop::Shutdown();
}
BENCHMARK(FrameOfStoreWithCountdowns)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
