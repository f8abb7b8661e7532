/*
 * Gives each kind of game happening a public event field and, beside it, methods through which
 * feature code announces it. A feature reaches the single instance and calls a Notify method; code
 * that cares, such as an achievement, subscribes to the matching event field and never meets the
 * feature. The two halves are declared in the same order, so a method and its event are found by
 * section. An event's payload is sometimes narrower than the parameters of its method, and a
 * listener can count only on what the event's type carries.
 */
#pragma once

#include <string>

#include "engine/base/Event.h"
#include "game/foundation/utils/SingletonBehaviour.h"

// Pointers and references are all this header needs, so forward declarations are enough and a
// change to one of these types does not rebuild every listener. A file that touches a member of
// one must include that type's own header.
class AchievementDescription;
class ChallengeGroupResponseNode;
class ChefChallengeItem;
class ChefChallengeTask;
class CoinPackDescription;
class ExpansionItem;
class FacebookOpenGraphDescription;
class FoodBuildingCompletedProduct;
class FoodTruckOrderIngredient;
class FoodTruckOrderItem;
class FreeOfferItem;
class FunctionalBuildingComponent;
class HelpExpItem;
class IAPDescription;
class ItemDescription;
class LootReward;
class MarketNpcSaleDescription;
class MysteryBoxItem;
class PlayerAvatarComponent;
class ProductItem;
class PurchaseReceipt;
class Relationship;
class RestaurantOrderItem;
class SaleNode;
class SocialProduct;

namespace Item {
// These have to be declared inside the namespace: a global class of the same name would be a
// different type, and the signatures below would not match.
class AvatarItem;
class BaseItem;
class BuildingItem;
class FoodBuildingComponent;
class FoodTruckComponent;
class IngredientStorage;
}  // namespace Item

/// The switchboard between the features that cause something and the listeners that know nothing of them. It keeps no
/// state, and a listener's failure reaches the raiser.
class GameEventManager : public Utils::SingletonBehaviour<GameEventManager> {
public:
    // Player, currencies and items.
    void NotifyPlayerLevelUp();
    void NotifyCoinEarned(int amount);
    void NotifyCoinSpent(int amount);
    // Promo and paid cash are announced apart when earned but together when spent, so a listener
    // that follows all cash needs two subscriptions for the income and one for the spending.
    void NotifyPromoCashEarned(int amount);
    void NotifyPaidCashEarned(int amount);
    // The first two arguments are both int, so swapping them compiles without complaint. The same
    // order holds in the payload of CashSpentEvent.
    void NotifyCashSpent(int promoCashSpent, int paidCashSpent, bool firstPaidCashSpent);
    void NotifyExpEarned(int amount);
    void NotifyHeatEarned(int amount);
    void NotifyItemEarned(ItemDescription* itemDescription, int amount);
    void NotifyItemSpent(ItemDescription* itemDescription, int amount);
    // CollectibleSpentEvent carries the item alone, so unlike with ItemSpentEvent a listener
    // cannot read the amount from the payload.
    void NotifyCollectibleSpent(ItemDescription* itemDescription, int amount);
    void NotifyIngredientStorageUpgraded(Item::IngredientStorage* ingredientStorage);
    void NotifyLanguageSelected(const std::string& langCode);

    // World and buildings.
    void NotifyExpansionUnlocked(ExpansionItem* expansionItem);
    void NotifyBuildingItemPurchased(Item::BuildingItem* buildingItem);
    // Typed as Item::BaseItem where the method above has Item::BuildingItem, so the handlers of
    // the two events need different parameter types.
    void NotifySinglePurchaseBuildingItemPurchased(Item::BaseItem* tileItem);
    void NotifyFunctionalBuildingHelped(FunctionalBuildingComponent* building);
    void NotifyFunctionalBuildingLevelUp(FunctionalBuildingComponent* building);
    void NotifyProductClaimed(Item::FoodBuildingComponent* building, FoodBuildingCompletedProduct* claimedProduct);
    void NotifyMasteryLevelEarned(ProductItem* productItem);

