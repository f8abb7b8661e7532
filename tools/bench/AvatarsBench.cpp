#include <benchmark/benchmark.h>

#include "app/RegisterAll.h"
#include "engine/scene/FrameLoop.h"
#include "engine/templates/Template.h"
#include "game/avatars/AvatarItemDescription.h"
#include "game/avatars/BodyParts.h"
#include "game/avatars/DefaultCustomizationDescription.h"
#include "game/avatars/PuppetUtils.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/gamedata/balance/DynamicDescriptionManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"

namespace {

void DressAFigure(benchmark::State& state) {
    RegisterAll();
    const std::string balance = DynamicDescriptionManager::LoadBuiltInXml();
    // The first line holds only the languages.
    DescriptionDatabase::LoadXml(balance.substr(balance.find('\n') + 1));
    const auto* look = DescriptionDatabase::FindDescription<DefaultCustomizationDescription>(
        ZarvoConstants::BLANK_FEMALE_CUSTOMIZATION);
    BodyParts* figure = Instantiate<BodyParts>("Actors/Human");
    for (auto _ : state) {
        PuppetUtils::ApplyAvatarItems(figure, look->GetRandomDefaultCustomizationItems());
        FrameLoop::Step();
    }
    FrameLoop::Shutdown();
}
BENCHMARK(DressAFigure)->Unit(benchmark::kMicrosecond);

}  // namespace
