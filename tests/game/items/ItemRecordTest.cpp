/*
 * Proves that saved progress survives being read and written again. A table of hand-written
 * records covers items with state in the middle of a game, a walk over the loaded descriptions
 * covers items as they are first created, and the last test does the same for a whole player. All
 * three turn a record into a live object, let it write itself, and compare the outcome with the
 * start. A field that is written but not read, or read but not written, therefore shows up as a
 * difference.
 */
#include "game/server/records/ItemNodes.h"
#include "game/server/records/JsonSaveUtils.h"
#include "tests/game/items/ItemsFixture.h"

namespace {

// One row of the table. To add one, take an id from the real data or supply a description with the
// same id, as the room row does with 270001. The record must hold exactly what the item writes,
// for a member left out here but written by the item fails the comparison just as a lost one does.
// Values are expected back as they came, even odd ones such as a facing of 7 in the building row,
// so a clamp added on either side would break a row.
struct SavedItem {
    // Identifies the row in the trace of a failure; nothing is looked up by it.
    const char* name;
    /// Game data that the record needs besides the real data.
    const char* descriptions;
    /// As the item writes it, with every field away from its default.
    const char* record;
};

/// The player's progress rests on this table: every item or component class that has state gets a row.
constexpr SavedItem kSavedItems[] = {
    {"Plain", "", R"({"id":9003,"uid":4})"},
    {"Stackable", "", R"({"id":11001,"uid":-2,"components":[{"_t":"StackableComponentNode","id":1,"count":321}]})"},
    {"Voucher", "", R"({"id":145002,"uid":5,"components":[{"_t":"StackableComponentNode","id":1,"count":2}]})"},
    {"Sticker", "", R"({"id":9004,"uid":6,"components":[{"_t":"StackableComponentNode","id":1,"count":3}]})"},
    {"IapTransaction", "",
     R"({"_t":"IapTransactionItemNode","id":140401,"uid":8,
         "fulfilledTransactions":[{"iapId":80001,"transactionId":"a-1","time":1700000000000}]})"},
    {"RateOurApp", "",
     R"({"_t":"RateOurAppItemNode","id":1010001,"uid":16,"count":3,
         "cooldown":{"startTime":1700000000123,"duration":30.5,"skipped":true},"displayDialog":true})"},
    {"VideoAd", "",
     R"({"_t":"VideoAdItemNode","id":450001,"uid":19,"lastCompleteTime":1700000000123,
         "rewardsLeft":[{"_t":"LootCoinRewardNode","count":90},{"_t":"LootPromoCashRewardNode","count":1}]})"},
    {"IapPackStates", "",
     R"({"_t":"IapPackStatesItemNode","id":140402,"uid":17,
         "states":[{"id":80202,"startTime":1700000000123},{"id":80201,"startTime":-62135596800000}],
         "stateMachineState":{"id":2,"iapPackStartTime":1700000000456,"maxPricePoint":499}})"},
    {"IapIndicators", "",
     R"({"_t":"IapIndicatorItemNode","id":140406,"uid":18,
         "iapIndicators":[{"iapId":80301,"lastDisplayTime":1700000000123},{"iapId":80201,"lastDisplayTime":0}]})"},
    {"FreeOffer", "", R"({"_t":"FreeOfferItemNode","id":450101,"uid":19,"claimCount":2})"},
    {"PlayerProperties", "",
     R"({"_t":"PlayerPropertiesItemNode","id":140301,"uid":7,"levelId":12004,"spentPaidCash":true,"timeOffset":1.5,
         "lastReadChatMessageTime":1700000000123,"lastReadGuildMessageTime":1700000000456,"ordersComplete":12,
         "badgeState":{"unviewed":[7,3],"viewed":[9]},"useAvatarPortrait":true,"disableGuildInvites":true,
         "migrations":["rooms"]})"},
    {"Room", R"(<room id="270001"/>)",
     R"({"_t":"RoomItemNode","id":270001,"uid":14,
         "layouts":[{"id":2,"x":3,"y":4,"sizeX":2147483647,"sizeY":0,"facing":0,
                     "wallpapers":[{"id":7,"facing":9,"side":1}],"tileGrid":{"tileIds":[1,0,2]}}]})"},
    {"Building", R"(<buildingItem id="250005"><components><buildableBuilding id="1"/></components></buildingItem>)",
     R"({"_t":"BuildingItemNode","id":250005,"uid":9,"gifted":false,
         "layouts":[{"id":2,"x":3,"y":4,"facing":1},{"id":1,"x":2147483647,"y":-9,"facing":7}],
         "components":[{"_t":"BuildableBuildingComponentNode","id":1,"unpacked":true,
                        "appointment":{"startTime":1700000000123,"duration":30.5,"skipped":true}}]})"},
    {"Layout", R"(<layout id="275001"/>)",
     R"({"_t":"LayoutItemNode","id":275001,"uid":10,"activeLayoutId":2,"slots":[{"id":1},{"id":2,"name":"Park"}]})"},
    {"RandomDrop", "", R"({"_t":"RandomDropItemNode","id":100004,"uid":9,"bucketIds":[100102,100101,100101]})"},
    {"RandomDropBucket", "",
     R"({"_t":"RandomDropBucketItemNode","id":100101,"uid":10,
         "rewards":[{"_t":"LootItemRewardNode","id":49001,"count":2},{"_t":"LootCoinRewardNode","count":7}]})"},
    {"MysteryBox", "",
     R"({"_t":"MysteryBoxItemNode","id":101001,"uid":11,"resetCount":2,
         "bucket":{"_t":"RandomDropBucketItemNode","id":101101,"uid":0,"loots":[101202,101205]}})"},
    {"ScriptGroup", R"(<scripts id="309001" persist="true"/>)",
     R"({"_t":"ScriptGroupItemNode","id":309001,"uid":12,"rewardsCollected":true})"},
    {"Quests",
     R"(<storyQuest id="319001"><tasks><bookmarkFriend id="1" count="3"/><consumeIngredient id="2"/></tasks></storyQuest>)",
     R"({"_t":"QuestItemNode","id":140408,"uid":13,"completeQuestIds":[310001],"viewedQuestIds":[310001,319001],
         "quests":[{"_t":"StoryQuestNode","id":319001,"startTime":1700000000123,"tasks":[
           {"_t":"BookmarkFriendTaskNode","id":1,"nudge":true,"progress":1,"skipped":true,"friendIds":["ann"]},
           {"_t":"ConsumeIngredientTaskNode","id":2,"nudge":false,"complete":true}]}]})"},
    {"Achievements", "",
     R"({"_t":"AchievementsItemNode","id":900001,"uid":15,
         "achievements":[{"id":900102,"progressValue":7,"rewardCollected":false},
                         {"id":900101,"progressValue":5,"rewardCollected":true}]})"},
    {"Stash", "", R"({"_t":"StashItemNode","id":144201,"uid":8,"items":[{"id":9003,"count":2}],"statefulItems":[]})"},
    {"Storage", "", R"({"_t":"IngredientStorageItemNode","id":142003,"uid":9,"count":7,"upgradeLevel":3})"},
    {"ThoughtSlots", "",
     R"({"_t":"ThoughtSlotsItemNode","id":74001,"uid":11,"purchasedSlots":2,
         "thoughtSlots":[{"thoughtId":71002,"slotId":4,
                          "appointment":{"startTime":1700000000123,"duration":30.5,"skipped":true}}]})"},
    {"SupplyShed", "",
     R"({"_t":"BuildingItemNode","id":204018,"uid":12,"gifted":false,"layouts":[{"id":1,"x":3,"y":4,"facing":1}],
         "components":[{"_t":"SupplyShedComponentNode","id":1,"levelIndex":1,
                        "boxes":[{"itemId":41102,"itemCount":2,"slotId":2,
                                  "appointment":{"startTime":1700000000123,"duration":30.5,"skipped":true}}]}]})"},
    {"FoodBuilding", "",
     R"({"_t":"BuildingItemNode","id":200001,"uid":13,"gifted":false,"layouts":[{"id":1,"x":5,"y":6,"facing":2}],
         "components":[
           {"_t":"BuildableBuildingComponentNode","id":1,"unpacked":true,
            "appointment":{"startTime":0,"duration":0,"skipped":true}},
           {"_t":"FoodBuildingComponentNode","id":3,"additionalQueueSlots":2,
            "appointment":{"startTime":1700000000123,"duration":10,"skipped":true},
            "activeProduct":{"id":62001,"levelIndex":1},"queuedProducts":[{"id":62001,"levelIndex":2}],
            "completedProducts":[{"id":62001,"appointment":{"startTime":1690000000123,"duration":10,"skipped":false},
                                  "loots":{"rewards":[{"_t":"LootItemRewardNode","count":2,"id":42001}]}}]}]})"},
    {"Avatar", "",
     R"({"_t":"GameActorItemNode","id":1001,"uid":14,"bodySize":2,"gender":1,"outfit":2,
         "components":[{"_t":"StaffActorComponentNode","id":1,"staffId":3001,"firstName":"Ada","lastName":"Byron"}],
         "equippedAvatarItems":[{"_t":"EquippedAvatarItemNode","id":0,"uid":0,"itemId":4403501,"outfits":[1,2,4]}]})"},
    {"Product", "", R"({"_t":"ProductItemNode","id":62001,"uid":10,"levelIndex":1,"exp":7})"},
    {"ChatStickerBox", "", R"({"_t":"ChatStickerBoxItemNode","id":660101,"uid":11,"typeCount":3,"countPerType":2})"},
    {"UsedPredefinedOrders", "",
     R"({"_t":"UsedPredefinedOrdersItemNode","id":230201,"uid":11,"orderId":230001,"usedIds":[2,1]})"},
    {"ServingOrder", "",
     R"({"_t":"ServingOrderItemNode","id":230202,"uid":12,"startTime":1700000000123,"ingredientIds":[42001]})"},
    {"Relationships", "",
     R"({"_t":"RelationshipItemNode","id":140501,"uid":14,
         "relationships":[{"userId":"3101","level":2,"socialExp":7,"npc":true},
                          {"userId":"ada","level":42,"socialExp":0,"npc":false}],
         "randomFriendIds":["bo"],"hiddenIds":["cy"]})"},
    {"HelpExp", "",
     R"({"_t":"HelpExpItemNode","id":140502,"uid":15,
         "cooldown":{"startTime":1700000000123,"duration":14400,"skipped":false},"points":12})"},
    {"SocialWorkstation", "",
     R"({"_t":"SocialWorkstationItemNode","id":1030002,"uid":20,"purchasedSlots":1,
         "cooldown":{"startTime":1700000000123,"duration":14400,"skipped":false},
         "helpers":[{"userId":"ada","productId":346001}],
         "queue":[{"appointment":{"startTime":1700000000123,"duration":600,"skipped":false},"userId":"ada",
                   "productId":346001,"loot":{"rewards":[{"_t":"LootItemRewardNode","count":1,"id":43001}]},
                   "completed":true}],
         "dailyHelpPointsCollected":4,"helpCooldown":{"startTime":1700000000456,"duration":86400,"skipped":false}})"},
    {"SingleUseCodes", "", R"({"_t":"SingleUseCodesItemNode","id":140002,"uid":16,"codes":["7","9"]})"},
    {"NewsStates", "",
     R"({"_t":"NewsStatesItemNode","id":147201,"uid":18,"newsStates":[{"newsId":920001,"clickCount":2,
         "lastReadTime":1700000000123,"autoShowCount":1,"lastAutoShowTime":1700000000456}]})"},
    {"InviteFriends", "",
     R"({"_t":"InviteFriendsItemNode","id":147301,"uid":19,"startTime":1700000000000,"friendsAtStart":["a"],
         "newFriends":["b"]})"},
    {"PromoGiftHistory", "", R"({"_t":"PromoGiftHistoryItemNode","id":147101,"uid":17,"claimedIds":[147111,3]})"},
    {"RestaurantOrder", R"(<npc id="9100"><genericJobTexts><jobText id="4"/></genericJobTexts></npc>)",
     R"({"_t":"RestaurantOrderItemNode","id":230001,"uid":13,"menuOrder":21,"orderType":1,"predefinedOrderId":3,
         "loots":{"rewards":[{"_t":"LootCoinRewardNode","count":7}]},"npcId":9100,"npcJobTextId":4,"pinId":5,
         "ingredients":[{"id":42001,"count":2},{"id":9999,"count":1}],
         "discard":{"startTime":1700000000123,"duration":30.5,"skipped":true}})"},
    {"BingoEvent",
     R"(<bingoEvent id="720100" boardSize="1"><levels><level level="1" points="10"/><level level="2" points="20"/></levels>
        </bingoEvent>)",
     R"({"_t":"BingoEventItemNode","id":720100,"uid":16,"points":40,"level":2,"startTime":1700000000000,
         "board":{"templateId":0,"speedyBingo":{"points":25,"appointment":{"startTime":1700000000123,"duration":900,
                  "skipped":false}},"orders":[{"_t":"BingoEventOrderIngredientNode","id":41001,"count":2,"difficulty":1,
                  "isComplete":true}]},
         "usedPredefinedBoardIds":[720201],"boardsCompleted":3,"boostId":720011,
         "boostAppointment":{"startTime":1700000000123,"duration":3600,"skipped":false}})"},
    {"BingoPendingPrize", "",
     R"({"_t":"BingoEventPendingPrizeItemNode","id":140410,"uid":17,"eventId":720100,"startTime":1700000000000})"},
    {"GuildEvent",
     R"(<guildEvent id="490001"><items/><levels><level level="1" points="10"><subLevel id="1" points="5"/>
        <subLevel id="2" points="8"/></level><level level="2" points="20"/></levels></guildEvent>)",
     R"({"_t":"GuildEventItemNode","id":490001,"uid":18,"itemUids":[-3,-4],"points":9,"level":1,"subLevelId":2,
         "mysteryBoxItems":[],"startTime":1700000000000})"},
    {"GuildEventOrder", R"(<guildEventOrder id="490020" guildEventId="490001" discardDuration="PT10M"/>)",
     R"({"_t":"GuildEventOrderItemNode","id":490020,"uid":19,"loots":{},
         "ingredients":[{"id":42001,"count":3}],"discard":{"startTime":1700000000123,"duration":600,"skipped":false},
         "expire":{"startTime":1700000000000,"duration":7200,"skipped":false},"menuOrder":2,"predefinedOrderId":490071})"},
    {"GuildEventPendingPrize", "",
     R"({"_t":"GuildEventPendingPrizeItemNode","id":140405,"uid":20,"startTime":1700000000000,"guildEventId":490001})"},
    {"DailyReward", "",
     R"({"_t":"DailyRewardItemNode","id":340001,"uid":14,"spinCount":2,"freeSpinTime":1700000000123,"multiplier":2,
         "hasSpin":true})"},
    {"DelayGift", "",
     R"({"_t":"DelayGiftItemNode","id":100501,"uid":15,
         "appointment":{"startTime":1700000000123,"duration":14400,"skipped":true}})"},
    {"AdventCalendar", "",
     R"({"_t":"AdventCalendarItemNode","id":340101,"uid":16,"startTime":1764547200000,"endTime":1766707200000,
         "claimedGiftIds":[1,3]})"},
    {"PrizeTent", "",
     R"({"_t":"PrizeTentItemNode","id":1005001,"uid":17,
         "mysteryBoxItems":[{"_t":"MysteryBoxItemNode","id":101501,"uid":18,"resetCount":0,
                             "bucket":{"_t":"RandomDropBucketItemNode","id":101511,"uid":0,"loots":[101521,101523]}}],
         "viewedMysteryBoxIds":[101501]})"},
    {"Boost", "", R"({"_t":"BoostItemNode","id":140420,"uid":19,"readyAt":1700000000123})"},
    {"Vip", "",
     R"({"_t":"VipItemNode","id":140403,"uid":20,"confirmed":true,
         "invitationPopupAppointment":{"startTime":1700000000123,"duration":86400,"skipped":false},
         "showInvitationPopup":false})"},
};

