/*
 * Answers player, leaderboard and market requests in process with generated data. An answer is
 * built and handed to the callback before the method returns, so callers must be ready for a
 * callback that runs inside their own call. The event services build their rows afresh for each
 * request, and the bingo and chef challenge groups put the local player in place of a stranger.
 * The trading service keeps state between calls: DrawStrangers chooses ids, StallOf makes and
 * remembers one stall per player, and the market requests file those stalls under friends or
 * world.
 */
#include "game/debug/fakes/FakeServices.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "game/actors/GameActorItem.h"
#include "game/debug/fakes/FakeFriendGenerator.h"
#include "game/events/chefchallenge/ChefChallengeItem.h"
#include "game/events/chefchallenge/ChefChallengeManager.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/server/records/ActorNodes.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/LocalPlayerNode.h"
#include "game/server/records/MarketNodes.h"
#include "game/server/records/ResponseNodes.h"
#include "game/server/records/TimedEventNodes.h"
#include "game/social/friends/FriendManager.h"
#include "game/social/relationships/RelationshipItem.h"

namespace {

// Both bounds can come up, since they go through Draw.
constexpr int kLowestPoints = 400;
constexpr int kHighestPoints = 9999;

/// Both ends included.
int Draw(int lowest, int highest) {
    // Random::Range leaves out its upper end, hence the + 1: Draw(1, 99) asks for Range(1, 100)
    // and can give 99. The highest value must stay below the largest int, or the sum overflows.
    return Random::Range(lowest, highest + 1);
}

// Gives an empty id while there is no local player. The leaderboards then carry a row with an
// empty id, and the trading code tests for empty ids separately from its comparison with this one.
std::string LocalUserId() {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    return player ? player->userId : "";
}

}  // namespace

// The answer lives on the stack, so the pointer is good only during the callback. The null return
// means there is no request under way to wait for or cancel.
ServerRequest* FakeUserService::GetOrCreateItems(const std::vector<Ptr<ServerRequest>>& /*pendingRequests*/,
                                                 LogInCallback callback) {
    if (callback) {
        InventoryResultNode answer;
        callback(&answer);
    }
    return nullptr;
}

// The callback does run, but with a null record, so it must cope with a player for whom there is
// nothing to show.
ServerRequest* FakeUserService::GetPlayerItems(const std::string& /*otherUserId*/, RecordCallback callback) {
    if (callback) {
        callback(nullptr);
    }
    return nullptr;
}

ServerRequest* FakeUserService::GetRandomPlayersInfo(int amount, PlayersCallback callback) {
    if (callback) {
        // The vector goes away when the callback returns; a callback that wants the players later
        // has to copy the Ptrs out of it.
        const std::vector<Ptr<FriendNode>> players = FakeFriendGenerator::GetRandomFriends(amount);
        callback(&players);
    }
    return nullptr;
}

ServerRequest* FakeUserService::GetPlayersInfo(const Ids& userIds, PlayersCallback callback) {
    if (callback) {
        const std::vector<Ptr<FriendNode>> players = FakeFriendGenerator::GetFriendNodes(userIds);
        callback(&players);
    }
    return nullptr;
}

// The code itself is ignored: whatever is typed, one random player is found.
ServerRequest* FakeUserService::GetFriendCodePlayersInfo(const std::string& /*friendCode*/, PlayersCallback callback) {
    return GetRandomPlayersInfo(1, std::move(callback));
}

ServerRequest* FakeUserService::GetFriendsFinderInfo(const Ids& /*facebookIds*/, const Ids& /*googleIds*/,
                                                     const Ids& /*gameCenterIds*/, PlayersCallback callback) {
    if (callback) {
        // Nobody is found, told by an empty list and not by a null pointer, so the callback can
        // loop over it without a check.
        const std::vector<Ptr<FriendNode>> none;
        callback(&none);
    }
    return nullptr;
}

ServerRequest* FakeUserService::GetFriendBarInfo(const Ids& userIds, const Ids& /*guildMemberIds*/,
                                                 const Ids& /*facebookIds*/, const Ids& /*googleIds*/,
                                                 const Ids& /*gameCenterIds*/, bool /*refreshRandomFriends*/,
                                                 FriendBarCallback callback) {
    if (callback) {
        FriendBarInfoServerResponseNode answer;
        // Friends are looked up from userIds alone; the guild and platform ids have no effect on
        // the answer. The random ids are asked for anew on each call.
        answer.friends = FakeFriendGenerator::GetFriendNodes(userIds);
        answer.randomFriendIds = FakeFriendGenerator::GetRandomFriendIds(RANDOM_FRIEND_BAR_IDS);
        callback(&answer);
    }
    return nullptr;
}

