/*
 * Puts customer-service messages into a player's record and takes them out again once the client's
 * command answers them. Gifts and VIP confirmations draw their case numbers from one counter in
 * the store, and that number, sent as "csId", is how the later command finds its message. The same
 * store collection remembers who has had a VIP confirmation, so a player gets that message once.
 */
#include "backend/functions/gifts/CustomerService.h"

#include "backend/Handlers.h"
#include "backend/functions/gifts/NeighbourGifts.h"
#include "backend/neighbours/NeighbourDeeds.h"
#include "backend/store/Player.h"
#include "backend/store/Store.h"

namespace Backend {
namespace {

constexpr const char* kCases = "customerService";
constexpr const char* kLastCase = "lastCase";
constexpr const char* kVipConfirmedPrefix = "vipConfirmed/";

// Counts up from the last number kept: with nothing stored the first case is 1, and after 7 comes
// 8.
std::int64_t NextCaseId(Store& store) {
    const JsonValue last = store.Get(kCases, kLastCase);
    const std::int64_t next = (last.IsNumber() ? last.AsInt64() : 0) + 1;
    store.Put(kCases, kLastCase, JsonValue(next));
    return next;
}

/// The case that the command names, of either kind of customer-service message.
Reaction DropCase(std::string_view messageType) {
    // The lambda keeps only a view, so the text passed in must outlive the reaction; string
    // literals do.
    return [messageType](Call& call, const JsonValue& command) {
        call.Caller().RemoveMessages([&](const JsonValue& message) {
            // Both type and number must match, so accepting a gift cannot remove a VIP
            // confirmation.
            return message["_t"] == JsonValue(messageType) && message["csId"] == command["csId"];
        });
    };
}

}  // namespace

std::int64_t GrantCustomerServiceGift(Store& store, Player& player, const CustomerServiceGift& gift) {
    const std::int64_t caseId = NextCaseId(store);
    JsonValue message = JsonValue::Object(
        {{"_t", "CustomerServiceAddItemMessageNode"}, {"csId", caseId}, {"vip", gift.vip}, {"rewards", gift.rewards}});
    if (gift.text) {
        message.Set("text", *gift.text);
    }
    player.AddMessage(message);
    return caseId;
}

bool ConfirmVipByCustomerService(Store& store, Player& player) {
    const std::string key = kVipConfirmedPrefix + player.Id();
    // The key's presence decides, not its value: a stored false would count as confirmed too.
    if (store.Get(kCases, key).IsBool()) {
        return false;
    }
    store.Put(kCases, key, JsonValue(true));
    player.AddMessage(JsonValue::Object({{"_t", "CustomerServiceConfirmVipMessageNode"}, {"csId", NextCaseId(store)}}));
    return true;
}

bool GrantCustomerServiceCoins(Store& store, const std::string& friendCode, int coins,
                               std::optional<std::string> text) {
    std::optional<Player> player = Player::FindByFriendCode(store, friendCode);
    // Checked before a case is opened, so a refused grant uses up no number.
    if (!player || coins <= 0) {
        return false;
    }
    CustomerServiceGift gift{.text = std::move(text)};
    gift.rewards.Add(JsonValue::Object({{"_t", "LootCoinRewardNode"}, {"count", coins}}));
    GrantCustomerServiceGift(store, *player, gift);
    return true;
}

void RegisterCustomerServiceFunctions() {
    AddReaction("AcceptCustomerServiceMessage", DropCase("CustomerServiceAddItemMessageNode"));
    AddReaction("ConfirmVip", DropCase("CustomerServiceConfirmVipMessageNode"));
    // Customer service stands in for the team that reads the VIP's mail, and confirms him.
    AddReaction("AcceptVipInvitation", [](Call& call, const JsonValue& /*command*/) {
        ConfirmVipByCustomerService(call.store, call.Caller());
    });
    AddNeighbourDeed("SendAGift", SendAGift);
}

}  // namespace Backend