// Adds the round trip that both item tests share. It involves no player, so the items are read and
// written without an owner.
class ItemRecords : public ItemsFixture {
protected:
    // Takes the text of one item's record and returns what the item makes of it. The descriptions
    // must be loaded beforehand, because the item is built from the one its id names and is then
    // used unchecked.
    static JsonValue ReadAndWrite(const std::string& record) {
        // The record's "_t" selects the kind of node, and records of plain items do without it.
        // The node is held by a temporary that goes at the end of this statement, so the item must
        // have taken over everything it needs by then; the write below cannot lean on the record.
        const Ptr<Item::BaseItem> item = Utils::JsonSaveUtils::ReadItem(*Utils::JsonNode::Create<ItemNode>(record));
        // Going through text instead of comparing nodes puts the writer and the parser to the test
        // as well. The parsed value lets one caller compare by content and the other by text.
        return Json(item->WriteSaveData()->ToJSONString());
    }
};

TEST_F(ItemRecords, EveryKindWritesBackWhatItRead) {
    for (const SavedItem& saved : kSavedItems) {
        // Stays in force for one round, so that a failure names the row it belongs to; the loop
        // goes on with the rows after it.
        SCOPED_TRACE(saved.name);
        // Has to come before the record is read. The building row shows why: its saved component
        // has id 1, which means something only once the description with a component of that id is
        // known.
        GameData::Load(saved.descriptions);
        // The values are chosen so that a narrower type would change them. 2147483647 is the
        // largest 32-bit int, and a 32-bit float could not hold it exactly; 1700000000123 does not
        // fit into 32 bits at all, and its last three digits would vanish if it were cut to whole
        // thousands. The random drop row repeats the bucket 100101, so a list turned into a set
        // would lose an entry.
        const JsonValue written = ReadAndWrite(saved.record);
        // Compares parsed values, so the line breaks inside the raw strings do not matter, and
        // neither does the order of members: the table writes an item reward once with its id
        // first and once with its count first. The written record goes into the message, as a bare
        // comparison would not show what differs.
        EXPECT_TRUE(written == Json(saved.record)) << written.ToString();
    }
}