// The ids are hashes of the row numbers as text, "0", "1" and so on, so the same strangers return
// in the same order, while their points are drawn again each time. Rows are not sorted by points.
std::vector<Ptr<LeaderboardScoreNode>> FakeBingoEventService::StrangerScores() {
    std::vector<Ptr<LeaderboardScoreNode>> scores;
    for (int index = 0; index < GET_LEADERBOARD_PLAYER_COUNT; ++index) {
        const auto score = Make<LeaderboardScoreNode>();
        score->userId = std::to_string(FakeFriendGenerator::TextHash(std::to_string(index)));
        score->points = Draw(kLowestPoints, kHighestPoints);
        scores.push_back(score);
    }
    return scores;
}

void FakeBingoEventService::GetBingoGroup(GroupCallback onGetGroup) {
    BingoGroupResponseNode answer;
    answer.scores = StrangerScores();
    // The player takes over a stranger's row, points included, so the group keeps its size. The
    // upper end of Range is left out, which keeps the index inside the list; the count must be at
    // least 1.
    answer.scores[static_cast<std::size_t>(Random::Range(0, GET_LEADERBOARD_PLAYER_COUNT))]->userId = LocalUserId();
    if (onGetGroup) {
        onGetGroup(&answer);
    }
}

void FakeBingoEventService::GetBingoGroupSnapshot(int /*eventId*/, std::int64_t /*startTime*/,
                                                  GroupCallback onGetGroupSnapshot) {
    BingoGroupResponseNode answer;
    answer.scores = StrangerScores();
    // In the snapshot the player sits in the first row, whatever the points, so a reader that
    // wants a ranking has to sort.
    answer.scores.front()->points = Draw(kLowestPoints, kHighestPoints);
    answer.scores.front()->userId = LocalUserId();
    if (onGetGroupSnapshot) {
        onGetGroupSnapshot(&answer);
    }
}

void FakeChefChallengeService::GetChallengeGroup(GroupCallback onGetChallengeGroup) {
    ChallengeGroupResponseNode answer;
    answer.scores = FakeBingoEventService::StrangerScores();
    // Same takeover as in the bingo group: a random row gets the player's id and keeps the
    // stranger's points.
    answer.scores[static_cast<std::size_t>(Random::Range(0, GET_LEADERBOARD_PLAYER_COUNT))]->userId = LocalUserId();
    if (onGetChallengeGroup) {
        onGetChallengeGroup(&answer);
    }
}

void FakeChefChallengeService::GetChallengeGroupSnapshot(std::int64_t /*startTime*/,
                                                         GroupCallback onGetChallengeGroupSnapshot) {
    ChallengeGroupResponseNode answer;
    answer.scores = FakeBingoEventService::StrangerScores();
    const ChefChallengeManager* challenges = ChefChallengeManager::Instance();
    const ChefChallengeItem* challenge = challenges ? challenges->chefChallengeItem() : nullptr;
    // The player appears only with a running challenge that qualifies, and then with the real heat
    // points instead of drawn ones. Otherwise the first row stays a stranger and the list holds
    // strangers only.
    if (challenge && challenge->IsEligibleForLeaderboard()) {
        answer.scores.front()->points = challenge->GetCumulativeHeatPoints();
        answer.scores.front()->userId = LocalUserId();
    }
    if (onGetChallengeGroupSnapshot) {
        onGetChallengeGroupSnapshot(&answer);
    }
}

void FakeCommunityEventService::GetCommunityEventScores(int /*eventId*/, std::int64_t /*startTime*/,
                                                        ScoresCallback onScores) {
    constexpr int kHighestLevel = 99;
    constexpr int kHighestFriendPoints = 999;
    constexpr int kLowestGlobalScore = 300000;
    constexpr int kHighestGlobalScore = 4999999;
    const auto answer = Make<CommunityEventScoresResponseNode>();
    answer->scores = {};
    for (int index = 0; index < FAKE_SCORE_COUNT; ++index) {
        const Ptr<FriendNode> node = FakeFriendGenerator::GenerateBookmarkedFakeFriend(std::to_string(index));
        node->level = Draw(1, kHighestLevel);
        node->communityEventPoints = Draw(1, kHighestFriendPoints);
        answer->scores.push_back(node);
    }
    // The player's row is added to the strangers, not put in place of one, so the list has
    // FAKE_SCORE_COUNT rows without a local player and one more with. The points are a fixed
    // amount, which makes the own row predictable.
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        const auto own = Make<FriendNode>();
        own->userId = player->userId;
        own->level = player->LevelNumber();
        // A player may have no avatar yet; the row is still added, with gameActor left as Make set
        // it.
        if (Item::GameActorItem* avatar = player->GetGameActorItem()) {
            own->gameActor = avatar->CreateNode();
        }
        own->communityEventPoints = PLAYER_POINTS;
        answer->scores.push_back(own);
    }
    // Drawn on its own: it is not the sum of the points in the rows.
    answer->globalScore = Draw(kLowestGlobalScore, kHighestGlobalScore);
    if (onScores) {
        onScores(answer);
    }
}

