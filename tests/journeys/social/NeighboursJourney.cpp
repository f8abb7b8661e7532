/*
 * Checks the neighbours' data and the two places where people appear as portraits: user badges and
 * the bonus that a friend's help brings. The badge test watches the wire as well as the screen,
 * since its point is how few requests are made. The bonus test follows one reward from pending to
 * paid out.
 */
#include "engine/render/Texture.h"
#include "engine/templates/Template.h"
#include "game/accounts/PlayersInfoLoader.h"
#include "game/actors/characters/NpcManager.h"
#include "game/items/LocalPlayer.h"
#include "game/items/rewards/LootCoinReward.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/MessageNodes.h"
#include "game/social/friends/FriendNodeExtensions.h"
#include "game/social/neighbours/NpcDatabase.h"
#include "game/social/neighbours/NpcOrderTexts.h"
#include "game/social/portraits/FriendBonusRewardlet.h"
#include "game/social/portraits/UserBadge.h"
#include "game/ui/menus/UIController.h"
#include "tests/support/Journey.h"

using NeighboursJourney = Journey;

TEST_F(NeighboursJourney, EveryNeighbourHasANameAPictureAndSomethingToSay) {
    EnterWorld();
    const NpcDatabase& database = NpcDatabase::Instance();
    ASSERT_GE(database.NpcDescriptions().size(), 6);
    for (const NpcDescription* npc : database.NpcDescriptions()) {
        const FriendNode* node = NpcManager::Instance()->GetNpcFriendNode(*npc);
        EXPECT_EQ(FriendNodeExtensions::GetFirstName(*node), npc->Name());
        EXPECT_TRUE(database.IsNpc(*node->userId));
        EXPECT_TRUE(Texture::Load(npc->iconTexture));
        // The pick is random, so a run tries one text per neighbour; looking it up again by its id
        // must give the same object, not merely an equal one.
        NpcOrderTextDescription* bonus = npc->PickRandomBonusJobTextDescription();
        EXPECT_EQ(npc->GetNpcJobTextDescription(bonus->id), bonus);
    }
    // Both must be false: an id outside the database, and a neighbour's name used where an id
    // belongs.
    EXPECT_FALSE(database.IsNpc("810001") || database.IsNpc("Marigold"));
    EXPECT_EQ(NpcManager::Instance()->GetNpcFriendNode(3101), NpcManager::Instance()->DefaultNpcFriendNode());
}

TEST_F(NeighboursJourney, BadgesShareOneRequestAndOnePortrait) {
    EnterWorld();
    std::vector<Ref<UserBadge>> badges;
    // Three badges for two players: the repeated townMei is what shows the sharing of request and
    // portrait.
    for (const char* userId : {"townMei", "townDev", "townMei"}) {
        badges.emplace_back(UIController::Instance()->CreateUI("UI/Social/UserBadge")->GetInChildren<UserBadge>());
        badges.back()->SetUserId(userId);
        game.Wait(0.3);
    }
    // After three badges set 0.3 seconds apart nothing has been sent yet, because the ids are
    // gathered first. A second later there is one request, and it carries 2 ids rather than 3.
    EXPECT_THAT(game.Wire("GetPlayersInfo"), testing::IsEmpty());
    game.Wait(1);
    ASSERT_EQ(game.Wire("GetPlayersInfo").size(), 1);
    EXPECT_EQ(game.Wire("GetPlayersInfo").front().RequestJson()["userIds"].Size(), 2);
    EXPECT_EQ(badges[0]->GetTexture(), badges[2]->GetTexture());
    EXPECT_NE(badges[0]->GetTexture(), badges[1]->GetTexture());
}

TEST_F(NeighboursJourney, AFriendsBonusShowsHimBeforeItFlies) {
    EnterWorld();
    const auto help = Make<HelpMessageNode>();
    help->helperId = "3102";
    const Ptr<LootReward> coins = Make<LootCoinReward>(5);
    // The same reward object is made pending and handed to the rewardlet, so the list of pending
    // rewards tells whether it has been paid.
    Player().AddPendingLootRewards({coins});
    FriendBonusRewardlet::CreateFromFriendBonusRewards({{help, coins}}, &game.Object("PancakeGriddle"));
    game.Wait(1);
    EXPECT_TRUE(game.Shows("FriendBonusRewardletContainer"));
    // One second in, the friend is on show and the coins are still pending; they leave the list
    // only in the wait that follows.
    EXPECT_THAT(Player().GetPendingLootRewards(), testing::SizeIs(1));
    game.WaitUntil([] { return Player().GetPendingLootRewards().empty(); }, "the icon to fly", 5);
}
