/*
 * Drives the pack offers' state machine from a small XML definition with the clock frozen at
 * kStart, so every expected time is exact. The tests fetch the pack states through Packs(), create
 * and start a pack, move time on with Skip and pass the matching instant to each call. What the
 * item did is read back from its states and from the player's journal, which is emptied whenever
 * entries are taken. The last test goes through save records instead of play.
 */
#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/monetization/offers/IapPackDescriptions.h"
#include "game/monetization/offers/IapPackStates.h"
#include "game/monetization/products/IapItems.h"
#include "game/server/records/PurchaseNodes.h"
#include "tests/support/PlayerFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const DateTime kStart(2025, 6, 2, 10, 0);

/// One pack that lasts two hours; the machine rests an hour in state 2 once it has run out, and state 2 leads to a
/// state that a balance update has removed.
constexpr const char* kMachine = R"(
  <iapPackStates id="140402">
    <stateMachine>
      <state id="1">
        <transition stateId="7"/>
        <transition stateId="2" duration="PT1H"><requirements><iapPackTimedOutInStateRequirement/></requirements></transition>
      </state>
      <state id="2"><transition stateId="9"/></state>
    </stateMachine>
  </iapPackStates>
  <iapPack id="89001" name="Pack" skuId="pack" duration="PT2H" defaultUSD="299"><components><stackable id="1"/></components></iapPack>)";

class OfferPacksTest : public PlayerFixture {
protected:
    // The clock is frozen before a test touches the pack states, because the first state takes its
    // start time from it and is compared with kStart. Taking the journal entries at the end drops
    // whatever the set-up wrote, so a test sees just its own.
    OfferPacksTest() {
        Clock::Freeze(kStart);
        GameData::Load(kMachine);
        journal.TakeEntries();
    }
    // The frozen clock is global and would otherwise carry over into the tests that run next.
    ~OfferPacksTest() override { Clock::Reset(); }

    // Looks the item up on each call and adds it if the player has none, so the first call in a
    // test is also what puts the machine into its first state.
    IapPackStatesItem& Packs() {
        return *As<IapPackStatesItem>(player.FindOrAddItem(ZarvoConstants::IAP_PACK_STATES_ID));
    }
    // Moves the frozen clock and then makes the DateTimeManager, if there is one, drop the time it
    // holds. It does not change the instants a test passes by hand, so both have to be moved by
    // the same amount.
    static void Skip(double seconds) {
        Clock::Advance(TimeSpan::FromSeconds(seconds));
        if (DateTimeManager* clock = DateTimeManager::Instance()) {
            clock->Invalidate();
        }
    }
};

TEST_F(OfferPacksTest, APackIsShownOncePerStateAndItsExpiryMovesTheMachineOn) {
    EXPECT_EQ(Packs().StateMachineState()->description->id, 1);
    EXPECT_EQ(Packs().StateMachineState()->createIapPackStartTime, kStart);
    // State 1 has two ways out and neither is open: state 7 is not defined in kMachine, and state
    // 2 requires a pack that has run out.
    EXPECT_FALSE(Packs().TryUpdateMachineState(kStart)) << "the first state has no transition yet";
    EXPECT_THAT(journal.TakeMethods(), IsEmpty()) << "the first state is not journalled";

    IapPackState* pack = Packs().TryCreateIapPackState(kStart);
    ASSERT_TRUE(pack);
    EXPECT_FALSE(pack->IsStarted());
    pack->Start(kStart);
    // Taking the methods here also empties the journal, so the entries taken after the step belong
    // to that step alone.
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("AddIapPackState", "StartIapPackState"));
    EXPECT_TRUE(pack->IsActive(kStart, &player));
    EXPECT_FALSE(Packs().TryCreateIapPackState(kStart.AddSeconds(60)));

    Skip(3 * 3600);
    const DateTime now = kStart.AddSeconds(3 * 3600);
    EXPECT_FALSE(pack->IsActive(now, &player));
    EXPECT_FALSE(Packs().TryCreateIapPackState(now)) << "no second pack in the state it was shown in";
    // The pack runs from 10:00 to 12:00 and the transition adds an hour, which makes 13:00. That
    // is exactly the instant passed in, so the boundary itself has to count as due.
    ASSERT_TRUE(Packs().TryUpdateMachineState(now));
    // From the pack's expiry, not from the step: two hours and then one.
    EXPECT_EQ(Packs().StateMachineState()->createIapPackStartTime, kStart.AddSeconds(3 * 3600));
    const std::vector<JsonValue> entries = journal.TakeEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]["method"].AsString(), "EnterIapPackStateMachineState");
    EXPECT_EQ(entries[0]["stateId"].AsInt(), 2);
    // Milliseconds since 1970 are about 1.7 trillion for this date, far beyond 32 bits, hence the
    // 64-bit read.
    EXPECT_EQ(entries[0]["iapPackStartTime"].AsInt64(), kStart.AddSeconds(3 * 3600).EpochMilliseconds());

    EXPECT_FALSE(Packs().TryUpdateMachineState(now)) << "a state that is gone is no way out";
    EXPECT_FALSE(Packs().TryCreateIapPackState(now)) << "the pack is not repeatable";
}

