/*
 * Relays news of the game to whoever subscribed: a caller reports what happened through a Notify
 * method, which fires the matching event once. The plain relays check, add up and store nothing,
 * so a null pointer or a zero amount reaches the subscribers as it came. No event sets off another
 * here. Some methods pass on less than they receive, and a few near the end open a menu or post a
 * story instead of, or besides, firing an event.
 */
#include "game/quests/GameEventManager.h"
#include "game/accounts/socialnetwork/FacebookOpenGraph.h"
#include "game/items/rewards/LootReward.h"
#include "game/monetization/menus/PurchaseFinishedMenu.h"
#include "game/ui/dialogs/InfoAlert.h"

void GameEventManager::NotifyPlayerLevelUp() {
    // Carries no level, so a subscriber has to look up the new one itself.
    PlayerLevelUpEvent.Fire();
}

void GameEventManager::NotifyCoinEarned(int amount) {
    CoinEarnedEvent.Fire(amount);
}

void GameEventManager::NotifyCoinSpent(int amount) {
    CoinSpentEvent.Fire(amount);
}

void GameEventManager::NotifyPromoCashEarned(int amount) {
    // Promo and paid cash have an event each when earned; whoever wants all cash earned must
    // subscribe to both.
    PromoCashEarnedEvent.Fire(amount);
}

void GameEventManager::NotifyPaidCashEarned(int amount) {
    PaidCashEarnedEvent.Fire(amount);
}

void GameEventManager::NotifyCashSpent(int promoCashSpent, int paidCashSpent, bool firstPaidCashSpent) {
    // One event covers both kinds of cash: spending 5 promo and 3 paid arrives as 5 and 3 in a
    // single call, not as two events.
    CashSpentEvent.Fire(promoCashSpent, paidCashSpent, firstPaidCashSpent);
}

void GameEventManager::NotifyExpEarned(int amount) {
    ExpEarnedEvent.Fire(amount);
}

void GameEventManager::NotifyHeatEarned(int amount) {
    HeatEarnedEvent.Fire(amount);
}

void GameEventManager::NotifyItemEarned(ItemDescription* itemDescription, int amount) {
    ItemEarnedEvent.Fire(itemDescription, amount);
}

void GameEventManager::NotifyItemSpent(ItemDescription* itemDescription, int amount) {
    ItemSpentEvent.Fire(itemDescription, amount);
}

void GameEventManager::NotifyCollectibleSpent(ItemDescription* itemDescription, int /*amount*/) {
    // The amount is dropped: three spent in one call look the same to a subscriber as one.
    CollectibleSpentEvent.Fire(itemDescription);
}

void GameEventManager::NotifyIngredientStorageUpgraded(Item::IngredientStorage* ingredientStorage) {
    IngredientStorageUpgradedEvent.Fire(ingredientStorage);
}

void GameEventManager::NotifyLanguageSelected(const std::string& langCode) {
    LanguageSelectedEvent.Fire(langCode);
}

void GameEventManager::NotifyExpansionUnlocked(ExpansionItem* expansionItem) {
    ExpansionUnlockedEvent.Fire(expansionItem);
}

void GameEventManager::NotifyBuildingItemPurchased(Item::BuildingItem* buildingItem) {
    BuildingItemPurchasedEvent.Fire(buildingItem);
}

void GameEventManager::NotifySinglePurchaseBuildingItemPurchased(Item::BaseItem* tileItem) {
    // BuildingItemPurchasedEvent is not fired here, so a caller that wants both reports has to
    // make both calls.
    SinglePurchaseBuildingItemPurchasedEvent.Fire(tileItem);
}

void GameEventManager::NotifyFunctionalBuildingHelped(FunctionalBuildingComponent* building) {
    FunctionalBuildingHelpedEvent.Fire(building);
}

void GameEventManager::NotifyFunctionalBuildingLevelUp(FunctionalBuildingComponent* building) {
    FunctionalBuildingLevelUpEvent.Fire(building);
}

void GameEventManager::NotifyProductClaimed(Item::FoodBuildingComponent* building,
                                            FoodBuildingCompletedProduct* claimedProduct) {
    ProductClaimedEvent.Fire(building, claimedProduct);
}

void GameEventManager::NotifyMasteryLevelEarned(ProductItem* productItem) {
    MasteryLevelEarnedEvent.Fire(productItem);
}

void GameEventManager::NotifyOrderCompleted(RestaurantOrderItem* order) {
    OrderCompletedEvent.Fire(order);
}

void GameEventManager::NotifyFoodTruckLevelUp(Item::FoodTruckComponent* foodTruck) {
    FoodTruckLevelUpEvent.Fire(foodTruck);
}

void GameEventManager::NotifyFoodTruckOrderCompleted(FoodTruckOrderItem* order) {
    FoodTruckOrderCompletedEvent.Fire(order);
}

void GameEventManager::NotifyFoodTruckOrderIngredientCompleted(FoodTruckOrderIngredient* ingredient) {
    FoodTruckOrderIngredientCompletedEvent.Fire(ingredient);
}

void GameEventManager::NotifyFoodTruckOrderHelped(FoodTruckOrderIngredient* ingredient) {
    // Helping with an ingredient and completing it are separate reports with the same kind of
    // argument; this one does not imply the other.
    FoodTruckOrderHelpedEvent.Fire(ingredient);
}