    // Orders and food truck.
    void NotifyOrderCompleted(RestaurantOrderItem* order);
    void NotifyFoodTruckLevelUp(Item::FoodTruckComponent* foodTruck);
    void NotifyFoodTruckOrderCompleted(FoodTruckOrderItem* order);
    void NotifyFoodTruckOrderIngredientCompleted(FoodTruckOrderIngredient* ingredient);
    // What is passed is the single ingredient, not the order it belongs to.
    void NotifyFoodTruckOrderHelped(FoodTruckOrderIngredient* ingredient);

    // Chef challenge.
    void NotifyChefChallengeLeaderboardQualified(ChefChallengeItem* challenge);
    void NotifyChefChallengeLevelUp(ChefChallengeItem* challenge);
    void NotifyChefChallengeTaskCompleted(ChefChallengeTask* task);
    void NotifyChefChallengeEndLeaderboardDisplayed(ChallengeGroupResponseNode* leaderboard);

    // Friends, market and avatars.
    void NotifyRelationshipAdded(Relationship* relationship);
    void NotifyRelationshipLevelUp(Relationship* relationship);
    void NotifySocialProductClaimed(SocialProduct* socialProduct);
    void NotifyHelpRewardClaimed(HelpExpItem* helpExpItem);
    // Both gift events carry one int and no item, so a listener cannot tell from the payload which
    // gift it was.
    void NotifyGiftSent(ItemDescription* gift, int count);
    void NotifyGiftAccepted(ItemDescription* gift, int count);
    // Some market methods end in Event themselves, yet they are the side that announces. The field
    // to subscribe to has the same name without Notify.
    void NotifyMarketSaleCollectedEvent(SaleNode* collectedSale);
    void NotifyMarketSaleBuyEvent(SaleNode* sale);
    // Carries a sale description instead of a SaleNode, which is why it has an event of its own:
    // one handler signature could not serve both kinds of purchase.
    void NotifyMarketSaleBuyFromDefaultFriendEvent(MarketNpcSaleDescription* saleDescription);
    void NotifyMarketCreateSale();
    void NotifyAvatarItemPurchased(Item::AvatarItem* item);
    void NotifyAppearanceDetailChanged(Item::AvatarItem* item);

    // Rewards, offers and purchases.
    void NotifyDailyRewardClaimed();
    void NotifyPrizeTentMysteryBoxBought(MysteryBoxItem* mysteryBoxItem);
    void NotifyPromoCodeClaimed(ItemDescription* claimedItemDescription, const std::string& source);
    void NotifyCoinPurchased(CoinPackDescription* coinPackDescription);
    // IAPPurchasedEvent has room for the description only, so the receipt does not reach listeners
    // through it.
    void NotifyIAPPurchased(IAPDescription* iapDescription, const PurchaseReceipt* receipt);
    // IAPFailedEvent and IAPRestoreFailedEvent have no payload: a listener learns that it failed,
    // not the message.
    void NotifyIAPFailed(const std::string& message);
    void NotifyIAPRestoreFailed(const std::string& message);
    /// Also shows the reward, when there is one.
    void NotifyFreeOfferClaimed(FreeOfferItem* freeOfferItem, LootReward* reward);

    // These raise no event.
    void NotifyShowAlert(const std::string& text, const std::string& ok);
    void PostFacebookOpenGraphStory(FacebookOpenGraphDescription* description, const std::string& action);
    // The empty bodies let callers announce these without a check of their own. The parameter
    // names are commented out so that the compiler does not warn of unused parameters.
    void NotifyCinematicStarted(const std::string& /*name*/) {}
    void NotifyCinematicEnded(const std::string& /*name*/) {}
    void NotifyAchievementCompleted(AchievementDescription* /*achievement*/) {}

