/*
 * Collects what an action cost and granted and decides whether the event may be sent. The
 * constructor takes a snapshot of the player, after which the spent and earned methods fill two
 * optional products that come into being on first use. ConvertParams adds those products to the
 * base class's parameters, placing the received one according to the reward name. Send asks
 * CanSendEvent first and logs in either case.
 */
#include "game/analytics/DeltaDnaAnalyticsEvent.h"

#include "game/analytics/AnalyticsEventUtils.h"
#include "game/analytics/AnalyticsEventsDescription.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/server/GameVersion.h"
#include "game/server/login/UserManager.h"
#include "game/server/requests/ServerAccess.h"

using Parameter = AnalyticsEventParameter;

DeltaDnaAnalyticsEvent::DeltaDnaAnalyticsEvent(AnalyticsEventName eventName, LocalPlayer* player,
                                               DeltaDnaVirtualCurrencyType receiveType, std::string rewardName)
    : AnalyticsEvent(eventName), receiveType(receiveType), rewardName(std::move(rewardName)) {
    AddParam(Parameter::clientVersion, GameVersion::AppVersion());
    // Without a player the event is still valid and carries the client version, but no balances or
    // identifiers.
    if (!player) {
        return;
    }
    AddParam(Parameter::balancePurchasedGems, player->PaidCash());
    AddParam(Parameter::balanceEarnedGems, player->PromoCash());
    AddParam(Parameter::balanceCoins, player->Coins());
    AddParam(Parameter::xpLevel, player->LevelNumber());
    AddParam(Parameter::balanceXP, player->Exp());
    AddParam(Parameter::secretID, player->secret);
    AddParam(Parameter::friendCode, player->friendCode);
}

// An existing product is returned as it is, since a second emplace would discard the entries
// gathered so far.
AnalyticsProduct& DeltaDnaAnalyticsEvent::ProductsSpent() {
    return productsSpent ? *productsSpent : productsSpent.emplace();
}

AnalyticsProduct& DeltaDnaAnalyticsEvent::ProductsReceived() {
    return productsReceived ? *productsReceived : productsReceived.emplace();
}

// Records the amount twice, in a counter parameter and as a product entry. Spending 5 and then 3
// coins adds two entries, while both amounts go to the same counter.
void DeltaDnaAnalyticsEvent::AddSpentCurrency(Parameter counter, DeltaDnaVirtualResourceName resourceName,
                                              DeltaDnaVirtualCurrencyType type, int amount) {
    IncrementParam(counter, amount);
    ProductsSpent().AddVirtualCurrency(EnumName(resourceName), EnumName(type), amount);
}

// Vouchers are reported as virtual currency and other items as items. A null item or an empty name
// adds nothing; AddItem would throw on the empty name. The caller has already created the product
// by then, so an empty one is still reported.
void DeltaDnaAnalyticsEvent::AddItemTo(AnalyticsProduct& product, const ItemDescription* itemDescription,
                                       int amount) const {
    if (!itemDescription) {
        return;
    }
    const auto currency = AnalyticsEventUtils::GetVirtualCurrencyItemResourceName(itemDescription->id);
    if (currency != DeltaDnaVirtualResourceName::None) {
        product.AddVirtualCurrency(EnumName(currency), EnumName(receiveType), amount);
    } else if (const std::string name = itemDescription->Name(); !name.empty()) {
        product.AddItem(name, EnumName(AnalyticsEventUtils::GetDeltaDnaItemType(itemDescription)), amount);
    }
}

void DeltaDnaAnalyticsEvent::AddSpentCoins(int amount) {
    AddSpentCurrency(Parameter::spentCoins, DeltaDnaVirtualResourceName::Coin, DeltaDnaVirtualCurrencyType::EARNED,
                     amount);
}

void DeltaDnaAnalyticsEvent::AddSpentEarnedGems(int amount) {
    AddSpentCurrency(Parameter::spentEarnedGems, DeltaDnaVirtualResourceName::Gem, DeltaDnaVirtualCurrencyType::EARNED,
                     amount);
}

void DeltaDnaAnalyticsEvent::AddSpentPurchasedGems(int amount) {
    AddSpentCurrency(Parameter::spentPurchasedGems, DeltaDnaVirtualResourceName::Gem,
                     DeltaDnaVirtualCurrencyType::PURCHASED, amount);
}

void DeltaDnaAnalyticsEvent::AddSpentItem(const ItemDescription* itemDescription, int amount) {
    AddItemTo(ProductsSpent(), itemDescription, amount);
}

void DeltaDnaAnalyticsEvent::AddSpentRealCurrency(const std::string& currencyCode, double amount) {
    // An unknown code is reported with an amount of 0 after a warning, but an empty one throws in
    // SetRealCurrency.
    ProductsSpent().SetRealCurrency(currencyCode, AnalyticsProduct::ConvertCurrency(currencyCode, amount));
}

void DeltaDnaAnalyticsEvent::AddEarnedVirtualCurrency(DeltaDnaVirtualResourceName resourceName, int amount) {
    ProductsReceived().AddVirtualCurrency(EnumName(resourceName), EnumName(receiveType), amount);
}

void DeltaDnaAnalyticsEvent::AddEarnedItem(const ItemDescription* itemDescription, int amount) {
    AddItemTo(ProductsReceived(), itemDescription, amount);
}

void DeltaDnaAnalyticsEvent::AddTransactionServer() {
    AddParam(Parameter::transactionServer, "GOOGLE");
}

JsonValue DeltaDnaAnalyticsEvent::ConvertParams() const {
    JsonValue converted = AnalyticsEvent::ConvertParams();
    if (productsSpent) {
        converted.Set("productsSpent", productsSpent->AsDictionary());
    }
    // What was received appears in one place only: at the top level without a reward name,
    // otherwise inside "reward" next to that name. A reward name with no received product is not
    // reported.
    if (productsReceived && rewardName.empty()) {
        converted.Set("productsReceived", productsReceived->AsDictionary());
    } else if (productsReceived) {
        converted.Set("reward", JsonValue::Object({{"rewardName", rewardName},
                                                   {"rewardProducts", productsReceived->AsDictionary()}}));
    }
    return converted;
}

// Refuses while the server is redirected or the user is in a sandbox. Both tests come before the
// configured switches, so no switch can turn an event back on there. A missing UserManager does
// not block the event.
bool DeltaDnaAnalyticsEvent::CanSendEvent() const {
    const UserManager* users = UserManager::Instance();
    if (ServerAccess::IsServerRedirected() || (users && users->IsSandbox())) {
        return false;
    }
    const auto* switches =
        DescriptionDatabase::FindDescription<AnalyticsEventsDescription>(ZarvoConstants::ANALYTICS_EVENTS_ID);
    // If the description is not found, there are no switches to ask and the event is allowed.
    return !switches || switches->IsAnalyticsEventEnabled(EventName());
}

void DeltaDnaAnalyticsEvent::LogAction() const {
    // Calls the base version by name to bypass the overrides, so the breadcrumb holds the plain
    // parameters without products or the fields that subclasses add.
    MainController::LogAction("DeltaDNA event: " + AnalyticsEvent::ConvertParams().ToString());
}

void DeltaDnaAnalyticsEvent::Send() {
    if (CanSendEvent()) {
        AnalyticsEvent::Send();
    }
    // Stands outside the condition, so an event that was held back still shows up in the log.
    LogAction();
}