void GameEventManager::NotifyChefChallengeLeaderboardQualified(ChefChallengeItem* challenge) {
    ChefChallengeLeaderboardQualifiedEvent.Fire(challenge);
}

void GameEventManager::NotifyChefChallengeLevelUp(ChefChallengeItem* challenge) {
    ChefChallengeLevelUpEvent.Fire(challenge);
}

void GameEventManager::NotifyChefChallengeTaskCompleted(ChefChallengeTask* task) {
    ChefChallengeTaskCompletedEvent.Fire(task);
}

void GameEventManager::NotifyChefChallengeEndLeaderboardDisplayed(ChallengeGroupResponseNode* leaderboard) {
    ChefChallengeEndLeaderboardDisplayedEvent.Fire(leaderboard);
}

void GameEventManager::NotifyRelationshipAdded(Relationship* relationship) {
    RelationshipAddedEvent.Fire(relationship);
}

void GameEventManager::NotifyRelationshipLevelUp(Relationship* relationship) {
    RelationshipLevelUpEvent.Fire(relationship);
}

void GameEventManager::NotifySocialProductClaimed(SocialProduct* socialProduct) {
    SocialProductClaimedEvent.Fire(socialProduct);
}

void GameEventManager::NotifyHelpRewardClaimed(HelpExpItem* helpExpItem) {
    HelpRewardClaimedEvent.Fire(helpExpItem);
}

void GameEventManager::NotifyGiftSent(ItemDescription* /*gift*/, int count) {
    // Only the count goes out; subscribers cannot tell from the event which gift was sent.
    GiftSentEvent.Fire(count);
}

void GameEventManager::NotifyGiftAccepted(ItemDescription* /*gift*/, int count) {
    GiftAcceptedEvent.Fire(count);
}

void GameEventManager::NotifyMarketSaleCollectedEvent(SaleNode* collectedSale) {
    MarketSaleCollectedEvent.Fire(collectedSale);
}

void GameEventManager::NotifyMarketSaleBuyEvent(SaleNode* sale) {
    MarketSaleBuyEvent.Fire(sale);
}

void GameEventManager::NotifyMarketSaleBuyFromDefaultFriendEvent(MarketNpcSaleDescription* saleDescription) {
    // These purchases carry a sale description rather than a SaleNode, and do not reach the
    // subscribers of MarketSaleBuyEvent.
    MarketSaleBuyFromDefaultFriendEvent.Fire(saleDescription);
}

void GameEventManager::NotifyMarketCreateSale() {
    MarketCreateSaleEvent.Fire();
}

void GameEventManager::NotifyAvatarItemPurchased(Item::AvatarItem* item) {
    AvatarItemPurchasedEvent.Fire(item);
}

void GameEventManager::NotifyAppearanceDetailChanged(Item::AvatarItem* item) {
    AppearanceDetailChangedEvent.Fire(item);
}

void GameEventManager::NotifyDailyRewardClaimed() {
    // Tells only that a claim took place, not what was won.
    DailyRewardClaimedEvent.Fire();
}

void GameEventManager::NotifyPrizeTentMysteryBoxBought(MysteryBoxItem* mysteryBoxItem) {
    PrizeTentMysteryBoxBoughtEvent.Fire(mysteryBoxItem);
}

void GameEventManager::NotifyPromoCodeClaimed(ItemDescription* claimedItemDescription, const std::string& source) {
    PromoCodeClaimedEvent.Fire(claimedItemDescription, source);
}

void GameEventManager::NotifyCoinPurchased(CoinPackDescription* coinPackDescription) {
    // Reports the pack, not an amount, and does not fire CoinEarnedEvent; coins gained this way
    // need their own NotifyCoinEarned call to be counted there.
    CoinPurchasedEvent.Fire(coinPackDescription);
}

void GameEventManager::NotifyIAPPurchased(IAPDescription* iapDescription, const PurchaseReceipt* /*receipt*/) {
    // The receipt is not passed on: subscribers get the description only.
    IAPPurchasedEvent.Fire(iapDescription);
}

void GameEventManager::NotifyIAPFailed(const std::string& /*message*/) {
    // The message is not passed on, so a subscriber learns that the purchase failed but not why.
    IAPFailedEvent.Fire();
}

void GameEventManager::NotifyIAPRestoreFailed(const std::string& /*message*/) {
    IAPRestoreFailedEvent.Fire();
}

void GameEventManager::NotifyFreeOfferClaimed(FreeOfferItem* freeOfferItem, LootReward* reward) {
    FreeOfferClaimedEvent.Fire(freeOfferItem);
    // The event is fired before the menu is shown. With a null reward the claim is still reported
    // but no menu opens; otherwise purchaseFinishedMenu has to exist by now.
    if (reward) {
        Menus::purchaseFinishedMenu->Show({reward});
    }
}

void GameEventManager::NotifyShowAlert(const std::string& text, const std::string& ok) {
    // Fires no event: the alert is shown directly, so infoAlert must be set before the first call.
    Menus::infoAlert->Show(text, ok);
}

void GameEventManager::PostFacebookOpenGraphStory(FacebookOpenGraphDescription* description,
                                                  const std::string& action) {
    // A null description means that there is no story to post, and the call does nothing.
    if (description) {
        description->Post(action, nullptr, nullptr);
    }
}
