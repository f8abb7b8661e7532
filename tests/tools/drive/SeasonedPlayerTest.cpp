#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "app/LocalBackend.h"
#include "backend/store/ChatHistory.h"
#include "backend/store/Clubs.h"
#include "backend/store/MarketSales.h"

#include "engine/render/Texture.h"
#include "game/accounts/platforms/GameUser.h"
#include "game/accounts/socialnetwork/FacebookSocialPlatformManager.h"
#include "game/avatars/pets/PetHouseBuildingComponent.h"
#include "game/foundation/shell/MainController.h"
#include "game/guilds/GuildManager.h"
#include "game/items/LocalPlayer.h"
#include "game/items/levels/LevelDescription.h"
#include "game/items/storage/IngredientStorage.h"
#include "game/market/trading/TradingManager.h"
#include "game/production/ingredients/IngredientStorageDescription.h"
#include "game/production/products/ProductItem.h"
#include "game/quests/achievements/Achievement.h"
#include "game/quests/achievements/AchievementDescription.h"
#include "game/quests/achievements/AchievementItem.h"
#include "game/quests/achievements/AchievementManager.h"
#include "game/social/portraits/UserBadge.h"
#include "game/social/relationships/RelationshipItem.h"
#include "tests/support/Journey.h"
#include "tests/support/TownRoads.h"
#include "tools/drive/SeasonedPlayer.h"