Ptr<MarketNode> FakeTradingService::CreateFakeMarket(const std::string& userId) {
    constexpr int kHighestPrice = 99;
    constexpr int kLowestPrice = 10;
    constexpr int kMostCount = 4;
    // The same stall for the same player, however often it is made.
    RandomStream random(static_cast<std::uint32_t>(FakeFriendGenerator::TextHash(userId)));
    // Draws from the seeded stream, not from the global Draw. The order of these calls is part of
    // the result: adding, removing or swapping one changes the stall that follows from a given id.
    const auto draw = [&random](int lowest, int highest) { return random.Range(lowest, highest + 1); };
    const auto market = Make<MarketNode>();
    market->freeSlots = draw(2, 3);
    market->friendSlots = draw(0, 2);
    market->premiumSlots = draw(0, 2);
    market->userId = userId;
    // Between 2 and 7 slots, from 2 to 3 free ones and up to 2 of each other kind. It never falls
    // below 2, so the range for active below is never empty.
    const int total = market->freeSlots + market->friendSlots + market->premiumSlots;
    std::vector<Ptr<SaleNode>> sales;
    for (int slot = 0; slot < total; ++slot) {
        const auto sale = Make<SaleNode>();
        sale->id = draw(FIRST_ITEM_ID, LAST_ITEM_ID);
        sale->slotId = slot;
        sale->price = draw(kLowestPrice, kHighestPrice);
        sale->count = draw(1, kMostCount);
        sales.push_back(sale);
    }
    // The two counts together reach at most total - 1, so at least one slot stays empty. With 5
    // slots and 3 active, complete is drawn from 0 to 1, which fills 4 at most.
    const int active = draw(0, total - 1);
    const int complete = draw(0, total - active - 1);
    market->active = std::vector<Ptr<SaleNode>>(sales.begin(), sales.begin() + active);
    // Starts where the active part ends, so no slot is both on sale and sold. With 3 active and 1
    // complete, slots 0 to 2 are on sale and slot 3 is sold; sales beyond that are dropped.
    market->complete = std::vector<Ptr<SaleNode>>(sales.begin() + active, sales.begin() + active + complete);
    return market;
}

// Makes the stall on the first request for an id and returns the same node afterwards, which is
// how a purchase stays visible in later answers. For that reason isStranger counts only the first
// time: a stranger who becomes a friend keeps the friend node made here.
MarketFriendNode& FakeTradingService::StallOf(const std::string& userId, bool isStranger) {
    Ptr<MarketFriendNode>& stall = stalls[userId];
    if (!stall) {
        stall = Make<MarketFriendNode>();
        // The friend branch takes the front of a lookup for one id, so GetFriendNodes has to
        // return at least one node for it.
        stall->friendNode = isStranger ? FakeFriendGenerator::GenerateFakeFriend(userId, "Gen", userId)
                                       : FakeFriendGenerator::GetFriendNodes({userId}).front();
        stall->marketNode = CreateFakeMarket(userId);
    }
    return *stall;
}

// Keeps the order of the ids but skips empty ones, the player's own and repeats: "7", "", "7", "9"
// gives the stalls of 7 and 9.
std::vector<Ptr<MarketFriendNode>> FakeTradingService::FriendStallsOf(const std::vector<std::string>& friendIds) {
    const std::string own = LocalUserId();
    std::vector<std::string> asked;
    std::vector<Ptr<MarketFriendNode>> answer;
    for (const std::string& id : friendIds) {
        if (id.empty() || id == own || std::ranges::find(asked, id) != asked.end()) {
            continue;
        }
        asked.push_back(id);
        // Points at the node held in stalls, not at a copy, so changes made through the answer
        // show up in the stall itself.
        answer.emplace_back(&StallOf(id, /*isStranger=*/false));
    }
    return answer;
}

