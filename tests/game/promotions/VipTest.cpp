/*
 * Covers how a player becomes eligible for VIP, how the status moves on to confirmed, and when the
 * invitation pop-up may be shown. Eligibility is worked out from recorded transactions, either by
 * their number or by the sum spent, while holding the VIP item gives a status of its own. The
 * pop-up count lives in the device preferences and not in the player's save, so the fixture resets
 * the preferences and the clock around each test.
 */
#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "game/foundation/settings/Prefs.h"
#include "game/items/Appointment.h"
#include "game/monetization/products/IapItems.h"
#include "game/promotions/vip/VipItem.h"
#include "game/promotions/vip/VipStatusReports.h"
#include "game/server/records/PromotionNodes.h"
#include "tests/support/PlayerFixture.h"

namespace {

constexpr int kVip = 140403;
constexpr int kTransactions = 140401;
constexpr int kCoinsChest = 80004;

class VipTest : public PlayerFixture {
protected:
    VipTest() {
        Clock::Freeze(start);
        Prefs::Reset();
    }
    ~VipTest() override {
        Clock::Reset();
        Prefs::Reset();
    }

    // Records the transaction and then hands over the product, as a purchase needs both here. The
    // counter runs on across calls, so two calls in one test never reuse a transaction id.
    void Buy(int product, int times) {
        auto* transactions = As<IapTransactionItem>(player.FindOrAddItem(kTransactions));
        for (int i = 0; i < times; ++i) {
            transactions->FullfillTransaction(product, "t" + std::to_string(bought++), start);
            Give(product);
        }
    }

    VipItem& Vip() { return *As<VipItem>(Give(kVip)); }

    const DateTime start = DateTime(2025, 6, 2, 10, 0);
    int bought = 0;
};

TEST_F(VipTest, APlayerQualifiesByHisTransactionsOrByWhatHeSpent) {
    EXPECT_EQ(VipUtils::GetVipStatus(&player), VipStatus::No);
    // Two chests come to 39.98, which is still under the limit, and two transactions are too few
    // to qualify by count.
    Buy(kCoinsChest, 2);
    EXPECT_FALSE(VipUtils::IsVipEligible(&player));
    Buy(kCoinsChest, 1);
    // Three chests come to 59.97, over the data's 49.99.
    EXPECT_TRUE(VipUtils::IsVipEligible(&player));
    EXPECT_EQ(VipUtils::GetVipStatus(&player), VipStatus::Eligible);

    LocalPlayer other;
    auto* transactions = As<IapTransactionItem>(other.FindOrAddItem(kTransactions));
    for (int i = 0; i < 5; ++i) {
        transactions->FullfillTransaction(80001, "c" + std::to_string(i), start);
    }
    // Five transactions qualify, whatever they cost.
    EXPECT_TRUE(VipUtils::IsVipEligible(&other));
}

TEST_F(VipTest, WithoutCountOrSpendingInTheDataNobodyQualifies) {
    // Missing limits must not be read as zero, or the first purchase would qualify. Even twenty
    // chests leave the player out.
    GameData::Load(R"(<vip id="140403" name="Vip"/>)");
    Buy(kCoinsChest, 20);
    EXPECT_FALSE(VipUtils::IsVipEligible(&player));
    GameData::LoadReal();
}

TEST_F(VipTest, TheStatusFollowsTheItem) {
    VipItem& vip = Vip();
    EXPECT_EQ(VipUtils::GetVipStatus(&player), VipStatus::Eligible);
    EXPECT_FALSE(Requirements::VipConfirmedRequirement().IsSatisfied());
    vip.confirmed = true;
    EXPECT_EQ(VipUtils::GetVipStatus(&player), VipStatus::Confirmed);
    EXPECT_EQ(VipStatusCustomDimension().GetValue(), "Confirmed");
}

TEST_F(VipTest, PopUpsStopAtTheirCountWaitOutTheirCooldownAndEndWithTheAcceptance) {
    VipItem& vip = Vip();
    EXPECT_TRUE(vip.CanDisplayVipPopup(start));
    vip.RestartInvitationPopupAppointment();
    // The cooldown runs for a day from the restart: still closed after 23 hours, open again after
    // 24.
    EXPECT_FALSE(vip.CanDisplayVipPopup(start.AddHours(23)));
    EXPECT_TRUE(vip.CanDisplayVipPopup(start.AddDays(1)));
    for (int shown = 0; shown < 3; ++shown) {
        vip.IncreasePopupCount();
    }
    // The cooldown is long over on the second day, so the refusal comes from the three pop-ups
    // already shown.
    EXPECT_FALSE(vip.CanDisplayVipPopup(start.AddDays(2)));

    VipItem& accepted = *As<VipItem>(Make<VipItemDescription>()->CreateItem().Get());
    const auto kept = Ptr<Item::BaseItem>(&accepted);
    EXPECT_FALSE(accepted.CanDisplayVipPopup(start)) << "maxPopupCount 0 never pops up";
}

TEST_F(VipTest, ThePopUpCountIsTheDevicesAndIsKeptAsSoonAsItGrows) {
    Vip().IncreasePopupCount();
    EXPECT_EQ(Prefs::GetInt(VipItem::POPUP_COUNT_PREFS_KEY), 1);
    // The count survives a reload because increasing it wrote it to the preferences at once.
    const Ptr<LocalPlayer> again = Reloaded();
    EXPECT_EQ(again->FindItemWithType<VipItem>()->popupCount, 1);
    // Another device starts again.
    Prefs::Reset();
    const Ptr<LocalPlayer> elsewhere =
        ReadPlayer(R"({"items":[{"_t":"VipItemNode","id":140403,"uid":3,"showInvitationPopup":true}],"messages":[]})");
    EXPECT_EQ(elsewhere->FindItemWithType<VipItem>()->popupCount, 0);
}

}  // namespace