namespace {

using SeasonedPlayerJourney = Journey;

struct TrophyTally {
    int won = 0;
    int waiting = 0;
    int started = 0;
    int untouched = 0;
};

/// The trophy hall as he finds it: tiers won and collected, tiers under way, and tiers he has not begun.
TrophyTally TallyTrophies() {
    TrophyTally tally;
    for (const Achievement* tier : AchievementManager::Instance()->GetAchievementItem()->Achievements()) {
        if (tier->IsRewardCollected()) {
            ++tally.won;
        } else if (tier->CanCollectReward()) {
            ++tally.waiting;
        } else if (tier->ProgressValue() > 0) {
            ++tally.started;
        } else {
            ++tally.untouched;
        }
    }
    return tally;
}

void ExpectASeasonedTrophyHall() {
    const TrophyTally tally = TallyTrophies();
    EXPECT_EQ(tally.won, 10);
    EXPECT_EQ(tally.waiting, 0) << "what he has won he has collected";
    EXPECT_EQ(tally.started, 8);
    EXPECT_EQ(tally.untouched, 6);
    // The stars on his dishes are those that his trophy for mastery stars counts, each dish partway to its next.
    constexpr int kStarsTrophyTiers[] = {900121, 900122, 900123};
    int stars = 0;
    for (Item::BaseItem* item : MainController::GetLocalPlayer()->GetOwnedItems()) {
        if (const auto* product = As<ProductItem>(item); product && product->LevelIndex() > 0) {
            stars += product->LevelIndex();
            EXPECT_GT(product->GetProgressToNextLevel(), 0.F) << product->description->Name();
        }
    }
    int counted = 0;
    for (const Achievement* tier : AchievementManager::Instance()->GetAchievementItem()->Achievements()) {
        if (std::ranges::find(kStarsTrophyTiers, tier->description->id) != std::end(kStarsTrophyTiers)) {
            counted = std::max(counted, tier->ProgressValue());
        }
    }
    EXPECT_EQ(stars, counted) << "the trophy's last tier under way counts every star";
}

/// The bars of his level and of his pup's bond show how far he has come, as play leaves them between two level-ups.
void ExpectPartwayThroughHisLevelAndHisPupsBond(LocalPlayer& player) {
    EXPECT_GT(player.Exp(), 0);
    EXPECT_LT(player.Exp(), player.Level()->exp);
    const PetHouseBuildingComponent& pup = TownRoads::PetOfTheTown();
    EXPECT_EQ(pup.BondLevel(), 2);
    EXPECT_GT(pup.GetBondLevelProgress(), 0.F);
    EXPECT_LT(pup.GetBondLevelProgress(), 1.F);
}

/// His pantry and his fridge hold all that he keeps, as a cook's do who has raised them as his stock grew.
void ExpectRoomForWhatHeKeeps(const LocalPlayer& player) {
    for (const Item::IngredientStorage* storage : Item::IngredientStorage::FindAllStorages(player)) {
        EXPECT_LE(storage->GetContainedCount(), storage->GetCapacity()) << storage->storageDescription->Name();
    }
}

/// What each feature's late screens need of him, in one start, and a second start that finds him as he was.
/// The HUD's counters of the bronze, silver, gold and rainbow vouchers: his levels' rewards, which nothing spends.
std::vector<std::string> VouchersOnTheHud(const Driver& game) {
    std::vector<std::string> counts;
    for (const char* kind : {"Bronze", "Silver", "Gold", "Rainbow"}) {
        counts.push_back(game.TextOf(std::string("Vouchers/Bubble/") + kind));
    }
    return counts;
}

TEST_F(SeasonedPlayerJourney, StartsAClubMemberWithSoldGoodsFriendsAndAPupAndIsMadeOnlyOnce) {
    StartAsSeasonedPlayer(game);
    EXPECT_EQ(Player().Level()->level, 15);
    EXPECT_TRUE(GuildManager::Instance()->IsPlayerInGuild());
    game.WaitUntil([] { return TradingManager::Instance()->GetPlayerCompleteSalesCount() == 1; }, "the sold flour");
    EXPECT_TRUE(TradingManager::Instance()->HasPlayerSales()) << "the lemons are still on offer";
    EXPECT_EQ(Player().GetRelationshipItem()->GetNonNpcRelationshipAmount(), 4);
    EXPECT_EQ(TownRoads::PetOfTheTown().Name().value_or(""), "Rex");
    EXPECT_THAT(VouchersOnTheHud(game), testing::ElementsAre("1", "1", "1", "0")) << "those of levels 5, 10 and 15";
    ExpectASeasonedTrophyHall();
    ExpectPartwayThroughHisLevelAndHisPupsBond(Player());
    ExpectRoomForWhatHeKeeps(Player());

    game.Restart();
    StartAsSeasonedPlayer(game);
    ExpectASeasonedTrophyHall();
    ExpectPartwayThroughHisLevelAndHisPupsBond(Player());
    ExpectRoomForWhatHeKeeps(Player());
    EXPECT_TRUE(GuildManager::Instance()->IsPlayerInGuild());
    game.WaitUntil([] { return TradingManager::Instance()->GetPlayerCompleteSalesCount() == 1; }, "the sold flour");
    int sales = 0;
    GetBackend().server.WithStore([&](Backend::Store& store) {
        sales = static_cast<int>(Backend::MarketSales::OfSeller(store, Player().userId).size());
    });
    EXPECT_EQ(sales, 2) << "nothing more was put up for him";
}

SocialPlatformManager& Network() {
    return *MainController::Instance()->GetFacebookSocialPlatformManager();
}

/// The one entry of each list: one friend, one sale, a club of his own whose one member he is, with his one line, and
/// on the social network one friend, Hector, whose one gift waits for him, also after a restart.
TEST_F(SeasonedPlayerJourney, StartsARegularPlayerWithOneOfEach) {
    StartAsRegularPlayer(game);
    EXPECT_EQ(Player().Level()->level, 10);
    EXPECT_TRUE(GuildManager::Instance()->IsPlayerInGuild());
    EXPECT_TRUE(TradingManager::Instance()->HasPlayerSales());
    EXPECT_EQ(TradingManager::Instance()->GetPlayerCompleteSalesCount(), 0);
    EXPECT_EQ(Player().GetRelationshipItem()->GetNonNpcRelationshipAmount(), 1);
    EXPECT_THAT(VouchersOnTheHud(game), testing::ElementsAre("1", "1", "0", "0")) << "those of levels 5 and 10";
    GetBackend().server.WithStore([&](Backend::Store& store) {
        const auto membership = Backend::Clubs::MembershipOf(store, Player().userId);
        ASSERT_TRUE(membership.has_value());
        EXPECT_EQ(Backend::Clubs::Members(store, membership->clubId).size(), 1U);
        const auto lines = Backend::ChatHistory::Last(store, Backend::ChatHistory::ClubChannel(membership->clubId), 10);
        ASSERT_EQ(lines.size(), 1U);
        EXPECT_EQ(lines.front().sender, Player().userId);
        EXPECT_EQ(Backend::MarketSales::OfSeller(store, Player().userId).size(), 1U);
    });
    for (int start = 0; start < 2; ++start) {
        EXPECT_TRUE(Player().facebookId.has_value()) << "his town is linked";
        ASSERT_TRUE(Network().localGameUser && Network().localGameUser->gifts) << start;
        ASSERT_EQ(Network().localGameUser->gifts->size(), 1U) << start;
        EXPECT_EQ(Network().localGameUser->gifts->front()->sender->name.value_or(""), "Hector");
        ASSERT_EQ(Network().localGameUser->friends.size(), 1U);
        game.Restart();
        StartAsRegularPlayer(game);
    }
}

/// Linked to the social network, which has no picture of him, he sees himself in his club's chat as he dresses in
/// town, as he sees his neighbours.
TEST_F(SeasonedPlayerJourney, SeesHisOwnPortraitInHisClubsChatWhereTheNetworkHasNoPictureOfHim) {
    StartAsRegularPlayer(game);
    game.Tap("ChatButton");
    game.WaitFor("ChatMenu/Content");
    WaitUntilAtRest();
    const UserBadge* own = game.Object("ChatMenu").GetInChildren<UserBadge>();
    ASSERT_NE(own, nullptr);
    game.WaitUntil([own] { return own->GetTexture() && own->GetTexture()->Name() != "Portraits/Unknown"; },
                   "his portrait", 3);
}

/// The tour's seasoned player has a gift from each of his four friends waiting on the social network.
TEST_F(SeasonedPlayerJourney, StartsASeasonedPlayerOnTheNetworkWithAGiftFromEachFriend) {
    StartAsSeasonedPlayerOnTheNetwork(game);
    EXPECT_EQ(Player().Level()->level, 15);
    ASSERT_TRUE(Network().localGameUser && Network().localGameUser->gifts);
    EXPECT_EQ(Network().localGameUser->gifts->size(), 4U);
    EXPECT_EQ(Network().localGameUser->friends.size(), 4U);
}

}  // namespace
