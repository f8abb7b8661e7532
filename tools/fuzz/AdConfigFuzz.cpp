#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/monetization/ads/AdConfig.h"
#include "game/monetization/ads/InterstitialAds.h"
#include "game/monetization/ads/VideoAds.h"
#include "game/monetization/products/IAPDescription.h"
#include "tools/fuzz/GameWithoutStart.h"

namespace {

/// Game data of another kind, which no ad configuration may take the place of.
constexpr int kProduct = 80999;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    CreateGameWithoutStart();
    DescriptionDatabase::LoadXml(R"(<group><iap id="80999" name="Coins" skuId="coins_test" defaultUSD="99"/></group>)");
    return 0;
}

/// A downloaded ad configuration, whatever it holds, is taken or refused without a failure: it adds ad groups and
/// nothing else, and every group it adds makes its adverts and weighs its requirements.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    AdConfigManager::LoadAdConfigXml(std::string(reinterpret_cast<const char*>(data), size));
    for (AdConfigGroupDescription* group : DescriptionDatabase::FindDescriptions<AdConfigGroupDescription>()) {
        group->CreateInterstitialAds();
        group->CreateVideoAds();
        group->CreateMoreGamesAds();
        group->AreRequirementsSatisfied();
        DescriptionDatabase::RemoveDescription(group->id);
    }
    if (!DescriptionDatabase::FindDescription<IAPDescription>(kProduct) || Log::FailureCount() > 0) {
        std::abort();
    }
    Managed::FreeUnowned();
    return 0;
}
