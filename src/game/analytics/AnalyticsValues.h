/*
 * Defines the fixed vocabularies for currencies, items, orders and visits in reports. Since the
 * enumerator's own spelling is what EnumName yields, renaming one changes the reported value.
 */
#pragma once

#include "engine/base/EnumNames.h"
#include "game/server/login/VisitFriendSource.h"

// Values of parameters and products. The collector is sent their names.

NAMED_ENUM(DeltaDnaVirtualResourceName, Coin, Gem, Bundle, HelpPoint, ChallengePoint, RelationshipPoint, XP,
           VoucherGold, VoucherSilver, VoucherBronze, VoucherRainbow, None);

// The spending methods of DeltaDnaAnalyticsEvent report coins and earned gems as EARNED, and
// purchased gems as PURCHASED.
NAMED_ENUM(DeltaDnaVirtualCurrencyType, GRIND, PREMIUM, PREMIUM_GRIND, PURCHASED, EARNED);

NAMED_ENUM(DeltaDnaItemType, Thought, Product, Tokens, Other);

NAMED_ENUM(DeltaDnaVirtualCurrencyCategory, GEMS, COINS, VOUCHERS, TOKENS);

NAMED_ENUM(DeltaDnaOrderType, Regular, Event, CruiseShip);

NAMED_ENUM(DeltaDnaQuestType, MainQuest, OpportunityQuest, SeasonalQuest);

NAMED_ENUM(TransactionUISource, IAP_STORE, NOT_ENOUGH_CURR_POPUP, OFFER_POPUP, OTHER, FORCED_NEW);

NAMED_ENUM(VisitFriendType, Friend_Apple, Friend_Facebook, Friend_Google, Stranger);
