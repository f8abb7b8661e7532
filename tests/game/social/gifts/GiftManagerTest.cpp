/*
 * Checks the gift inbox from grouping and claiming to sending, suggesting friends and limiting how
 * often the inbox is loaded. The manager is handed a platform and works on the gift list of that
 * platform's local user; here the list is filled by hand. Claims and sends leave traces in the
 * player's gift history and in the stored codes, and later calls consult these to refuse a
 * repeated claim or suggestion. The last tests cover how both records are saved and trimmed.
 */
#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "game/accounts/platforms/GameUser.h"
#include "game/accounts/platforms/NullSocialPlatformManager.h"
#include "game/accounts/socialnetwork/FacebookSocialPlatformManager.h"
#include "game/server/saves/BinaryStream.h"
#include "game/social/gifts/GiftDescription.h"
#include "game/social/gifts/GiftHistory.h"
#include "game/social/gifts/GiftLogic.h"
#include "game/social/gifts/GiftManager.h"
#include "tests/support/PlayerFixture.h"

using testing::ElementsAre;

namespace {

constexpr int kCoinsGift = 147001;
// A request pays nothing when it is claimed; it is gathered into an answer to its sender instead.
constexpr int kRequestForCoins = 147003;

/// A platform whose inbox is whatever the test puts in it, and which remembers what it was asked to delete.
class InboxPlatform : public NullSocialPlatformManager {
public:
    void DeleteGifts(const std::vector<Ptr<Gift>>& gifts) override {
        for (const Ptr<Gift>& gift : gifts) {
            deleted.push_back(gift->id);
            // The id is noted even when the user has no gift list, so a test can check the
            // deletions either way.
            if (localGameUser->gifts) {
                std::erase(*localGameUser->gifts, gift);
            }
        }
    }

    std::vector<std::string> deleted;
};

Ptr<Gift> MakeGift(std::string id, int itemId, std::string sender) {
    auto gift = Make<Gift>();
    gift->id = std::move(id);
    gift->itemId = itemId;
    gift->sender = Make<GameUser>();
    gift->sender->uid = std::move(sender);
    return gift;
}

Ptr<GameUser> Friend(std::string uid, bool plays) {
    auto user = Make<GameUser>();
    user->uid = std::move(uid);
    user->isAppUser = plays;
    return user;
}

class GiftManagerTest : public PlayerFixture {
protected:
    GiftManagerTest() {
        // Adds a gift that is known but carries no loot. It separates being valid from paying: a
        // claim counts it, yet the coins do not change.
        GameData::Load(R"(<gift id="147009" name="Empty"/>)");
        manager = SceneObject::Create("Gifts")->Add<GiftManager>();
        platform = SocialPlatformManager::Create<InboxPlatform>();
        // An inbox that is present and empty, which the optional keeps apart from one that has no
        // value.
        platform->localGameUser->gifts = std::vector<Ptr<Gift>>();
    }

    void Receive(const std::vector<Ptr<Gift>>& gifts) { platform->localGameUser->gifts = gifts; }

    Ref<GiftManager> manager;
    Ptr<InboxPlatform> platform;
    DateTime now = DateTime(2025, 6, 2, 10);
};

}  // namespace

TEST_F(GiftManagerTest, TwoGiftsOfOneKindFromOneSenderMakeOneCollectionAndOneAnswer) {
    const std::vector<Ptr<Gift>> gifts = {MakeGift("1", kRequestForCoins, "ann"), MakeGift("2", kCoinsGift, "bo"),
                                          MakeGift("3", kRequestForCoins, "ann")};
    // Three gifts give two collections. The first keeps ann twice, once for each of her gifts,
    // while the combined request below names her once, so she gets one answer. The coins gift is
    // no request and is missing there.
    const auto collections = manager->GetValidGiftCollections(gifts);
    ASSERT_EQ(collections.size(), 2u);
    EXPECT_EQ(collections[0]->description->id, kRequestForCoins);
    EXPECT_THAT(collections[0]->userIds, ElementsAre("ann", "ann"));
    const auto requests = manager->GetCombinedRequests(gifts);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_THAT(requests[0]->userIds, ElementsAre("ann"));
}

