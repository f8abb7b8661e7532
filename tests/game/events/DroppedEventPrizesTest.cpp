/*
 * Checks how dropped prizes are remembered in Prefs, under a setting named after the kind of prize
 * and the user id. NoteDrop adds a name, WasDropped looks it up, and ForgetAllBut cuts the notes
 * down to the names it is given.
 */
#include <gmock/gmock.h>

#include "game/events/DroppedEventPrizes.h"
#include "game/foundation/settings/Prefs.h"
#include "game/items/LocalPlayer.h"

namespace {

const DateTime kStart = DateTime::FromEpochMilliseconds(1'750'000'000'000);

class DroppedEventPrizesTest : public testing::Test {
protected:
    // Prefs outlive a single test, so they are cleared before anything is noted.
    DroppedEventPrizesTest() {
        Prefs::Reset();
        ann->userId = "ann";
        bea->userId = "bea";
    }

    Ptr<LocalPlayer> ann = Make<LocalPlayer>();
    Ptr<LocalPlayer> bea = Make<LocalPlayer>();
    const DroppedEventPrizes fair{"DroppedBingoEventPrizes"};
    const DroppedEventPrizes show{"DroppedChefChallengePrizes"};
};

}  // namespace

TEST_F(DroppedEventPrizesTest, ADropIsKeptForItsKindAndPlayerUntilTheSaveNoLongerHoldsIt) {
    const std::string first = DroppedEventPrizes::PrizeName(720100, kStart);
    // The same event id one week, or 604,800 seconds, later must give another name.
    const std::string second = DroppedEventPrizes::PrizeName(720100, kStart.AddSeconds(7 * 24 * 3600));
    EXPECT_NE(first, second) << "two rounds of one event are two prizes";

    fair.NoteDrop(*ann, first);
    // Noting a name twice must not leave a second copy behind when it is forgotten below.
    fair.NoteDrop(*ann, first);
    fair.NoteDrop(*ann, second);
    EXPECT_TRUE(fair.WasDropped(*ann, first));
    EXPECT_TRUE(fair.WasDropped(*ann, second));
    EXPECT_FALSE(fair.WasDropped(*bea, first)) << "another player on the device";
    EXPECT_FALSE(show.WasDropped(*ann, first)) << "another kind of prize";

    // The save holds the second prize and one never dropped: only the second stays noted.
    fair.ForgetAllBut(*ann, {second, DroppedEventPrizes::PrizeName(720101, kStart)});
    EXPECT_FALSE(fair.WasDropped(*ann, first));
    EXPECT_TRUE(fair.WasDropped(*ann, second));
    EXPECT_EQ(Prefs::GetString("DroppedBingoEventPrizes.ann"), second);

    // With nothing to keep, the setting itself is removed, not stored as an empty string.
    fair.ForgetAllBut(*ann, {});
    EXPECT_FALSE(fair.WasDropped(*ann, second));
    EXPECT_FALSE(Prefs::GetString("DroppedBingoEventPrizes.ann").has_value()) << "no empty setting is left behind";
}