// The purchase ends the pack at kStart itself, with its two hours still to run. The later call at
// 14:00 then shows that owning the pack keeps it from being created again.
TEST_F(OfferPacksTest, ABoughtPackEndsAndIsNotChosenAgain) {
    IapPackState* pack = Packs().TryCreateIapPackState(kStart);
    pack->Start(kStart);
    Give(89001);
    EXPECT_FALSE(pack->IsActive(kStart, &player));
    Skip(3 * 3600);
    // The result is left unchecked: the test is about the choice of pack an hour later, not about
    // this step.
    Packs().TryUpdateMachineState(kStart.AddSeconds(3 * 3600));
    Skip(3600);
    EXPECT_FALSE(Packs().TryCreateIapPackState(kStart.AddSeconds(4 * 3600)));
}

TEST_F(OfferPacksTest, ARepeatablePackSellsUpToItsLimitInEachAppearance) {
    // Defines pack 89001 again with a limit of two purchases, while the machine loaded by the
    // constructor still chooses it by the same id.
    GameData::Load(R"(<iapPack id="89001" name="Pack" skuId="pack" duration="PT2H" consumable="true" repeatable="true"
                               maxPurchaseAmountAllowed="2"><components><stackable id="1"/></components></iapPack>)");
    IapPackState* pack = Packs().TryCreateIapPackState(kStart);
    pack->Start(kStart);
    auto* transactions = As<IapTransactionItem>(player.FindOrAddItem(ZarvoConstants::IAP_TRANSACTION_ID));
    for (int bought = 1; bought <= 2; ++bought) {
        Give(89001);
        // Each purchase gives the product and records a transaction with its time. The time
        // decides which appearance the purchase counts for: 10:01 lies in the one that began at
        // 10:00, so two records reach the limit.
        transactions->FullfillTransaction(89001, "t" + std::to_string(bought), kStart.AddSeconds(60));
    }
    EXPECT_FALSE(pack->IsActive(kStart.AddSeconds(120), &player)) << "bought up in this appearance";
    // Sets the start directly to 14:00 to stand for a second appearance. Both purchases at 10:01
    // now lie before it, so at 14:01 none of the limit is used up.
    pack->startTime = kStart.AddSeconds(4 * 3600);
    EXPECT_TRUE(pack->IsActive(kStart.AddSeconds(4 * 3600 + 60), &player)) << "a new appearance sells again";
}

TEST_F(OfferPacksTest, ASavedStateOfAPackOrStateThatIsGoneIsLeftOut) {
    const auto record = Make<IapPackStatesItemNode>();
    // 89001 is the pack in kMachine and 80999 has no pack to belong to, so just one of the two
    // records may survive the read.
    for (const int id : {89001, 80999}) {
        record->states.push_back(Make<IapPackStateNode>());
        record->states.back()->id = id;
        record->states.back()->startTime = DateTime::Min().EpochMilliseconds();
    }
    record->stateMachineState = Make<IapPackStateMachineStateNode>();
    // The machine has states 1 and 2 only, so this id cannot be resolved.
    record->stateMachineState->id = 5;
    Packs().ReadSaveData(*record);

    ASSERT_EQ(Packs().States().size(), 1u);
    EXPECT_FALSE(Packs().States()[0]->IsStarted()) << "year one stands for a pack that waits to be shown";
    EXPECT_EQ(Packs().StateMachineState()->description->id, 1) << "made anew in the first state";
    const auto written = As<IapPackStatesItemNode>(Packs().WriteSaveData());
    // The waiting pack has to be written with the same minimum time it was read with, or it would
    // count as started after the next load.
    EXPECT_EQ(written->states[0]->startTime, DateTime::Min().EpochMilliseconds());
}

}  // namespace
