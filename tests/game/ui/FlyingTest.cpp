/*
 * Covers the icons that fly from a source to a counter when a player is rewarded, and the prizes
 * and mystery box that send them out. The thread through the tests is that a reward is applied
 * exactly once, however many icons stand for it and whether or not they can reach their target.
 * The fixture counts applications through the player's event, while the tests step time to catch
 * icons on their way.
 */
#include <gmock/gmock.h>

#include "engine/animation/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Template.h"
#include "game/items/rewards/LootCoinReward.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/items/rewards/Rewardlet.h"
#include "game/ui/flying/FlyIcon.h"
#include "game/ui/flying/FlyTargets.h"
#include "game/ui/flying/FlyingPrize.h"
#include "game/ui/flying/MysteryBoxMenu.h"
#include "tests/support/MenuFixture.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr int kGoldVoucher = 145002;

class Flying : public MenuFixture {
protected:
    Flying() {
        Run();
        player.LootRewardAppliedEvent.Subscribe(this, [this](LootReward*) { ++applied; });
    }

    // Returns the same reward objects that the player now holds as pending, each worth 10 coins.
    LootRewards PendingCoins(int rewardCount) {
        LootRewards rewards;
        for (int i = 0; i < rewardCount; ++i) {
            rewards.push_back(Make<LootCoinReward>(10));
        }
        player.AddPendingLootRewards(rewards);
        return rewards;
    }

    // An empty object that serves as the place the icons start from. It is built before the
    // constructor's body runs its first frame.
    SceneObject& source = Build("");
    int applied = 0;
};

TEST_F(Flying, RewardsFanOutFromASourceThatMayBeGone) {
    Rewardlet::CreateFromRewards(PendingCoins(3), &source);
    // Destroyed before a frame has run, so the icons must not need the source once they have been
    // created.
    Destroy(&source);
    Run(0.96f);
    const std::vector<Rewardlet*> icons = FindAllInScene<Rewardlet>();
    ASSERT_THAT(icons, SizeIs(3));
    // Three points on a circle of radius 75, an eighth of a turn apart: 75 × cos 45° is about 53.
    const Vec2 offsets[] = {{75, 0}, {53, -53}, {0, -75}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_LT(glm::distance(Vec2(icons[i]->Object()->Child(0)->LocalPosition()), offsets[i]), 0.1f);
    }
    EXPECT_EQ(TextOf("Coins"), "0");
    // The rewards land one after another, so a short step brings in the first alone. The coin
    // counter stays at 0 until then.
    Run(0.2f);
    EXPECT_EQ(applied, 1);
    Run(2);
    EXPECT_EQ(applied, 3);
    EXPECT_EQ(TextOf("Coins"), "30");
}

TEST_F(Flying, ARewardThatCannotFlyIsAppliedOnceAllTheSame) {
    // Without a source the reward is neither flown nor applied. It stays pending, and the later
    // call with GetPendingLootRewards picks it up.
    Rewardlet::CreateFromRewards(PendingCoins(1), nullptr);
    Run(2);
    EXPECT_EQ(applied, 0) << "no source";

    Rewardlet::CreateFromReward(Make<LootItemReward>(), &source);
    EXPECT_EQ(applied, 1) << "no icon";

    Rewardlet::CreateFromRewards(player.GetPendingLootRewards(), &source);
    Run(0.3f);
    // Takes the target away while the icon is in flight; the reward must still be applied, and
    // only once.
    DestroyNow(CoinFlyTarget::Target());
    Run(1);
    EXPECT_EQ(applied, 2) << "the target went away";

    Rewardlet::CreateFromRewards(PendingCoins(1), &source);
    Run(1.5f);
    EXPECT_EQ(applied, 3) << "no target";
    EXPECT_THAT(FindAllInScene<Rewardlet>(), IsEmpty());
}

TEST_F(Flying, AnIconGrowsOnItsWayAndMayGiveUpOnAHiddenTarget) {
    SceneObject* target = CashFlyTarget::Target();
    const Ref<FlyIcon> steady = FlyIcon::Create("Resource/coin", &source, target);
    const Ref<FlyIcon> fickle = FlyIcon::Create("Resource/coin", &source, target);
    // Both settings are made after Create and before the first frame, and the icon takes them up
    // during its flight.
    steady->scale = 2;
    fickle->destroyOnTargetInactive = true;
    Run(0.2f);
    target->SetActive(false);
    // At 0.48 seconds the icon that gives up is gone, while the other is nearly at its target and
    // at its full double size. A further 0.1 seconds ends its flight as well.
    Run(0.28f);
    EXPECT_FALSE(fickle);
    EXPECT_NEAR(steady->Object()->LocalScale().x, 2, 0.02);
    EXPECT_LT(glm::distance(steady->Object()->Position(), target->Position()), 60);
    Run(0.1f);
    EXPECT_FALSE(steady);
}