TEST_F(GiftManagerTest, AClaimPaysTheValidGiftsOnceRemembersTheirIdsAndDeletesEvenTheInvalidOnes) {
    // One gift for each outcome: 10 pays, 11 has an unknown description, 12 is a request and 13
    // has no loot. All four are deleted, but only three are counted and 100 coins are paid.
    Receive({MakeGift("10", kCoinsGift, "ann"), MakeGift("11", 999, "bo"), MakeGift("12", kRequestForCoins, "cy"),
             MakeGift("13", 147009, "di")});
    ASSERT_TRUE(manager->HasGifts(platform));
    const int coins = player.Coins();

    manager->ClaimGifts(platform, *platform->localGameUser->gifts, /*isSendEnabled=*/false);

    EXPECT_EQ(player.Coins(), coins + 100) << "the coins gift alone pays; a request and a gift without loot do not";
    EXPECT_THAT(platform->deleted, ElementsAre("10", "11", "12", "13"));
    EXPECT_TRUE(manager->IsCodeClaimed("10"));
    EXPECT_TRUE(manager->IsCodeClaimed("12"));
    EXPECT_FALSE(manager->IsCodeClaimed("11")) << "an unknown gift is not counted";
    EXPECT_EQ(player.giftHistory->giftsClaimedToday, 3);
    EXPECT_TRUE(journal.TakeMethods().empty()) << "a claim journals nothing";

    // The same id arrives again, as it can when a deletion did not reach the platform. The
    // remembered id keeps it from counting as a gift and from paying a second time.
    Receive({MakeGift("10", kCoinsGift, "ann")});
    EXPECT_FALSE(manager->HasGifts(platform)) << "a request that was claimed before pays no more";
    manager->ClaimGifts(platform, *platform->localGameUser->gifts, false);
    EXPECT_EQ(player.Coins(), coins + 100);
}

TEST_F(GiftManagerTest, AnUnknownGiftIsNotSentAndSaysSo) {
    // Starts without a value, so the check tells a callback that reported false from one that was
    // never called.
    std::optional<bool> sent;
    manager->SendGift(4242, std::vector<std::string>{"ann"}, [&sent](bool result) { sent = result; });
    EXPECT_EQ(sent, false);
    EXPECT_TRUE(player.giftHistory->sentToToday.empty());
}

TEST_F(GiftManagerTest, AShortfallOfPlayersIsMadeUpWithNonPlayersWhoComeFirst) {
    std::vector<Ptr<GameUser>> friends = {Friend("p1", true)};
    for (int i = 0; i < 10; ++i) {
        friends.push_back(Friend("n" + std::to_string(i), false));
    }
    // Three players and two others are asked for, but only one friend plays. The two missing
    // players are replaced by non-players, giving 2 + 2 = 4 of them, followed by p1.
    const auto chosen = manager->GetSuggestedRecipients(friends, kCoinsGift, 3, 2);
    ASSERT_EQ(chosen.size(), 5u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(chosen[i]->isAppUser);
    }
    EXPECT_EQ(chosen[4]->uid, "p1");

    // With p1 already served, no player is left for the one place asked for, so a non-player fills
    // it. The date is far ahead, so no later day can begin while the test runs.
    player.giftHistory->RegisterSend(DateTime(2099, 1, 1), kCoinsGift, "p1");
    EXPECT_EQ(manager->GetSuggestedRecipients(friends, kCoinsGift, 1, 0).front()->isAppUser, false)
        << "a friend who had the gift today is not offered it again";
}

