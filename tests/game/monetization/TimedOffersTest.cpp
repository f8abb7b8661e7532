/*
 * Checks which timed offers are on sale, which get announced and what the device remembers of
 * those already shown. The clock is frozen on a Saturday, when the brunch is on sale and the
 * winter offer is not. TimedIapManager reads the stored list when it starts, so a test that
 * prepares the preference has to do so before calling Start().
 */
#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "game/foundation/settings/Prefs.h"
#include "game/monetization/offers/IapPackDescriptions.h"
#include "game/monetization/offers/OfferGameActions.h"
#include "game/monetization/offers/TimedIapManager.h"
#include "game/quests/actions/GameActionQueue.h"
#include "tests/support/MenuFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kBrunch = 80301;
constexpr int kWinter = 80302;
/// A Saturday, inside the brunch's weekend.
const DateTime kSaturday(2025, 6, 7, 12, 0);

class TimedOffersTest : public MenuFixture {
protected:
    TimedOffersTest() {
        Clock::Freeze(kSaturday);
        // Preferences outlast a test, so an offer remembered from an earlier one would suppress
        // its announcement here.
        Prefs::DeleteKey(PrefName::ShownTimedIaps);
    }
    ~TimedOffersTest() override { Clock::Reset(); }

    // Adds the queue first, as the manager puts its announcements there.
    TimedIapManager& Start() {
        host.Add<GameActionQueue>();
        return *host.Add<TimedIapManager>();
    }
    // Counts only the offer announcements, so other actions in the queue do not disturb the
    // result.
    static int QueuedAnnouncements() {
        return static_cast<int>(std::ranges::count_if(GameActionQueue::Instance()->Queue(), [](const auto& action) {
            return As<ShowTimedIapGameActionDescription>(action) != nullptr;
        }));
    }
    static TimedIapDescription& Offer(int id) { return *GameData::Find<TimedIapDescription>(id); }

    SceneObject& host = Build("");
};

TEST_F(TimedOffersTest, TheShownOffersAreReadLeavingOutWhatIsNoOffer) {
    // Empty parts and parts that are not entirely a number are dropped: "12b" is not read as 12.
    EXPECT_THAT(TimedIapManager::ParseShownTimedIaps("x,,80301,12b,"), ElementsAre(kBrunch));
    EXPECT_THAT(TimedIapManager::ParseShownTimedIaps(""), IsEmpty());
    // 99999 is a proper number but belongs to no offer, so it has to drop out when the
    // descriptions are looked up.
    Prefs::SetValue(PrefName::ShownTimedIaps, "99999,80301,oops,");
    TimedIapManager& manager = Start();
    ASSERT_EQ(manager.ShownTimedIapDescriptions().size(), 1u);
    EXPECT_EQ(manager.ShownTimedIapDescriptions()[0]->id, kBrunch);
}

TEST_F(TimedOffersTest, AnAvailableOfferThatOpensByItselfIsAnnouncedOnce) {
    TimedIapManager& manager = Start();
    manager.ShowTimedIaps();
    // The first call has queued the announcement already, so the second must not add another.
    manager.ShowTimedIaps();
    EXPECT_EQ(QueuedAnnouncements(), 1) << "the winter offer does not open by itself";

    manager.RegisterTimedIapShown(&Offer(kBrunch));
    EXPECT_EQ(Prefs::GetString(PrefName::ShownTimedIaps), "80301,");
    // Clears the queue so that the zero below comes from the offer being remembered as shown, not
    // from one still waiting.
    GameActionQueue::Instance()->RemoveActions<ShowTimedIapGameActionDescription>();
    manager.ShowTimedIaps();
    EXPECT_EQ(QueuedAnnouncements(), 0);
}

TEST_F(TimedOffersTest, OutsideItsWindowOrBoughtUpAnOfferIsNotAvailable) {
    EXPECT_TRUE(Offer(kBrunch).IsAvailable(&player, kSaturday));
    EXPECT_FALSE(Offer(kBrunch).IsAvailable(&player, DateTime(2025, 6, 9, 12, 0))) << "Monday";
    EXPECT_FALSE(Offer(kWinter).IsAvailable(&player, kSaturday));
    EXPECT_TRUE(Offer(kWinter).IsAvailable(&player, DateTime(2025, 12, 3, 12, 0)));
    // The clock still stands inside the weekend, so from here on it is the purchase that makes the
    // offer unavailable.
    Give(kBrunch);
    EXPECT_FALSE(Offer(kBrunch).IsAvailable(&player, kSaturday));

    // Once its window has closed, an offer drops out of what the device keeps.
    TimedIapManager& manager = Start();
    // An offer that is no longer available is not kept even when it is registered just now, so the
    // stored list stays empty.
    manager.RegisterTimedIapShown(&Offer(kBrunch));
    EXPECT_EQ(Prefs::GetString(PrefName::ShownTimedIaps), "");
}

}  // namespace
