/*
 * Reads records from JSON and writes them back, to pin down how the text maps to classes and
 * fields. A class key picks the class to build, the fields are then converted to their declared
 * kinds, and a value that cannot be converted ends the whole read with a DataError. Text that is
 * no object at all is milder and gives a default record. The last test covers the helpers that
 * turn times into milliseconds, which depend on the zone set in Clock.
 */
#include "game/server/records/JsonNode.h"

#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "engine/base/Json.h"
#include "game/server/records/ActorNodes.h"
#include "game/server/records/ChatMessageNode.h"
#include "game/server/records/JsonSaveUtils.h"
#include "game/server/records/LocalPlayerNode.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/MessageNodes.h"
#include "game/server/records/OrderNodes.h"
#include "game/server/records/ResponseNodes.h"
#include "game/server/records/WorldNodes.h"

namespace {

using Utils::JsonNode;

TEST(JsonNode, WritesZeroesLeavesOutNullsAndNamesOnlyDerivedClasses) {
    EXPECT_EQ(Make<ItemNode>()->ToJSONString(), R"({"id":0,"uid":0})");
    EXPECT_EQ(Make<LootsNode>()->ToJSONString(), "{}");

    auto building = Make<BuildingItemNode>();
    // The class key appears because BuildingItemNode derives from ItemNode; the plain ItemNode
    // above is written without one. The unset layouts are left out, whereas an empty list is
    // written as [].
    EXPECT_EQ(building->ToJSONString(), R"({"_t":"BuildingItemNode","id":0,"uid":0,"gifted":false})");
    building->layouts = {};
    EXPECT_EQ(building->ToJSONString(), R"({"_t":"BuildingItemNode","id":0,"uid":0,"gifted":false,"layouts":[]})");

    auto timer = Make<AppointmentNode>();
    // A float must be written in its shortest form. Widened to a double first, it would come out
    // as 0.10000000149.
    timer->duration = 0.1f;
    EXPECT_EQ(timer->ToJSONString(), R"({"startTime":0,"duration":0.1,"skipped":false})");
}

TEST(JsonNode, APlayerRecordReadsBackAsItWasWritten) {
    // The literal is raw, so the escapes in userId reach the JSON parser untouched. The first item
    // has no class key and is read as the declared ItemNode, while the others name derived
    // classes.
    const JsonValue record = JsonValue::Parse(R"({
        "_t": "LocalPlayerNode", "version": 3, "createdAt": 1700000000000, "userId": "a\"d\\ä\n", "friendCode": "",
        "sessionId": 4, "guildEventData": {"id": 7, "orders": 2, "points": 90},
        "items": [
            {"id": 11001, "uid": -2, "components": [{"_t": "StackableComponentNode", "id": 1, "count": 50}]},
            {"_t": "RoomItemNode", "id": 5, "uid": 6, "layouts": [
                {"id": 1, "x": -3, "y": 4, "sizeX": 5, "sizeY": 6, "facing": 0, "wallpapers": [],
                 "tileGrid": {"tileIds": [1, 2]}}]},
            {"_t": "FoodTruckOrderItemNode", "id": 8, "uid": 9, "helpRequestCount": 1, "rewardCollected": false,
             "templateId": 3, "isGolden": true, "duration": {"startTime": 5, "duration": 1.5, "skipped": true},
             "loots": {"rewards": [{"_t": "LootItemRewardNode", "count": 2, "id": 40}]},
             "ingredients": [{"_t": "FoodTruckOrderIngredientNode", "id": 40, "count": 3, "rewardCollected": false,
                              "helpRequested": true,
                              "acceptedHelp": {"_t": "FoodTruckHelpMessageNode", "helperId": "bo", "orderId": 8,
                                               "index": 0}}]}],
        "messages": [{"_t": "GuildPromoteMessageNode", "guildLogo": 1, "guildLogoBg": 2, "time": 3, "rank": "MANAGER"}]
    })");
    const auto player = JsonNode::Create<LocalPlayerNode>(record);
    // Parsed values are compared, so the layout of the literal above does not matter.
    EXPECT_EQ(JsonValue::Parse(player->ToJSONString()), record) << player->ToJSONString();
}

TEST(JsonNode, TheClassKeyChoosesOnlyWithinTheDeclaredFamily) {
    const auto classOf = [](std::string_view key) {
        const JsonNode& item = *JsonNode::Create<ItemNode>(JsonValue::Object({{"_t", key}}));
        return JsonNode::NameOf(typeid(item));
    };
    EXPECT_EQ(classOf("RestaurantOrderItemNode"), "RestaurantOrderItemNode");
    // LootCoinRewardNode is a known class but no kind of ItemNode, so the key is ignored just like
    // an unknown one.
    EXPECT_EQ(classOf("LootCoinRewardNode"), "ItemNode");
    EXPECT_EQ(classOf("NoSuchNode"), "ItemNode");

    // The first two elements name no class that can be built here and come back empty. They keep
    // their places, so the coin reward stays at index 2.
    const auto loots = JsonNode::Create<LootsNode>(
        R"({"rewards": [{"count": 1}, {"_t": "LootValueRewardNode"}, {"_t": "LootCoinRewardNode", "count": 5}]})");
    ASSERT_EQ(loots->rewards.size(), 3u);
    EXPECT_FALSE(loots->rewards[0]);
    EXPECT_FALSE(loots->rewards[1]);
    EXPECT_EQ(RecordAs<LootCoinRewardNode>(*loots->rewards[2]).count, 5);
    EXPECT_THROW(RecordAs<LootExpRewardNode>(*loots->rewards[2]), DataError);
}

