#include "backend/functions/gifts/NeighbourGifts.h"

#include <algorithm>

#include "backend/neighbours/NeighbourDeeds.h"
#include "backend/neighbours/NeighbourTowns.h"
#include "backend/store/Accounts.h"
#include "backend/store/Player.h"
#include "backend/store/SocialNetwork.h"

#include "engine/base/Random.h"

namespace Backend {
namespace {

constexpr const char* kSocialNetwork = "facebook";
/// Before a neighbour's player id, his user id on the social network.
constexpr std::string_view kNeighbourPrefix = "neighbour-";
constexpr const char* kGiftIds[] = {kNeighbourGiftOfCoins, kNeighbourGiftOfEggs};
constexpr const char* kMessage = "A little something from your neighbour!";
constexpr const char* kPublicProfile = "public_profile";
constexpr const char* kFriendsList = "user_friends";

bool IsFromANeighbour(const SocialNetwork::AppRequest& request) {
    return request.sender.starts_with(kNeighbourPrefix);
}

/// He is on the network under the name that his avatar carries in town.
JsonValue ProfileOf(const std::string& neighbour) {
    for (const Neighbour& listed : ListNeighbours()) {
        if (listed.userId != neighbour) {
            continue;
        }
        for (const JsonValue& component : listed.gameActor["components"].Items()) {
            const std::string first = component["firstName"].AsString();
            if (component["_t"].AsString() == "StaffActorComponentNode" && !first.empty()) {
                const std::string last = component["lastName"].AsString();
                return JsonValue::Object(
                    {{"first_name", first}, {"last_name", last}, {"name", last.empty() ? first : first + " " + last}});
            }
        }
    }
    return JsonValue();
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
    return SendANeighboursGift(turn.store, neighbour, link->platformId, giftId, turn.now);
}

bool SendANeighboursGift(Store& store, const std::string& neighbour, const std::string& recipient,
                         const std::string& giftId, DateTime now) {
    const JsonValue profile = ProfileOf(neighbour);
    if (!profile.IsObject()) {
        return false;
    }
    const std::string sender = std::string(kNeighbourPrefix) + neighbour;
    // One whom an older server put on the network under no name of his own gets his.
    const std::optional<SocialNetwork::User> known = SocialNetwork::FindUser(store, sender);
    if (!known || known->profile != profile) {
        SocialNetwork::PutUser(store, {.id = sender, .profile = profile});
    }
    // He plays the game as that user of the network, who has granted it what a player grants, and his town is linked
    // to him there, so that he is one of the friends who play.
    SocialNetwork::Grant(store, sender, {kPublicProfile, kFriendsList});
    if (!PlatformLinks::OfPlayer(store, neighbour, kSocialNetwork)) {
        PlatformLinks::Link(
            store,
            {.platform = kSocialNetwork, .platformId = sender, .userId = neighbour, .auth = JsonValue::Object()});
    }
    SocialNetwork::AddFriendship(store, sender, recipient);
    SocialNetwork::AddAppRequest(store, {.sender = sender,
                                         .recipient = recipient,
                                         .body = JsonValue::Object({{"message", kMessage}, {"data", giftId}}),
                                         .created = now.EpochMilliseconds()});
    return true;
}

}  // namespace Backend