    // Public, because listeners subscribe on the field itself. The template arguments are the
    // handler's parameters in order, so changing one changes the contract for each subscriber.
    Event<> PlayerLevelUpEvent;
    Event<int> CoinEarnedEvent;
    Event<int> CoinSpentEvent;
    Event<int> PromoCashEarnedEvent;
    Event<int> PaidCashEarnedEvent;
    Event<int, int, bool> CashSpentEvent;
    Event<int> ExpEarnedEvent;
    Event<int> HeatEarnedEvent;
    Event<ItemDescription*, int> ItemEarnedEvent;
    Event<ItemDescription*, int> ItemSpentEvent;
    Event<ItemDescription*> CollectibleSpentEvent;
    Event<Item::IngredientStorage*> IngredientStorageUpgradedEvent;
    // The payload is a reference. A listener that needs the text after its handler returns should
    // keep a copy.
    Event<const std::string&> LanguageSelectedEvent;

    Event<ExpansionItem*> ExpansionUnlockedEvent;
    Event<Item::BuildingItem*> BuildingItemPurchasedEvent;
    Event<Item::BaseItem*> SinglePurchaseBuildingItemPurchasedEvent;
    Event<FunctionalBuildingComponent*> FunctionalBuildingHelpedEvent;
    Event<FunctionalBuildingComponent*> FunctionalBuildingLevelUpEvent;
    Event<Item::FoodBuildingComponent*, FoodBuildingCompletedProduct*> ProductClaimedEvent;
    Event<ProductItem*> MasteryLevelEarnedEvent;

    Event<RestaurantOrderItem*> OrderCompletedEvent;
    Event<Item::FoodTruckComponent*> FoodTruckLevelUpEvent;
    Event<FoodTruckOrderItem*> FoodTruckOrderCompletedEvent;
    Event<FoodTruckOrderIngredient*> FoodTruckOrderIngredientCompletedEvent;
    // Has the same payload type as the event above, so a handler subscribed to the wrong one of
    // the two still compiles.
    Event<FoodTruckOrderIngredient*> FoodTruckOrderHelpedEvent;

    Event<ChefChallengeItem*> ChefChallengeLeaderboardQualifiedEvent;
    Event<ChefChallengeItem*> ChefChallengeLevelUpEvent;
    Event<ChefChallengeTask*> ChefChallengeTaskCompletedEvent;
    Event<ChallengeGroupResponseNode*> ChefChallengeEndLeaderboardDisplayedEvent;

    Event<Relationship*> RelationshipAddedEvent;
    Event<Relationship*> RelationshipLevelUpEvent;
    Event<SocialProduct*> SocialProductClaimedEvent;
    Event<HelpExpItem*> HelpRewardClaimedEvent;
    Event<int> GiftSentEvent;
    Event<int> GiftAcceptedEvent;
    Event<SaleNode*> MarketSaleCollectedEvent;
    Event<SaleNode*> MarketSaleBuyEvent;
    Event<MarketNpcSaleDescription*> MarketSaleBuyFromDefaultFriendEvent;
    Event<> MarketCreateSaleEvent;
    Event<Item::AvatarItem*> AvatarItemPurchasedEvent;
    Event<Item::AvatarItem*> AppearanceDetailChangedEvent;
    Event<PlayerAvatarComponent*> PlayerAvatarUnlockedEvent;

    Event<> DailyRewardClaimedEvent;
    Event<MysteryBoxItem*> PrizeTentMysteryBoxBoughtEvent;
    // Carries the offer without the reward that NotifyFreeOfferClaimed was given.
    Event<FreeOfferItem*> FreeOfferClaimedEvent;
    Event<ItemDescription*, const std::string&> PromoCodeClaimedEvent;
    Event<CoinPackDescription*> CoinPurchasedEvent;
    Event<IAPDescription*> IAPPurchasedEvent;
    Event<> IAPFailedEvent;
    Event<> IAPRestoreFailedEvent;
};