void FakeTradingService::DrawStrangers(const std::vector<std::string>& friendIds,
                                       const std::vector<std::string>& keptIds) {
    const std::string own = LocalUserId();
    // Looks at strangerIds as it stands at each call, so an id added a moment ago is refused the
    // second time and the list can't hold repeats.
    const auto isFree = [&](const std::string& id) {
        return !id.empty() && id != own && std::ranges::find(friendIds, id) == friendIds.end() &&
               std::ranges::find(strangerIds, id) == strangerIds.end();
    };
    // Has to come before the kept ids are tested: isFree would otherwise turn down those that are
    // still in the old list.
    strangerIds.clear();
    for (const std::string& id : keptIds) {
        if (isFree(id) && std::ssize(strangerIds) < GET_FAKE_RESULT_WORLD_MARKETS_AMOUNT) {
            strangerIds.push_back(id);
        }
    }
    // Fills the places the kept ids left. The counter runs on from earlier draws instead of
    // starting over, so a refresh brings new strangers, and since it moves on even when an id is
    // refused, the loop gets past ids that are taken.
    while (std::ssize(strangerIds) < GET_FAKE_RESULT_WORLD_MARKETS_AMOUNT) {
        const std::string id = std::to_string(nextStrangerId++);
        if (isFree(id)) {
            strangerIds.push_back(id);
        }
    }
}

void FakeTradingService::GetOrCreatePlayerMarket(SingleHandler handler) {
    // Replaces the market on each call, so slots added since the last one are back to 1 of each
    // kind. The handler gets the kept node itself, the one that AddFriendSlot and AddPremiumSlot
    // count up.
    playerMarket = Make<SingleMarketResponseNode>();
    playerMarket->market = Make<MarketNode>();
    playerMarket->market->userId = LocalUserId();
    playerMarket->market->freeSlots = 1;
    playerMarket->market->friendSlots = 1;
    playerMarket->market->premiumSlots = 1;
    playerMarket->market->active = {};
    playerMarket->market->complete = {};
    if (handler) {
        handler(*playerMarket);
    }
}

void FakeTradingService::AddFriendSlot(ErrorHandler handler) {
    // Without a fetched market there is no slot to add to.
    if (playerMarket && playerMarket->market) {
        ++playerMarket->market->friendSlots;
    }
    // The error is null either way, also when there was no market and no slot was added.
    if (handler) {
        handler(nullptr);
    }
}

void FakeTradingService::AddPremiumSlot(ErrorHandler handler) {
    if (playerMarket && playerMarket->market) {
        ++playerMarket->market->premiumSlots;
    }
    if (handler) {
        handler(nullptr);
    }
}

// Neither the sale nor a stored market changes here; the caller is only told that there was no
// error.
void FakeTradingService::CancelSale(SaleNode& /*sale*/, ErrorHandler handler) {
    if (handler) {
        handler(nullptr);
    }
}

// Hands back the very sale that was passed in, not a copy, and leaves the quest rewards unused.
void FakeTradingService::CollectSale(SaleNode& sale, SaleHandler handler, const LootsNode& /*questRewards*/) {
    if (handler) {
        handler(nullptr, &sale);
    }
}

void FakeTradingService::CreateSale(const SaleNode& sale, SaleHandler handler) {
    if (handler) {
        // The sale passed in is const and stays the caller's, so the handler gets a node of its
        // own. It is not entered in playerMarket.
        const auto copy = Make<SaleNode>(sale);
        handler(nullptr, copy);
    }
}

void FakeTradingService::GetCurrentWorldMarkets(MultipleHandler handler) {
    worldMarkets.clear();
    const std::vector<std::string> friendIds = GetMarketFriendIds();
    // Strangers are drawn here only if there are none yet, so repeated calls show the same ones
    // until RefreshWorldMarkets draws again.
    if (strangerIds.empty()) {
        DrawStrangers(friendIds, {});
    }
    MultipleMarketsResponseNode answer;
    for (const std::string& id : strangerIds) {
        answer.markets.emplace_back(&StallOf(id, /*isStranger=*/true));
    }
    // Sorted as the game's service sorts the server's answer: one who has become a friend since is one no more.
    for (MarketFriendNode* market : answer.markets) {
        // The user id is optional and is read without a check, so a stall's friend node must have
        // one. The handler still gets the whole list, including stalls filed under friendMarkets
        // here.
        const std::string& id = *market->friendNode->userId;
        if (std::ranges::find(friendIds, id) != friendIds.end()) {
            friendMarkets[id] = market;
        } else {
            worldMarkets[id] = market;
        }
    }
    if (handler) {
        handler(answer);
    }
}

