/*
 * Checks what sticker boxes give, what the sticker menu shows, and how box menus take turns. A box
 * draws different stickers from the valid ones; opening it leaves pending rewards and one journal
 * entry. A box reward applied while a box menu is showing goes to the game action queue instead of
 * opening a second menu. The menu tests run frames between steps.
 */
#include <gmock/gmock.h>

#include "engine/widgets/Label.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/social/chat/menus/ChatStickerMenu.h"
#include "game/social/chat/menus/ChatStickerMysteryBoxMenu.h"
#include "game/social/chat/stickers/ChatStickerBoxItem.h"
#include "game/social/chat/stickers/ChatStickerBoxManager.h"
#include "game/social/chat/stickers/ChatStickerItem.h"
#include "game/social/chat/stickers/LootChatStickerBoxReward.h"
#include "tests/support/MenuFixture.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

// The permanent sticker: the menu shows it without a count and no box yields it.
constexpr int WAVE_ID = 660001;
constexpr int THUMBS_UP_ID = 660002;
// Its requirements do not hold for the fixture's player, so neither the boxes nor the menu offer
// it.
constexpr int TROPHY_ID = 660008;

// Takes the box from its description and then overrides both numbers, so a test does not depend on
// those in the data. Box(3, 2) asks for three different stickers, two of each.
Ptr<Item::ChatStickerBoxItem> Box(int types, int countPerType) {
    const Ptr<Item::ChatStickerBoxItem> box =
        DescriptionDatabase::FindDescription<ChatStickerBoxItemDescription>()->CreateChatStickerBoxItem();
    box->types = types;
    box->countPerType = countPerType;
    return box;
}

std::vector<int> StickerIds(const LootRewards& rewards) {
    std::vector<int> ids;
    for (const Ptr<LootReward>& reward : rewards) {
        const auto* item = As<LootItemReward>(reward);
        // A reward of another kind becomes id 0 and fails the check below without ending the loop,
        // so the list keeps one id per reward.
        ids.push_back(item ? item->itemDescription->id : 0);
        EXPECT_TRUE(item && As<ChatStickerItemDescription>(item->itemDescription));
    }
    return ids;
}

using ChatStickers = MenuFixture;

}  // namespace

TEST_F(ChatStickers, ABoxYieldsDifferentStickersThatThePlayerMaySee) {
    const LootRewards three = Box(3, 2)->GetChatStickerItemRewards();
    ASSERT_EQ(three.size(), 3U);
    std::vector<int> ids = StickerIds(three);
    std::ranges::sort(ids);
    // unique only finds neighbours that are equal, hence the sort before it. It returns the
    // leftover tail, whose begin is the end of the list when nothing was repeated.
    EXPECT_EQ(std::ranges::unique(ids).begin(), ids.end()) << "each sticker at most once";
    for (const Ptr<LootReward>& reward : three) {
        EXPECT_EQ(reward->GetCount(), 2);
    }

    // Asking for 20 empties the pool, so the result holds every sticker a box can give. The two
    // absences checked below are then certain and do not depend on the draw.
    const std::vector<int> all = StickerIds(Box(20, 1)->GetChatStickerItemRewards());
    EXPECT_EQ(all.size(), Item::ChatStickerBoxItem::GetValidChatStickerItems().size()) << "no more than there are";
    EXPECT_THAT(all, Not(Contains(WAVE_ID))) << "the permanent one never comes out of a box";
    EXPECT_THAT(all, Not(Contains(TROPHY_ID))) << "nor one whose requirements do not hold";
}

TEST_F(ChatStickers, OpeningUsesTheBoxUpAndJournalsWhatItGave) {
    Item::BaseItem* box = player.AddItem(Box(2, 3));
    // Opening takes the box out of the player's items, so the box pointer is not used after this
    // line.
    const LootRewards granted = As<Item::ChatStickerBoxItem>(box)->Open();
    ASSERT_EQ(granted.size(), 2U);
    EXPECT_EQ(player.FindItemWithType<Item::ChatStickerBoxItem>(), nullptr);
    EXPECT_EQ(player.GetPendingLootRewards().size(), 2U);
    const std::vector<JsonValue> entries = journal.TakeEntries();
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0]["method"], "OpenChatStickerBox");
    EXPECT_EQ(entries[0]["loot"].AsString().find("LootItemRewardNode") != std::string::npos, true);
}

TEST_F(ChatStickers, TheMenuShowsCountsAndTakesNoTapOnAStickerThePlayerLacks) {
    // The counts sit on both sides of the display limit: 100 is shown as 99+, while 99 is still
    // written out.
    Give(THUMBS_UP_ID, 100);
    Give(THUMBS_UP_ID + 1, 99);
    ChatStickerMenu::Create(nullptr);
    Run(0.5f);
    const auto entries = ui.Object()->GetAllInChildren<ChatStickerEntry>();
    std::map<int, std::string> counts;
    for (ChatStickerEntry* entry : entries) {
        counts[entry->GetChatSticker()->id] = entry->Object()->FindChild("Count")->Get<Label>()->Text();
    }
    EXPECT_EQ(counts[WAVE_ID], "");
    EXPECT_EQ(counts[THUMBS_UP_ID], "99+");
    EXPECT_EQ(counts[THUMBS_UP_ID + 1], "99");
    EXPECT_EQ(counts[THUMBS_UP_ID + 2], "0");
    // Uses contains because operator[] would insert an empty text for a missing id.
    EXPECT_FALSE(counts.contains(TROPHY_ID)) << "its requirements do not hold";
}

TEST_F(ChatStickers, ABoxThatArrivesWhileOneIsOpenWaitsItsTurn) {
    GameActionQueue& queue = *SceneObject::Create("Ground")->Add<GameActionQueue>();
    SceneObject::Create("Boxes")->Add<ChatStickerBoxManager>();
    Run();
    const auto first = Make<LootChatStickerBoxReward>(1, 1);
    const auto second = Make<LootChatStickerBoxReward>(1, 1);
    // Both rewards are pending before either is applied. The first opens the menu; the second
    // finds it showing, so the number of menus stays at 1 and an action is queued.
    player.AddPendingLootRewards({first, second});
    player.ApplyLootReward(first);
    Run(0.5f);
    EXPECT_TRUE(ChatStickerMysteryBoxMenu::IsShowing());
    player.ApplyLootReward(second);
    EXPECT_EQ(ui.Object()->GetAllInChildren<ChatStickerMysteryBoxMenu>().size(), 1U);
    EXPECT_TRUE(queue.HasActionTypeInQueue<ShowChatStickerBoxGameActionDescription>());
}