TEST_F(Flying, AnIconKeepsUpWithAMovingMapObject) {
    SceneObject& house = Build("");
    const Ref<SceneObject> icon = FlyIconToMapObject::Create("Resource/coin", &source, &house);
    Run(0.1f);
    // The house moves while the icon is under way, so the icon must aim at where the house is now
    // and not at where it stood at the start. Depth is left out of the comparison.
    house.SetLocalPosition({200, 100, 0});
    Run(0.1f);
    EXPECT_EQ(Vec2(icon->Position()), Vec2(house.Position()));
    Run(0.5f);
    EXPECT_FALSE(IsShown("FlyIconContainer"));
}

TEST_F(Flying, TheFirstVoucherBringsOutItsCounter) {
    EXPECT_FALSE(IsShown("Vouchers"));
    const Ptr<LootReward> voucher = Make<LootItemReward>(Kind(kGoldVoucher), 2);
    // A pending voucher is enough to bring out the counter, still at 0, so that there is something
    // to fly to. Only applying the reward raises it to 2.
    player.AddPendingLootRewards({voucher});
    Run(1.2f);
    EXPECT_EQ(TextOf("Vouchers/Bubble/Gold"), "0");
    EXPECT_EQ(voucher->GetRewardletTarget(), Scenes::Find("Vouchers/Bubble/Gold/Icon"));

    player.ApplyLootReward(voucher);
    Run(1.2f);
    EXPECT_EQ(TextOf("Vouchers/Bubble/Gold"), "2");
}

TEST_F(Flying, APrizeAppliesEachRewardOnceWhateverItsAnchors) {
    // The base prize brings the place called "anchor" and this template adds "second", which gives
    // one prize two places for icons.
    Templates::Define("Twins", R"(<object from="UI/Rewards/FlyingPrize"><object name="second"/></object>)");
    struct Case {
        const char* prize;
        int rewards;
        std::vector<std::string> anchors;
        int icons;
    };
    int flown = 0;
    FlyingPrize::FlyIconCreated().Subscribe(this, [&](FlyIcon*) { ++flown; });
    // Icons follow the anchors found and not the rewards: one reward at two anchors flies twice
    // but is applied once, and three rewards at one anchor share a single icon. With no such
    // anchor or template nothing flies, yet the reward is still applied.
    for (const Case& tried : {Case{"Twins", 1, {"anchor", "second"}, 2}, Case{"Twins", 3, {"anchor"}, 1},
                              Case{"Twins", 1, {"missing"}, 0}, Case{"Missing", 1, {"anchor"}, 0}}) {
        applied = flown = 0;
        FlyingPrize::CreateFlyingPrizes(&source, tried.prize, &player, PendingCoins(tried.rewards), tried.anchors,
                                        "singleprize");
        EXPECT_EQ(applied, 0);
        Run(1.5f);
        EXPECT_EQ(applied, tried.rewards);
        EXPECT_EQ(flown, tried.icons);
        EXPECT_THAT(FindAllInScene<FlyingPrize>(), IsEmpty());
    }
    Log::TakeFailures();
}

// Supplies fixed rewards to the box and counts how often it asks for them. The contents must be
// set before the box is tapped, as they are read when it opens.
class CoinBoxMenu : public MysteryBoxBaseMenu {
public:
    LootRewards contents;
    int openings = 0;

protected:
    LootRewards CreateRewards() override {
        ++openings;
        return contents;
    }
};

TEST_F(Flying, ABoxOpensOnceShowsWhatFitsAndPaysEverything) {
    // Registered before the template is used, so that the CoinBoxMenu element in the markup can be
    // created.
    RegisterComponent<CoinBoxMenu>("CoinBoxMenu");
    Templates::Define("CoinBox", R"(<object name="CoinBox" from="UI/MysteryBox/Menu">
        <CoinBoxMenu collectButton="@Collect" mysteryBoxAsset="@Box"/>
        <object name="Collect" onTap="CoinBoxMenu.OnCollectClick"/>
      </object>)");
    const Ref<CoinBoxMenu> menu = ui.CreateMenu<CoinBoxMenu>("CoinBox");
    menu->contents = PendingCoins(7);
    EXPECT_FALSE(IsShown("Collect"));

    Tap("CoinBox");
    // The second tap comes before a frame has run and must not open the box again.
    Tap("CoinBox");
    Run(1);
    EXPECT_EQ(menu->openings, 1);
    EXPECT_EQ(Scenes::Find("Box")->Get<ClipPlayer>()->CurrentClipName(), "MysteryboxReward5");
    // Of the seven rewards six get a container; the seventh is not shown but is still paid below.
    EXPECT_THAT(FindAllInScene<MysteryBoxRewardContainer>(), SizeIs(6));

    Tap("Collect");
    // Collecting applies all seven at once, and the six icons fly afterwards only for show. The
    // menu goes away while the flight is run through.
    EXPECT_EQ(applied, 7);
    EXPECT_THAT(FindAllInScene<FlyIcon>(), SizeIs(6));
    Run(1.2f);
    EXPECT_FALSE(menu);
    EXPECT_EQ(TextOf("Coins"), "70");
}

}  // namespace
