/*
 * Tests how free offers are claimed, limited and paid. A helper loads an offer of a given kind
 * with a reward of 25 coins and creates its item; opening it must pay the reward, raise the
 * claimed event and end the claim. Link offers are paid within the call, while video offers depend
 * on the adverts in their own manager.
 */
#include <gmock/gmock.h>

#include "game/monetization/ads/VideoAds.h"
#include "game/monetization/offers/FreeOffers.h"
#include "sdk/device/Device.h"
#include "tests/support/MenuFixture.h"

namespace {

// Shared by the offers of this file, so loading a new one replaces the last.
constexpr int kOffer = 459001;

class FreeOffersTest : public MenuFixture {
protected:
    // The element's name is used for both the opening and the closing tag, which lets one text
    // serve for the different kinds of offer.
    static Ptr<FreeOfferItem> Offer(std::string_view element, int claimCount) {
        GameData::Load(fmt::format(R"(<{0} id="{1}" name="Offer" claimCount="{2}" url="https://www.pellbrook.example/">
                                        <loot><entry><coin min="25"/></entry></loot></{0}>)",
                                   element, kOffer, claimCount));
        return As<FreeOfferItem>(GameData::Find<ItemDescription>(kOffer)->CreateItem());
    }
};

TEST_F(FreeOffersTest, AnOfferPaysUpToItsLimitAndThenEndsItsClaimWithNothing) {
    const Ptr<FreeOfferItem> offer = Offer("openLinkFreeOffer", 2);
    int claimed = 0;
    // Adds the flag as 0 or 1, so only successful claims are counted.
    offer->ClaimedEvent.Subscribe(this, [&](bool success) { claimed += success; });
    const int coins = player.Coins();
    offer->OpenFreeOffer();
    offer->OpenFreeOffer();
    // Two claims of 25 coins each reach the limit of 2.
    EXPECT_EQ(player.Coins(), coins + 50);
    EXPECT_EQ(player.FindItem(kOffer), offer.Get()) << "the player holds it from its first claim";
    EXPECT_TRUE(offer->HasClaimedAll());

    offer->OpenFreeOffer();
    EXPECT_EQ(player.Coins(), coins + 50);
    EXPECT_EQ(claimed, 2) << "a claim past the limit raises nothing";
    EXPECT_FALSE(offer->IsClaiming()) << "but it ends, so that the offer can be opened again";
}

// A claim count of 0 means no limit, not that nothing may be claimed.
TEST_F(FreeOffersTest, AnOfferWithoutALimitIsNeverClaimedInFull) {
    const Ptr<FreeOfferItem> offer = Offer("openLinkFreeOffer", 0);
    for (int i = 0; i < 5; ++i) {
        offer->OpenFreeOffer();
    }
    EXPECT_EQ(offer->ClaimCount(), 5);
    EXPECT_FALSE(offer->HasClaimedAll());
}

TEST_F(FreeOffersTest, TheOfferWallAndAMissingVideoPayNothing) {
    for (const char* element : {"offerWallFreeOffer", "videoFreeOffer"}) {
        SCOPED_TRACE(element);
        const Ptr<FreeOfferItem> offer = Offer(element, 1);
        std::vector<bool> results;
        offer->ClaimedEvent.Subscribe(this, [&](bool success) { results.push_back(success); });
        EXPECT_FALSE(offer->IsAvailable());
        const int coins = player.Coins();
        offer->OpenFreeOffer();
        EXPECT_EQ(player.Coins(), coins);
        EXPECT_FALSE(offer->IsClaiming());
        // The missing video reports one failed claim, while the offer wall raises no event at all.
        EXPECT_EQ(results, std::string_view(element) == "videoFreeOffer" ? std::vector{false} : std::vector<bool>());
    }
}

TEST_F(FreeOffersTest, AWatchedSponsoredVideoPaysTheOffersRewardAndTheNextOpeningTakesTheNextVideo) {
    const Ptr<FreeOfferItem> offer = Offer("videoFreeOffer", 0);
    auto* video = As<VideoFreeOfferItem>(offer.Get());
    ASSERT_TRUE(video);
    // Added first but not ready, so the choice must skip it and take the second.
    const auto unwatched = Make<FakeVideoAd>(false);
    const auto first = Make<FakeVideoAd>(true);
    video->GetVideoAdManager()->AddVideoAd(unwatched);
    video->GetVideoAdManager()->AddVideoAd(first);
    EXPECT_TRUE(offer->IsAvailable());
    EXPECT_EQ(video->GetCurrentVideoAd(), first.Get()) << "the first that is ready";

    std::vector<bool> results;
    offer->ClaimedEvent.Subscribe(this, [&](bool success) { results.push_back(success); });
    const int coins = player.Coins();
    offer->OpenFreeOffer();
    EXPECT_EQ(player.Coins(), coins + 25) << "the video pays no coins of its own, so the offer's reward is given";
    EXPECT_FALSE(offer->IsClaiming());

    // Now ready and earlier in the list; the offer chooses anew because its last video has been
    // used.
    unwatched->MakeAvailable();
    EXPECT_EQ(video->GetCurrentVideoAd(), unwatched.Get()) << "the watched one is forgotten";
    offer->OpenFreeOffer();
    EXPECT_EQ(player.Coins(), coins + 50);
    EXPECT_EQ(results, (std::vector{true, true}));
    // Both openings count as claims, each paying 25 coins.
    EXPECT_EQ(offer->ClaimCount(), 2);
}

}  // namespace