// The handler gets no markets, only a null error; callers read them from friendMarkets, which is
// filled before the handler runs. Entries for friends not asked about stay in place.
void FakeTradingService::GetFriendMarkets(const std::vector<std::string>& friendIds, ErrorHandler handler) {
    for (MarketFriendNode* market : FriendStallsOf(friendIds)) {
        friendMarkets[*market->friendNode->userId] = market;
    }
    if (handler) {
        handler(nullptr);
    }
}

// Files the stalls as GetFriendMarkets does, but also passes them to the handler, in the order of
// the ids asked for.
void FakeTradingService::GetPlayerFriendsMarket(const std::vector<std::string>& friendIds, MultipleHandler handler) {
    MultipleMarketsResponseNode answer;
    answer.markets = FriendStallsOf(friendIds);
    for (MarketFriendNode* market : answer.markets) {
        friendMarkets[*market->friendNode->userId] = market;
    }
    if (handler) {
        handler(answer);
    }
}

void FakeTradingService::GetStrangerMarket(const std::string& strangerId, SingleHandler handler) {
    SingleMarketResponseNode answer;
    // Shares the remembered stall's market, making the stall if this id is new. It is not added to
    // worldMarkets.
    answer.market = StallOf(strangerId, /*isStranger=*/true).marketNode;
    if (handler) {
        handler(answer);
    }
}

void FakeTradingService::NPCPurchaseSale(SaleNode& /*sale*/, int buyerId, SingleHandler handler) {
    SingleMarketResponseNode answer;
    // Built from the buyer's id and not stored in stalls. The seed is that id, so the same buyer
    // brings the same market each time.
    answer.market = CreateFakeMarket(std::to_string(buyerId));
    if (handler) {
        handler(answer);
    }
}

void FakeTradingService::PurchaseSale(const std::string& sellerId, SaleNode& sale, SingleSaleHandler handler,
                                      const LootsNode& /*questRewards*/) {
    SingleMarketResponseNode answer;
    const auto found = stalls.find(sellerId);
    if (found != stalls.end()) {
        // Sold: the seller's stall, which the menus show too, holds it as sold from now on.
        MarketNode& market = *found->second->marketNode;
        std::vector<Ptr<SaleNode>> active(market.active.begin(), market.active.end());
        // Matches by slot and not by pointer, so a copy of the sale will do. With slots 0, 1 and 2
        // on sale and 3 sold, buying slot 1 leaves 0 and 2 on sale, and 3 and 1 sold.
        std::erase_if(active, [&sale](const Ptr<SaleNode>& each) { return each && each->slotId == sale.slotId; });
        market.active = std::move(active);
        std::vector<Ptr<SaleNode>> complete(market.complete.begin(), market.complete.end());
        complete.emplace_back(&sale);
        market.complete = std::move(complete);
        answer.market = found->second->marketNode;
    } else {
        // For a seller without a remembered stall the market is made on the spot, does not reflect
        // the purchase and is not kept.
        answer.market = CreateFakeMarket(sellerId);
    }
    if (handler) {
        handler(answer, &sale);
    }
}

void FakeTradingService::RefreshWorldMarkets(const std::vector<std::string>& friendIds,
                                             const std::vector<std::string>& persistentUserIds,
                                             MarketWorldRefreshType refreshType, RefreshHandler handler) {
    // Only the ids are chosen here; worldMarkets keeps its old content until
    // GetCurrentWorldMarkets is called. Persistent ids stay in the list as long as they are free
    // and there is room.
    DrawStrangers(friendIds, persistentUserIds);
    if (handler) {
        handler(nullptr, refreshType);
    }
}

std::vector<std::string> FakeTradingService::GetMarketFriendIds() const {
    std::vector<std::string> ids;
    // Drops empty ids and repeats, so someone who is both a friend and a relationship is listed
    // once, at the place where the id first came up.
    const auto collect = [&ids](const std::string& id) {
        if (!id.empty() && std::ranges::find(ids, id) == ids.end()) {
            ids.push_back(id);
        }
    };
    for (const FriendNode* friendNode : FriendManager::Instance().GetFriendNodes()) {
        collect(friendNode->userId.value_or(""));
    }
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        // Without a local player or relationships the list consists of the friend manager's
        // friends alone. Random friends count as friends too, which keeps them out of the
        // strangers that are drawn.
        if (const RelationshipItem* relationships = player->GetRelationshipItem()) {
            for (const std::string& id : relationships->GetNonNpcRelationshipIds()) {
                collect(id);
            }
            for (const std::string& id : relationships->randomFriendIds) {
                collect(id);
            }
        }
    }
    return ids;
}
