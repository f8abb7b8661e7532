/*
 * Classifies a gem purchase in three independent ways: the exact action, the kind of spending and
 * the part of the game it belongs to. GemSpendAnalyticsEvent takes one value from each list and
 * writes their names as "gameAction", "spendType" and "spendGameFeature". Irregular spellings such
 * as SkipTimeFunctionalItembuilding are therefore part of the reported data.
 */
#pragma once

#include "engine/base/EnumNames.h"

// What a player spent gems on, spelt as the collector knows it.

NAMED_ENUM(GemSpendGameAction, BuyMissingThoughtThoughtUI, SkipTimeWorkstation, BuyMissingIngredientsWorkstation,
           BuySlotWorkstation, SkipTimeBuildWorkstation, SkipTimeForItemSupplyShed,
           BuyMissingIngredientsSocialCollectibles, SkipTimeSocialCollectibles, BuySlotSocialCollectiblesQueue,
           BuyMissingIngredientsOrderMenu, BuyMissingIngredientsSupplyShed, SkipWaitTimeAfterDiscard,
           StorageUpgradePurchaseItems, StorageUpgradePurchaseDirectSpend, MarketOrderCooldownSkip,
           MarketBuyNewMarketSlot, MarketCancelSale, QuestTaskComplete, QuestTaskInteraction, QuestSpeedupCooldown,
           HelpFunctionalItem, StockFunctionalItem, SkipTimeFunctionalItembuilding, BuyDecorItem, BuyAvatarItem,
           SkipTimeBuildingKeyBuilding, ChangeGuildName, ChangePetColor, DailyRewardExtraSpin,
           WeeklyChallengeTaskComplete, WeeklyChallengeSkipTimeAfterDiscard, PurchasePrizeTentBox,
           CruiseShipCompleteMissingIngredients, SkipCruiseShipCooldown, BingoOrderComplete, BingoCardComplete,
           BingoBoostPurchase, SkipTimeThoughtUI, BingoOrderDiscard, Other);

// Some names, such as BingoOrderComplete, are also actions. They are separate values of separate
// types, so changing one list leaves the other alone.
NAMED_ENUM(GemSpendType, BingoBoost, Cancel, ChangeName, ExtraSpin, Ingredients, Item, MarketCapacity, Other, PrizeTent,
           ProductionCapacity, Refresh, SkipTime, Task, BingoOrderComplete, BingoCardComplete, BingoOrderDiscard);

// Underscores are sent as written. Bingo and BingoEvent are two distinct values.
NAMED_ENUM(GemSpendGameFeature, Avatar, Bingo, CoreLoop_Production_Thoughts, CoreLoop_Production_Workstation,
           CoreLoop_Production_SupplyShed, CoreLoop_Production_SocialCollectibles, CoreLoop_Orders, CoreLoop_Storage,
           DailyReward, Decoration, FunctionalItems, Guild, Market, NewFeature, Other, PrizeTent, Quests,
           WeeklyChallenge, CruiseShip, BingoEvent);
