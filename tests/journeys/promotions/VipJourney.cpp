/*
 * Follows a big spender's VIP invitation from the speech that introduces it to its confirmation,
 * and also the case where he puts it off. Owning the introduction item means that the speech is
 * behind him, so the fixture removes that item to have it play. The state is kept in the VipItem,
 * which the tests read beside the commands sent, and restarts show that it lasts.
 */
#include <gmock/gmock.h>

#include "engine/net/Browser.h"
#include "game/items/LocalPlayer.h"
#include "game/promotions/vip/VipItem.h"
#include "game/promotions/vip/VipManager.h"
#include "game/ui/menus/UIController.h"
#include "tests/support/Journey.h"

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr int kIntroduction = 300067;
constexpr int kTransactions = 140401;
constexpr int kCoinsChest = 80004;

class VipJourney : public Journey {
protected:
    /// Three chests, and the introduction still to come unless it is said to be behind him.
    void EnterAsBigSpender(bool introduced) {
        EnterWorld({.level = 6,
                    .coins = 100,
                    .items = {{kTransactions, 1}, {kCoinsChest, 3}},
                    .prepare = [introduced](LocalPlayer& player) {
                        if (!introduced) {
                            player.RemoveItem(kIntroduction, 1);
                        }
                    }});
    }

    // Null while the player has no such item, which is why the wait for the confirmation asks for
    // it first.
    static VipItem* Vip() { return Player().FindItemWithType<VipItem>(); }
    /// Asking the menus for it would make it.
    static bool InvitationMade() { return UIController::Instance()->Object()->FindChild("VipInvitationMenu"); }
};

TEST_F(VipJourney, ABigSpenderIsIntroducedWritesInAndIsConfirmedOnce) {
    EnterAsBigSpender(false);
    game.WaitFor("SpeechMenu/Front/Continue", 10);
    game.Tap("SpeechMenu/Front/Continue");
    game.WaitFor("VipInvitationMenu/Write", 5);
    KeepShot("promo-vip-invitation");
    EXPECT_FALSE(game.Shows("VipInvitationMenu/Accepted"));
    game.Tap("VipInvitationMenu/Write");
    // This has to stop the test, as back() on an empty list is undefined.
    ASSERT_FALSE(Browser::OpenedAddresses().empty());
    // The subject is percent-encoded: %28Ref%3A and %29 stand for "(Ref:" and ")" round the
    // player's secret.
    EXPECT_THAT(
        Browser::OpenedAddresses().back(),
        AllOf(testing::StartsWith("mailto:vip@pellbrook.example?subject=Pellbrook%20Way%20-%20VIP%20Invitation"),
              HasSubstr("%28Ref%3A" + Player().secret.value_or("") + "%29")));

    // Customer service answers the mail with a confirmation, which arrives with a later answer.
    FlushJournal();
    game.WaitUntil([] { return Vip() && Vip()->confirmed; }, "the confirmation", 60);
    FlushJournal();
    const std::vector<std::string> methods = TakeMethods();
    EXPECT_THAT(methods, Contains("QualifyVip"));
    EXPECT_THAT(methods, Contains("AcceptVipInvitation"));
    EXPECT_EQ(std::ranges::count(methods, "ConfirmVip"), 1);
    EXPECT_FALSE(game.Shows("Vip/Button"));

    RestartIntoWorld();
    game.Wait(2);
    FlushJournal();
    // A second confirmation after the restart would mean that the first one was not kept.
    EXPECT_THAT(TakeMethods(), Not(Contains("ConfirmVip")));
    EXPECT_TRUE(Vip()->confirmed);
    EXPECT_FALSE(game.Shows("VipInvitationMenu"));
}

TEST_F(VipJourney, AnInvitationPutOffWaitsItsCooldownAndTheHudButtonStillOpensIt) {
    EnterAsBigSpender(true);
    game.WaitFor("VipInvitationMenu/Later", 10);
    game.Tap("VipInvitationMenu/Later");
    EXPECT_EQ(Vip()->popupCount, 1);
    FlushJournal();
    EXPECT_THAT(TakeMethods(), AllOf(Contains("QualifyVip"), Contains("PostponeVipInvitation")));

    RestartIntoWorld();
    game.Wait(2);
    EXPECT_FALSE(game.Shows("VipInvitationMenu"));
    ASSERT_TRUE(game.Shows("Vip/Button"));
    // The HUD's button waits for a tap before the invitation is made.
    EXPECT_FALSE(InvitationMade());
    KeepShot("promo-vip-button");
    game.Tap("Vip/Button");
    game.WaitFor("VipInvitationMenu/Later", 5);
    // The count is of the times the invitation came up by itself: opened from the button, it stays
    // at 1.
    EXPECT_EQ(Vip()->popupCount, 1);
    game.Tap("VipInvitationMenu/Later");
    // Closed once, the button stays away until the game starts again.
    EXPECT_FALSE(game.Shows("Vip/Button"));

    // A day outlasts the cooldown, so the invitation comes up by itself after this restart, where
    // it stayed away after the earlier one.
    game.Skip(24 * 60 * 60);
    RestartIntoWorld();
    game.WaitFor("VipInvitationMenu/Later", 10);
    EXPECT_EQ(Vip()->popupCount, 2);
}

}  // namespace
