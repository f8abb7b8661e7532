/*
 * Checks how a batch of help commands is applied to another player's town, calling the
 * ProcessHelpBatch handler directly on a store. The owner's saved record decides what can be
 * helped, and accepted help shows up both as a success in the helper's answer and as a message to
 * the owner. Commands fail one by one with their own codes, while a batch that is not a list is
 * refused as a whole. Every batch carries a start number, which is how one that is sent again is
 * recognised.
 */
#include <gmock/gmock.h>

#include "backend/Handlers.h"
#include "engine/base/Clock.h"

using namespace Backend;
using testing::SizeIs;

namespace {

constexpr int kArcade = -7;
constexpr int kIdle = -8;
constexpr int kTruck = -9;
constexpr int kTruckOrder = 240002;

/// The owner's town, as his last checkpoint has it: a working arcade, an idle one, and a truck order whose first line
/// asks for help.
std::string OwnersTown() {
    const std::int64_t now = Clock::UtcNow().EpochMilliseconds();
    // The two buildings differ only in uid and in the appointment's start: a second ago for the
    // working one, 0 for the idle one.
    const auto building = [](int uid, std::int64_t start) {
        return JsonValue::Object(
            {{"_t", "BuildingItemNode"},
             {"uid", uid},
             {"components", JsonValue::Array({JsonValue::Object(
                                {{"_t", "FunctionalBuildingComponentNode"},
                                 {"appointment", JsonValue::Object({{"startTime", start}, {"duration", 3600}})}})})}});
    };
    const JsonValue truck =
        JsonValue::Object({{"_t", "FoodTruckOrderItemNode"},
                           {"id", kTruckOrder},
                           {"uid", kTruck},
                           {"ingredients", JsonValue::Array({JsonValue::Object({{"helpRequested", true}}),
                                                             JsonValue::Object({{"helpRequested", false}})})}});
    return JsonValue::Object({{"items", JsonValue::Array({building(kArcade, now - 1000), building(kIdle, 0), truck})}})
        .ToString();
}

class HelpBatchTest : public testing::Test {
protected:
    HelpBatchTest()
        : owner(Player::Create(store, "owner", {OwnersTown(), JsonValue::Object()})),
          helper(Player::Create(store, "helper", {"{}", JsonValue::Object()})) {}

    // Raises the start number each time, so every Send counts as a new batch. To repeat a batch,
    // call SendParameters afterwards, which sends the stored parameters unchanged.
    JsonValue Send(std::vector<JsonValue> commands, const Player& caller) {
        parameters = JsonValue::Object({{"start", ++start}, {"batch", JsonValue::Array(std::move(commands))}});
        return SendParameters(caller);
    }

    JsonValue SendParameters(const Player& caller) {
        Call call{.store = store, .parameters = parameters, .player = caller, .newPlayer = newPlayer};
        return FindFunction("ProcessHelpBatch", "")->handle(call);
    }

    // An empty otherUserId stands for the fixture's owner, so a test names a user only when it
    // means someone else.
    JsonValue Building(const char* method, int uid, const std::string& otherUserId = "") const {
        return JsonValue::Object(
            {{"method", method}, {"otherUserId", otherUserId.empty() ? owner.Id() : otherUserId}, {"uid", uid}});
    }

    // The truck is addressed by its order id and a line index counted from 0, not by its uid as
    // buildings are.
    JsonValue TruckLine(int index) const {
        return JsonValue::Object({{"method", "HelpWithFoodTruckOrder"},
                                  {"otherUserId", owner.Id()},
                                  {"orderId", kTruckOrder},
                                  {"index", index}});
    }

    static std::vector<int> Codes(const JsonValue& answer) {
        std::vector<int> codes;
        for (const JsonValue& error : answer["errors"].Items()) {
            codes.push_back(error["errorCode"].AsInt());
        }
        return codes;
    }

    // Must stay declared above the players: members are initialised in order of declaration, and
    // both players are created in this store.
    Store store{""};
    Player owner;
    Player helper;
    JsonValue parameters;
    std::optional<Snapshot> newPlayer;
    int start = 0;
};

}  // namespace

TEST_F(HelpBatchTest, AWorkingBuildingTakesEachHelperOnceAndARepeatIsRefusedWithItsCode) {
    const JsonValue first = Send({Building("HelpWithFunctionalBuilding", kArcade)}, helper);
    ASSERT_THAT(first["successes"].Items(), SizeIs(1));
    EXPECT_EQ(first["successes"][0]["_t"], "FunctionalBuildingHelpSuccessNode");
    ASSERT_THAT(owner.Messages().Items(), SizeIs(1));
    EXPECT_EQ(owner.Messages()[0]["helperId"], helper.Id());
    EXPECT_EQ(owner.Messages()[0]["uid"], kArcade);

    // This is a new batch, so its commands are really tried. Repeating the same help gives 402,
    // and paying cash for a building already helped gives 403; neither leaves the owner another
    // message.
    const JsonValue again =
        Send({Building("HelpWithFunctionalBuilding", kArcade), Building("HelpWithFunctionalBuildingForCash", kArcade)},
             helper);
    EXPECT_THAT(Codes(again), testing::ElementsAre(402, 403));
    EXPECT_THAT(again["successes"].Items(), testing::IsEmpty());
    EXPECT_THAT(owner.Messages().Items(), SizeIs(1));
}

