#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Handles.h"
#include "game/analytics/AnalyticsEventName.h"
#include "game/analytics/AnalyticsUI.h"
#include "game/analytics/AnalyticsValues.h"

class CostGroupDescription;
class AnalyticsEvent;
class FacebookUserNode;
class IngredientItemDescription;
class ItemDescription;
class JsonValue;
class LocalPlayer;
class ShopItemDescription;
enum class OutfitType;

namespace Item {
class GameActorItem;
}

namespace AnalyticsEventUtils {

/// Other for anything but an ingredient, and for null.
DeltaDnaItemType GetDeltaDnaItemType(const ItemDescription* item);
/// Takes null.
bool DoesCostContainTokens(const CostGroupDescription* costGroup);
/// None for anything but a voucher.
DeltaDnaVirtualResourceName GetVirtualCurrencyItemResourceName(int itemId);

/// The payload's members that are named after a parameter become parameters, as text.
void SendOpenNotificationAnalyticsEvent(AnalyticsEventName eventName, const JsonValue& payload);

/// The breadcrumb of a journalled action. `pairs` alternates names and values; a pair with a null is left out.
std::string FormatValidationLogAction(const std::string& name, const std::vector<JsonValue>& pairs);

/// Reports how long one phase of the start-up took.
void SendLoadTimeEvent(AnalyticsEventName eventName, double seconds);

/// A figure as the reports take it: to two decimals, halves to even.
double ToTwoDecimals(double value);
/// A length of time in hours, or in minutes, to two decimals.
double HoursToTwoDecimals(double seconds);
double MinutesToTwoDecimals(double seconds);

/// The first and the last day of the window in which the item is on sale now, if it has one.
void AddShopItemDateParams(AnalyticsEvent& event, const ShopItemDescription& shopItem, DateTime now);

/// The name and colour of each piece of clothing that the actor wears in that outfit.
void AddOutfitParams(AnalyticsEvent& event, const Item::GameActorItem& actor, OutfitType outfit);

/// "NPC " and the name for one of the neighbourhood's characters, otherwise the id.
std::string GetFriendIdParameterValue(const std::string& userId);
/// Takes null.
int CountStickersInCost(const CostGroupDescription* costGroup);
/// Not yet sent.
Ptr<AnalyticsEvent> CreateShopPurchaseItemEvent(AnalyticsEventName eventName, const ShopItemDescription& shopItem);
/// Adds the ingredient and what it is made from, two recipes deep.
void AppendSourceIngredients(std::vector<const IngredientItemDescription*>& sources,
                             const IngredientItemDescription& ingredient, int depth = 0);

/// "uiInteraction" of "Screenshot", with the step's text.
void SendScreenShotAnalyticEvent(LocalPlayer* player, const std::string& uiActionText);

// What the social network says of its user, whose birthday is "month/day/year", "month/day" or "year". Each takes
// null for no user.
/// Always of three parts, with zeros for those that are missing; none for another form.
std::optional<std::string> GetFacebookUserBirthday(const FacebookUserNode* user);
/// 0 when the birthday gives no year, or is no date.
int GetFacebookUserAge(const FacebookUserNode* user, DateTime now);
/// "18-24", or "65+" without a maximum.
std::optional<std::string> GetFacebookAgeRange(const FacebookUserNode* user);
/// "gender", "userDOB" and "userAge", each when known.
void AddFacebookUserDemographicParams(AnalyticsEvent& event, const FacebookUserNode* user, DateTime now);

}  // namespace AnalyticsEventUtils

namespace Utils::InviteFriendsAnalyticsUtils {

/// "uiInteraction" of "Invite Friend", with the action's text.
void SendAnalyticsEvent(AnalyticsUIAction uiAction);
/// The same for a dialog that went out, with the number of friends it went to.
void SendInviteViaFacebookSuccessEvent(int inviteCount);

}  // namespace Utils::InviteFriendsAnalyticsUtils

namespace AnalyticEventHelper {

/// With a size of 5: "0-5" for 0, "1-5", "6-10", and past the last of 4 buckets "21+".
std::string GetValueBucketRange(int value, int bucketSize, int maxBuckets = 0);

}  // namespace AnalyticEventHelper
