/*
 * Times two avatar steps: putting a random default look on one figure, and opening the hat panel
 * of the avatar creation menu with 1,000 extra hats in the game data. Both include the frame that
 * follows the change. The second reuses one menu for all passes and, after the last, reports how
 * many cells and figures the panel holds.
 */
#include <benchmark/benchmark.h>

#include "app/RegisterAll.h"
#include "engine/scene/FrameLoop.h"
#include "engine/templates/Template.h"
#include "game/actors/GameActorItem.h"
#include "game/actors/player/PlayerAvatarDescription.h"
#include "game/avatars/AvatarItemDescription.h"
#include "game/avatars/BodyParts.h"
#include "game/avatars/DefaultCustomizationDescription.h"
#include "game/avatars/PuppetUtils.h"
#include "game/avatars/creation/CreateAvatarMenu.h"
#include "game/avatars/creation/CreateAvatarPanels.h"
#include "game/avatars/menus/AvatarAppearanceContainer.h"
#include "game/avatars/menus/AvatarItemsPanel.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/gamedata/balance/DynamicDescriptionManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "tools/bench/Fixtures.h"

namespace {

void DressAFigure(benchmark::State& state) {
    RegisterAll();
    // Only the text after the first newline is loaded as XML. Without a newline, npos + 1 wraps to
    // 0 and the whole text is loaded.
    const std::string balance = DynamicDescriptionManager::LoadBuiltInXml();
    // The first line holds only the languages.
    DescriptionDatabase::LoadXml(balance.substr(balance.find('\n') + 1));
    const auto* look = DescriptionDatabase::FindDescription<DefaultCustomizationDescription>(
        ZarvoConstants::BLANK_FEMALE_CUSTOMIZATION);
    BodyParts* figure = Instantiate<BodyParts>("Actors/Human");
    for (auto _ : state) {
        // The look is drawn inside the loop, so the time covers the random choice as well as the
        // dressing.
        PuppetUtils::ApplyAvatarItems(figure, look->GetRandomDefaultCustomizationItems());
        FrameLoop::Step();
    }
    FrameLoop::Shutdown();
}
BENCHMARK(DressAFigure)->Unit(benchmark::kMicrosecond);

constexpr int kHatCount = 1000;

/// The game data with that many more free hats.
std::string BalanceWithHats() {
    std::string balance = DynamicDescriptionManager::LoadBuiltInXml();
    std::string hats;
    for (int i = 0; i < kHatCount; ++i) {
        // The ids run from 4490000 to 4490999, one for each hat.
        hats += "<bodyPartItem id='" + std::to_string(4490000 + i) + "' name='Hat" + std::to_string(i) +
                "' category='Hat' color='FFFFFF' itemType='Permanent' mannequin='Avatars/Mannequins/Hat'>"
                "<cost/><outfit type='Casual'/><parts><skinnedMeshPart name='hat' prefab='Kit/Figure/Cap'/></parts>"
                "</bodyPartItem>";
    }
    // The last "</" begins the closing tag of the root element, so the hats become its last
    // children and the XML stays well formed.
    return balance.insert(balance.rfind("</"), hats);
}

/// Until the cells in view have their figures.
void OpenAvatarItemsPanel(benchmark::State& state) {
    RegisterAll();
    ReadGameData(BalanceWithHats());
    StartNewPlayer()->RemoveAllItemsWithType<Item::GameActorItem>();
    StartInterfaceWithoutHud();
    CreateAvatarMenu* menu = CreateAvatarMenu::Create(DescriptionDatabase::FindDescription<PlayerAvatarDescription>());
    FrameLoop::Step();
    auto* wardrobe = menu->Object()->GetInChildren<CreateAvatarCustomizeMenu>(Inactive::Include);
    wardrobe->Show(menu->GetGameActorItem());
    FrameLoop::Step();
    // The search includes inactive objects, so it finds the panel even while it is hidden.
    auto* panel = menu->Object()->GetInChildren<AvatarItemsPanel>(Inactive::Include);
    for (auto _ : state) {
        // Hiding the panel and the frame after it stay out of the time, so each pass measures an
        // opening from the hidden state.
        state.PauseTiming();
        wardrobe->HideAvatarItemsPanel();
        FrameLoop::Step();
        state.ResumeTiming();
        wardrobe->ShowAvatarItemsPanel(ItemCategory::Hat);
        FrameLoop::Step();
    }
    state.counters["cells"] =
        static_cast<double>(panel->Object()->GetAllInChildren<AvatarAppearanceContainer>(Inactive::Include).size());
    state.counters["figures"] =
        static_cast<double>(panel->Object()->GetAllInChildren<BodyParts>(Inactive::Include).size());
    FrameLoop::Shutdown();
}
BENCHMARK(OpenAvatarItemsPanel)->Unit(benchmark::kMillisecond);

}  // namespace