TEST_F(HelpBatchTest, ABuildingTakesAsManyHelpersAsItHasHelpSlotsAndNoMore) {
    // Slots are keyed by the building's uid written as text, here "-7", and sit in the snapshot's
    // second part rather than in the town's record.
    const JsonValue twoSlots = JsonValue::Object({{"helpSlots", JsonValue::Object({{std::to_string(kArcade), 2}})}});
    const Player busy = Player::Create(store, "busy owner", {OwnersTown(), twoSlots});
    std::vector<int> refusals;
    for (const char* installation : {"first", "second", "third"}) {
        const Player other = Player::Create(store, installation, {"{}", JsonValue::Object()});
        // Collects the number of errors per helper, not their codes: 0 means the help was taken,
        // so 0, 0, 1 shows the third one turned away.
        refusals.push_back(
            std::ssize(Codes(Send({Building("HelpWithFunctionalBuilding", kArcade, busy.Id())}, other))));
    }
    EXPECT_THAT(refusals, testing::ElementsAre(0, 0, 1));
    EXPECT_THAT(busy.Messages().Items(), SizeIs(2));
}

TEST_F(HelpBatchTest, HelpThatNamesNothingHelpableIsRefusedAndTheRestOfTheBatchGoesOn) {
    const JsonValue answer =
        Send({Building("HelpWithFunctionalBuilding", kIdle), Building("HelpWithFunctionalBuilding", 12345),
              Building("HelpWithFunctionalBuilding", kArcade, "nobody"), Building("HelpWithPet", kArcade),
              Building("ReviveTree", kArcade), TruckLine(1), TruckLine(2), TruckLine(7), TruckLine(-1), TruckLine(0)},
             helper);
    EXPECT_THAT(Codes(answer), SizeIs(9));
    ASSERT_THAT(answer["successes"].Items(), SizeIs(1));
    EXPECT_EQ(answer["successes"][0]["_t"], "FoodTruckHelpSuccessNode");
    EXPECT_THAT(Codes(Send({TruckLine(0)}, helper)), testing::ElementsAre(402)) << "a line is helped once";
    EXPECT_THAT(Codes(Send({Building("HelpWithFunctionalBuilding", kArcade, owner.Id())}, owner)), SizeIs(1))
        << "nobody helps himself";
}

TEST_F(HelpBatchTest, ABatchThatComesAgainIsAppliedOnce) {
    Send({Building("HelpWithFunctionalBuilding", kArcade)}, helper);
    // The same start number comes again, so the answer holds neither successes nor errors.
    // Repeating the help in a new batch would give 402 instead.
    const JsonValue repeat = SendParameters(helper);
    EXPECT_THAT(repeat["successes"].Items(), testing::IsEmpty());
    EXPECT_THAT(repeat["errors"].Items(), testing::IsEmpty());
    EXPECT_THAT(owner.Messages().Items(), SizeIs(1));

    // A batch of the wrong kind throws even though start 1 was already used; it is not passed over
    // as a repeat.
    parameters = JsonValue::Object({{"start", 1}, {"batch", "none"}});
    EXPECT_THROW(SendParameters(helper), Refusal);
}

TEST_F(HelpBatchTest, ANumberWithAFractionOrOfAnotherKindIsRefusedAsItsCommandsErrorAndHelpsNothing) {
    JsonValue fractionOfUid = Building("HelpWithFunctionalBuilding", kArcade);
    fractionOfUid.Set("uid", kArcade - 0.4);
    JsonValue uidAsText = Building("HelpWithFunctionalBuilding", kArcade);
    uidAsText.Set("uid", std::to_string(kArcade));
    JsonValue fractionOfLine = TruckLine(0);
    fractionOfLine.Set("index", 0.5);
    JsonValue ownerAsNumber = TruckLine(0);
    ownerAsNumber.Set("otherUserId", 7);
    const JsonValue answer = Send({fractionOfUid, uidAsText, fractionOfLine, ownerAsNumber}, helper);
    EXPECT_THAT(Codes(answer), testing::ElementsAre(5, 5, 5, 5));
    EXPECT_THAT(answer["successes"].Items(), testing::IsEmpty());
    EXPECT_THAT(owner.Messages().Items(), testing::IsEmpty());
    // The same helper succeeds with whole numbers, which shows that the refused commands used up
    // neither the building's slot nor the truck line.
    EXPECT_THAT(Send({Building("HelpWithFunctionalBuilding", kArcade), TruckLine(0)}, helper)["successes"].Items(),
                SizeIs(2))
        << "the same help, whole, is taken";
}
