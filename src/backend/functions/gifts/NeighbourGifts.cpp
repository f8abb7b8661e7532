#include "backend/functions/gifts/NeighbourGifts.h"

#include <algorithm>
#include "backend/neighbours/NeighbourDeeds.h"
#include "backend/store/Accounts.h"
#include "backend/store/Player.h"
#include "backend/store/SocialNetwork.h"

#include "engine/base/Random.h"

namespace Backend {
namespace {

constexpr const char* kSocialNetwork = "facebook";
/// Before a neighbour's player id, his user id on the social network.
constexpr std::string_view kNeighbourPrefix = "neighbour-";
/// The gifts of coins and of fried eggs, as the game data have them.
constexpr const char* kGiftIds[] = {"147001", "147002"};
constexpr const char* kMessage = "A little something from your neighbour!";

bool IsFromANeighbour(const SocialNetwork::AppRequest& request) {
    return request.sender.starts_with(kNeighbourPrefix);
}

}  // namespace

bool SendAGift(NeighbourTurn& turn) {
    const std::optional<PlatformLink> link = PlatformLinks::OfPlayer(turn.store, turn.player.Id(), kSocialNetwork);
    if (!link || turn.neighbours.empty()) {
        return false;
    }
    const std::vector<SocialNetwork::AppRequest> waiting = SocialNetwork::AppRequestsTo(turn.store, link->platformId);
    if (std::ranges::any_of(waiting, IsFromANeighbour)) {
        return false;
    }
    const std::string& neighbour = turn.neighbours[turn.random.Range(0, static_cast<int>(turn.neighbours.size()))];
    const char* giftId = kGiftIds[turn.random.Range(0, static_cast<int>(std::size(kGiftIds)))];
    const std::string sender = std::string(kNeighbourPrefix) + neighbour;
    if (!SocialNetwork::FindUser(turn.store, sender)) {
        const std::string name = "Neighbour";
        SocialNetwork::PutUser(turn.store,
                               {.id = sender, .profile = JsonValue::Object({{"first_name", name}, {"name", name}})});
    }
    SocialNetwork::AddFriendship(turn.store, sender, link->platformId);
    SocialNetwork::AddAppRequest(turn.store, {.sender = sender,
                                              .recipient = link->platformId,
                                              .body = JsonValue::Object({{"message", kMessage}, {"data", giftId}}),
                                              .created = turn.now.EpochMilliseconds()});
    return true;
}

}  // namespace Backend