TEST(JsonNode, TextThatIsNoObjectGivesTheDefaults) {
    // The last text is an object, but a null value and an unknown key both leave the defaults
    // alone.
    for (const char* text : {"", "[1]", "7", "not json", R"({"uid": null, "other": 1})"}) {
        EXPECT_EQ(JsonNode::Create<ItemNode>(text)->ToJSONString(), R"({"id":0,"uid":0})") << text;
    }
    // In contrast to ItemNode, a MessageNode without a class key gives no record at all.
    EXPECT_FALSE(JsonNode::Create<MessageNode>(""));
}

TEST(JsonNode, ConvertsBetweenPlainKinds) {
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Cutting off would give 3 for
    // the latter, and rounding up would give 3 for the former.
    const std::pair<const char*, int> numbers[] = {{"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"true", 1}, {R"("12")", 12}};
    for (const auto& [text, expected] : numbers) {
        EXPECT_EQ(JsonNode::Create<ItemNode>(std::string(R"({"id":)") + text + "}")->id, expected) << text;
    }
    EXPECT_TRUE(JsonNode::Create<AppointmentNode>(R"({"skipped": 2})")->skipped);
    EXPECT_TRUE(JsonNode::Create<AppointmentNode>(R"({"skipped": "TRUE"})")->skipped);
    EXPECT_EQ(JsonNode::Create<AppointmentNode>(R"({"duration": "1.5"})")->duration, 1.5f);
    EXPECT_EQ(JsonNode::Create<LocalPlayerNode>(R"({"userId": 42})")->userId, "42");
    EXPECT_EQ(JsonNode::Create<ChatMessageNode>(R"({"textParams": {"n": 3}})")->textParams->At("n"), "3");
    // A rank can be read from its number as well as from its name, such as MANAGER in the record
    // above.
    EXPECT_EQ(JsonNode::Create<GuildPromoteMessageNode>(R"({"rank": 1000})")->rank, GuildMembershipRankType::LEADER);
    // The offset is taken off on reading: 17:05 at +01:00 is 16:05 in UTC.
    EXPECT_EQ(JsonNode::Create<OtherAccountResponseNode>(R"({"updateTime": "2024-03-09T17:05:00+01:00"})")->updateTime,
              DateTime(2024, 3, 9, 16, 5));
}

TEST(JsonNode, AValueThatDoesNotFitEndsTheRead) {
    // The first number is one above the largest 32-bit int, and 1e30 is beyond 64 bits. The others
    // have the wrong shape, a null inside a list, or a rank name that does not exist. The errors
    // deep inside items and messages must reach the caller too, not just those at the top level.
    for (const char* text : {
             R"({"sessionId": 2147483648})",
             R"({"createdAt": 1e30})",
             R"({"sessionId": "many"})",
             R"({"userId": []})",
             R"({"items": 3})",
             R"({"items": [null]})",
             R"({"guildEventData": []})",
             R"({"items": [{"_t": "QuestItemNode", "viewedQuestIds": [null]}]})",
             R"({"items": [{"_t": "PlayerPropertiesItemNode", "timeOffset": 1e300}]})",
             R"({"messages": [{"_t": "GuildPromoteMessageNode", "rank": "EMPEROR"}]})",
         }) {
        EXPECT_THROW(JsonNode::Create<LocalPlayerNode>(text), DataError) << text;
    }
}

TEST(JsonNode, ThePlaceholderLastNameIsNeverKept) {
    // The placeholder is turned into an empty name both on reading and in the setter. That differs
    // from nullopt, which stays absent.
    const auto name = JsonNode::Create<StaffActorComponentNode>(R"({"lastName": "Lastname"})");
    EXPECT_EQ(name->LastName(), "");
    name->SetLastName("Lastname");
    EXPECT_EQ(JsonNode::SerializeNode(*name)["lastName"], "");
    name->SetLastName(std::nullopt);
    EXPECT_FALSE(name->LastName());
}

TEST(JsonNode, AnErrorHasACompositeCodeOnlyWithAllThreeCodes) {
    const auto error = JsonNode::Create<ServerErrorNode>(R"({"serviceCode": 1, "methodCode": 5, "errorCode": 13})");
    EXPECT_EQ(error->CompositeCode(), "1-5-13");
    // Zero counts as a missing code, so there is no composite at all instead of "1-0-13".
    error->methodCode = 0;
    EXPECT_FALSE(error->CompositeCode());
}

TEST(JsonSaveUtils, TimesAreWholeMillisecondsInUtc) {
    using namespace Utils::JsonSaveUtils;
    Clock::SetZone("GMT+02:00");
    // A tick is 100 nanoseconds, so 9000 ticks are 0.9 milliseconds, which is cut to 0 and not
    // rounded to 1.
    EXPECT_EQ(WriteDateTime(DateTime::UnixEpoch() + TimeSpan::FromTicks(9000)), 0);
    // A time of unspecified kind is taken as local: 02:00:01 at +02:00 is one second after the
    // epoch.
    EXPECT_EQ(WriteDateTime(DateTime(1970, 1, 1, 2, 0, 1, DateTimeKind::Unspecified)), 1000);
    // Here the local clock reading is counted as if it were UTC. The epoch reads 02:00 in this
    // zone, hence two hours in milliseconds.
    EXPECT_EQ(WriteDateTimeAsLocalTime(DateTime::UnixEpoch()), 7'200'000);
    // The value -1 lies before the epoch and must not be cut to 0 on the way.
    for (const std::int64_t milliseconds : {std::int64_t{-1}, std::int64_t{1'700'000'000'123}}) {
        EXPECT_EQ(WriteDateTime(ReadDateTime(milliseconds)), milliseconds);
    }
    // The zone is shared by the whole process and would otherwise carry over into later tests.
    Clock::Reset();
}

}  // namespace
