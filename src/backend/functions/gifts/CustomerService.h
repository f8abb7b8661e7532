#pragma once

#include <optional>
#include <string>

#include "engine/base/Json.h"

namespace Backend {

class Player;
class Store;

/// A present from customer service: the rewards as the game writes them ("LootCoinRewardNode" and the like), a note,
/// and whether it comes as a VIP's.
struct CustomerServiceGift {
    JsonValue rewards = JsonValue::Array();
    std::optional<std::string> text;
    bool vip = false;
};

/// Leaves the gift among the player's messages, under a case id of its own; the message stays until he accepts it.
/// The case id.
std::int64_t GrantCustomerServiceGift(Store& store, Player& player, const CustomerServiceGift& gift);

/// A gift of coins for the player of that friend code, as an operator of the server grants it. False when no player
/// has the code or the coins are not above 0.
bool GrantCustomerServiceCoins(Store& store, const std::string& friendCode, int coins, std::optional<std::string> text);

/// Confirms the player as a VIP with a message under a case id of its own, once for each player: false when he has
/// had his confirmation already.
bool ConfirmVipByCustomerService(Store& store, Player& player);

/// An accepted gift leaves the messages, so that it pays once, and the neighbours send gifts now and then. The answer
/// to a VIP's mail is the confirmation, which leaves the messages once the game has taken it.
void RegisterCustomerServiceFunctions();

}  // namespace Backend