TEST_F(GiftManagerTest, TheInboxIsLoadedWhenReadyAndNotTwiceWithinFiveMinutes) {
    struct CountingPlatform : InboxPlatform {
        void LoadInbox() override { ++loads; }
        void MakeReady() { SetReady(true); }
        int loads = 0;
    };
    const auto counting = SocialPlatformManager::Create<CountingPlatform>();
    // A refused check must not start the waiting time: the next check has the same time and does
    // load.
    manager->CheckForGifts(counting, now);
    EXPECT_EQ(counting->loads, 0) << "not ready";
    counting->MakeReady();
    manager->CheckForGifts(counting, now);
    // The wait has to be exceeded, not just reached. A check at exactly the minimum is still
    // refused, and one second more lets it through.
    manager->CheckForGifts(counting, now.AddSeconds(GiftManager::MIN_SECONDS_BETWEEN_CHECKS));
    EXPECT_EQ(counting->loads, 1);
    manager->CheckForGifts(counting, now.AddSeconds(GiftManager::MIN_SECONDS_BETWEEN_CHECKS + 1));
    EXPECT_EQ(counting->loads, 2);
    // A null platform is accepted and nothing is loaded, although the wait is long over.
    manager->CheckForGifts(nullptr, now.AddDays(1));
}

TEST(GiftHistoryTest, ANewDayStartsTheCountsAfreshAtItsFirstClaim) {
    GiftHistory history;
    history.RegisterClaim(DateTime(2025, 6, 2, 23, 50));
    history.RegisterSend(DateTime(2025, 6, 2, 23, 55), kCoinsGift, "ann");
    // The second send to the same friend on the same day leaves the list unchanged, so it holds
    // each friend once per gift.
    history.RegisterSend(DateTime(2025, 6, 2, 23, 56), kCoinsGift, "ann");
    EXPECT_THAT(history.sentToToday[kCoinsGift], ElementsAre("ann"));

    BinaryWriter writer;
    history.WriteSaveData(writer);
    GiftHistory read;
    BinaryReader reader(writer.Bytes());
    read.ReadSaveData(reader);
    EXPECT_EQ(read.giftsClaimedToday, 1) << "yesterday's counts stay until the next update";
    EXPECT_TRUE(read.HasSentToday(kCoinsGift, "ann"));
    // Days are calendar days: only 15 minutes lie between 23:50 and 00:05, yet the answer is 1.
    EXPECT_EQ(read.GetDaysSinceLastClaim(DateTime(2025, 6, 3, 0, 5)), 1);

    // The first claim of the new day clears the old counts before adding itself, so the number is
    // 1 rather than 2, and the sends of the day before are forgotten as well.
    read.RegisterClaim(DateTime(2025, 6, 3, 0, 5));
    EXPECT_EQ(read.giftsClaimedToday, 1);
    EXPECT_FALSE(read.HasSentToday(kCoinsGift, "ann"));
}

TEST_F(GiftManagerTest, UsedCodesKeepOnlyTheNewestAndSurviveBothSaves) {
    GameData::Load(
        R"(<singleusecodes id="140099" name="Few" maxStored="3"/> <singleusecodes id="140098" name="None"/>)");
    SingleUseCodesItem* codes = manager->GetSingleUseCodesItem(140099);
    ASSERT_NE(codes, nullptr);
    EXPECT_EQ(manager->GetSingleUseCodesItem(140099), codes) << "made once";
    // Four codes go into room for three, so the oldest, a, is dropped and the rest keep their
    // order.
    for (const char* code : {"a", "b", "c", "d"}) {
        codes->AddCode(code);
    }
    EXPECT_THAT(codes->claimedCodes, ElementsAre("b", "c", "d"));

    const Ptr<LocalPlayer> reloaded = Reloaded();
    const auto* back = As<SingleUseCodesItem>(reloaded->FindItem(140099));
    ASSERT_NE(back, nullptr);
    EXPECT_THAT(back->claimedCodes, ElementsAre("b", "c", "d"));

    // The reload above goes through the player's save; this goes through the binary stream. Both
    // must keep the order, since it decides which code is dropped next.
    BinaryWriter writer;
    codes->WriteSaveData(writer);
    const auto copy = Make<SingleUseCodesItem>(&*Kind(140099));
    BinaryReader reader(writer.Bytes());
    copy->ReadSaveData(reader);
    EXPECT_THAT(copy->claimedCodes, ElementsAre("b", "c", "d"));

    // This kind sets no maxStored, and without one nothing is stored at all.
    SingleUseCodesItem* none = manager->GetSingleUseCodesItem(140098);
    none->AddCode("x");
    EXPECT_TRUE(none->claimedCodes.empty());
}