// Complements the table, whose records hold fields away from their defaults. Here the items are in
// the state in which a player first receives them, so the test catches a default that is left out
// on writing and comes back as something else on reading.
TEST_F(ItemRecords, EveryItemOfTheGameSurvivesItsFirstSave) {
    // Walks the database instead of a list of ids, so a newly added item is covered without
    // touching the test. Descriptions that other code has registered by then take part too.
    for (ItemDescription* description : DescriptionDatabase::FindDescriptions<ItemDescription>()) {
        SCOPED_TRACE(description->GetUniqueName());
        // Made straight from its description, without a player or a uid being set.
        const Ptr<Item::BaseItem> item = description->CreateItem();
        const std::string record = item->WriteSaveData()->ToJSONString();
        // Compares text this time, which is stricter than the table's comparison: the second save
        // must repeat the first down to the order of members and the form of its numbers.
        EXPECT_EQ(ReadAndWrite(record).ToString(), record);

        // Saved state finds its component by id.
        for (Item::ItemComponent* component : item->Components()) {
            // A component that writes nothing has no state to lose and may share an id. For the
            // others the lookup must lead back to the very same object. If two with state both had
            // id 1, it would return one of them for either record, and the other would come back
            // without its state. The food building in the table shows the proper case, with its
            // two components under ids 1 and 3.
            EXPECT_TRUE(!component->WriteSaveData() || item->FindComponentById(component->description->id) == component)
                << "two components have the id " << component->description->id;
        }
    }
}

TEST_F(ItemRecords, ANewPlayerSurvivesHisFirstSave) {
    // A player of the test's own, not the fixture's, so that nothing given to that one gets into
    // the record.
    LocalPlayer fresh;
    // Comes before the fields below are set, so that the reset cannot undo them.
    fresh.ResetDefault();
    // Gives the three fields recognisable values, so that losing one of them changes the record.
    fresh.userId = "ada";
    fresh.friendCode = "ABC123";
    fresh.createdAt = 1700000000000;
    // Kept as text, because it is both the input of the second player and the result expected from
    // it.
    const std::string record = fresh.WriteSaveData()->ToJSONString();
    // Reads the record into a separate player and saves that one, so no state can pass between the
    // two except through the text. Neither side is parsed for the comparison, which makes the
    // order of members and of the player's items count: a container that yields its items in
    // another order after loading fails here.
    EXPECT_EQ(ReadPlayer(record)->WriteSaveData()->ToJSONString(), record);
}

}  // namespace
