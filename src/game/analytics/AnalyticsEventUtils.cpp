/*
 * Turns game data into analytics parameters and sends some ready-made events. The helpers classify
 * items and costs, round times, sort numbers into buckets and derive a birthday, an age and an age
 * range from a Facebook user. They keep no state of their own, and most take what they need as
 * arguments, though some read the clock, the preferences or the description database. The sending
 * functions build an event on the stack, fill it and send it at once, whereas the shop event is
 * returned for the caller to complete and send.
 */
#include "game/analytics/AnalyticsEventUtils.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Text.h"
#include "game/accounts/socialnetwork/FacebookNodes.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/analytics/providers/AnalyticsProvider.h"
#include "game/foundation/settings/Prefs.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/costs/ItemCostDescription.h"
#include "game/items/kinds/StickerComponent.h"
#include "game/production/foodbuildings/FoodBuildingDescription.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/ingredients/IngredientUtils.h"
#include "game/social/neighbours/NpcDatabase.h"
#include "game/world/catalogue/ShopItemDescription.h"

namespace {

// Truth values and lists read as the server's own logs write them.
std::string TextOf(const JsonValue& value) {
    if (value.IsBool()) {
        return value.AsBool() ? "True" : "False";
    }
    // Nested lists are flattened by the recursion: [true, [1, 2]] becomes "True,1,2".
    if (value.IsArray()) {
        std::vector<std::string> elements;
        for (const JsonValue& element : value.Items()) {
            elements.push_back(TextOf(element));
        }
        return Join(elements, ",");
    }
    return value.IsString() ? value.AsString() : value.ToString();
}

}  // namespace

namespace AnalyticsEventUtils {

DeltaDnaItemType GetDeltaDnaItemType(const ItemDescription* item) {
    const auto* ingredient = As<IngredientItemDescription>(item);
    // An item that is no ingredient has no storage and is switched on as 0.
    switch (ingredient ? ingredient->storageId : 0) {
        case ZarvoConstants::RAW_STORAGE_ID:
            return DeltaDnaItemType::Thought;
        case ZarvoConstants::PRODUCT_STORAGE_ID:
            return DeltaDnaItemType::Product;
        case ZarvoConstants::STICKER_STORAGE_ID:
            return DeltaDnaItemType::Tokens;
        default:
            return DeltaDnaItemType::Other;
    }
}

bool DoesCostContainTokens(const CostGroupDescription* costGroup) {
    // A missing cost group counts as one without tokens. Costs that are not item costs are passed
    // over.
    return costGroup && std::ranges::any_of(costGroup->costs, [](const CostDescription* cost) {
               const auto* itemCost = As<ItemCostDescription>(cost);
               return itemCost && GetDeltaDnaItemType(itemCost->GetItemDescription()) == DeltaDnaItemType::Tokens;
           });
}

DeltaDnaVirtualResourceName GetVirtualCurrencyItemResourceName(int itemId) {
    switch (itemId) {
        case ZarvoConstants::RAINBOW_VOUCHER_RESOURCE_ID:
            return DeltaDnaVirtualResourceName::VoucherRainbow;
        case ZarvoConstants::GOLD_VOUCHER_RESOURCE_ID:
            return DeltaDnaVirtualResourceName::VoucherGold;
        case ZarvoConstants::SILVER_VOUCHER_RESOURCE_ID:
            return DeltaDnaVirtualResourceName::VoucherSilver;
        case ZarvoConstants::BRONZE_VOUCHER_RESOURCE_ID:
            return DeltaDnaVirtualResourceName::VoucherBronze;
        default:
            return DeltaDnaVirtualResourceName::None;
    }
}

void SendOpenNotificationAnalyticsEvent(AnalyticsEventName eventName, const JsonValue& payload) {
    ZarvoAnalyticsEvent event(eventName, nullptr);
    // A payload of the wrong kind is just logged. The event still goes out, since the opening
    // itself is worth reporting.
    if (!payload.IsNull() && !payload.IsObject()) {
        Log::Warning("The opened notification's payload is no object, and is left out: {}", payload.ToString());
    }
    for (const auto& [key, text] : AnalyticsProvider::ConvertParameters(payload)) {
        // The parsed value must give back exactly the same key. That drops unknown keys as well as
        // any spelling that the parser accepts but that is not the parameter's own name.
        if (const auto parameter = ParseEnum<AnalyticsEventParameter>(key); parameter && EnumName(*parameter) == key) {
            event.AddParam(*parameter, text);
        }
    }
    // Without a stored background time there is no age to report, and the parameter is left out.
    // Otherwise it is in hours with a fraction: 90 minutes give 1.5.
    if (Prefs::HasKey(BasePrefName::LastBackgroundTime)) {
        const TimeSpan age = NowUtc() - Prefs::GetDateTime(BasePrefName::LastBackgroundTime);
        event.AddParam(AnalyticsEventParameter::notificationAge, static_cast<float>(age.TotalHours()));
    }
    event.Send();
}

std::string FormatValidationLogAction(const std::string& name, const std::vector<JsonValue>& pairs) {
    std::string line = name + " ";
    // Keys and values alternate in the list. A last key without a value is ignored, and a pair
    // with a null on either side is skipped. The name "Buy" with the pair "gold", 5 gives "Buy
    // gold: 5 ", with the space at the end.
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        if (!pairs[i].IsNull() && !pairs[i + 1].IsNull()) {
            line += TextOf(pairs[i]) + ": " + TextOf(pairs[i + 1]) + " ";
        }
    }
    return line;
}

void SendLoadTimeEvent(AnalyticsEventName eventName, double seconds) {
    ZarvoAnalyticsEvent event(eventName, MainController::GetLocalPlayer());
    event.AddParam(AnalyticsEventParameter::loadTime, seconds);
    event.Send();
}

double ToTwoDecimals(double value) {
    constexpr double kHundredths = 100;
    // Ties go to the even hundredth: 0.125 becomes 12.5 and then 12, which gives 0.12, while 0.375
    // becomes 37.5 and then 38, which gives 0.38.
    return RoundHalfToEven(value * kHundredths) / kHundredths;
}

double HoursToTwoDecimals(double seconds) {
    return ToTwoDecimals(seconds / Utils::TimeUtils::SECONDS_IN_HOUR);
}

double MinutesToTwoDecimals(double seconds) {
    return ToTwoDecimals(seconds / Utils::TimeUtils::SECONDS_IN_MINUTE);
}

std::string GetFriendIdParameterValue(const std::string& userId) {
    const NpcDescription* npc = NpcDatabase::Instance().FindNpcDescriptionById(userId);
    // Ids of the game's own characters are replaced by their name with a prefix, so that they
    // stand apart from real players, whose id is passed on unchanged.
    return npc ? "NPC " + npc->Name() : userId;
}

int CountStickersInCost(const CostGroupDescription* costGroup) {
    int stickers = 0;
    // A missing group is treated as an empty list of costs, so the result is 0.
    for (const ItemCostDescription* cost :
         DescriptionsOf<ItemCostDescription>(costGroup ? costGroup->costs : CostGroupDescription::Costs())) {
        const ItemDescription* item = cost->GetItemDescription();
        // Counts the cost entries that ask for a sticker, not the amounts: one entry for five
        // stickers adds 1.
        stickers += item && item->HasItemComponentDescription<StickerDescription>() ? 1 : 0;
    }
    return stickers;
}

Ptr<AnalyticsEvent> CreateShopPurchaseItemEvent(AnalyticsEventName eventName, const ShopItemDescription& shopItem) {
    const auto event = Make<ZarvoAnalyticsEvent>(eventName, MainController::GetLocalPlayer());
    // The subcategory is joined to the category with an underscore. With None there is no suffix,
    // and the category stands alone.
    const std::string subcategory =
        shopItem.subcategory == ItemSubcategory::None ? "" : "_" + EnumName(shopItem.subcategory);
    event->AddParam(AnalyticsEventParameter::_Name_Item, shopItem.Name());
    event->AddParam(AnalyticsEventParameter::_Category_or_Source, EnumName(shopItem.category) + subcategory);
    // An item that does not expire leaves the parameter unset.
    if (const std::optional<DateTime> expiry = shopItem.GetExpireTime(NowUtc())) {
        event->AddParam(AnalyticsEventParameter::Extra_Param_1, expiry->Format("MM/dd/yyyy"));
    }
    return event;
}

void AppendSourceIngredients(std::vector<const IngredientItemDescription*>& sources,
                             const IngredientItemDescription& ingredient, int depth) {
    constexpr int kDeepest = 2;
    // The list doubles as the record of what was visited, compared by address. This keeps out
    // duplicates and also ends the recursion when recipes lead back to an earlier ingredient.
    if (depth > kDeepest || std::count(sources.begin(), sources.end(), &ingredient) > 0) {
        return;
    }
    // The ingredient goes in before its own sources, so each one follows the product through which
    // it was first reached. Starting at depth 0, the list covers the ingredient, its recipe's
    // ingredients and theirs in turn.
    sources.push_back(&ingredient);
    const auto* producer = DescriptionDatabase::FindDescription<ItemDescription>(ingredient.producerId);
    const auto* kitchen = producer ? producer->GetItemComponentDescription<FoodBuildingDescription>() : nullptr;
    // The recipe is sought through the building that makes the ingredient. IsProduct is tested
    // before productComponentDescription is used; an ingredient without a recipe ends its branch
    // here.
    const auto* recipe = kitchen && ingredient.IsProduct()
                             ? kitchen->FindProduct(ingredient.productComponentDescription->productId)
                             : nullptr;
    if (!recipe) {
        return;
    }
    for (const IngredientItemDescription* source : IngredientUtils::GetIngredientItemsInCosts(recipe->cost->costs)) {
        AppendSourceIngredients(sources, *source, depth + 1);
    }
}

}  // namespace AnalyticsEventUtils

std::string AnalyticEventHelper::GetValueBucketRange(int value, int bucketSize, int maxBuckets) {
    // The cap is tested first, so it also applies to buckets of size 1. With size 5 and 3 buckets,
    // 15 still falls into "11-15", while 16 gives "16+". A maxBuckets of 0 or less means no cap.
    if (maxBuckets > 0 && value > bucketSize * maxBuckets) {
        return fmt::format("{}+", bucketSize * maxBuckets + 1);
    }
    if (bucketSize <= 1) {
        return std::to_string(value);
    }
    // Zero joins the first bucket but is labelled "0-5" where 1 to 5 read "1-5". The formula below
    // would give it a range that does not contain it.
    if (value == 0) {
        return fmt::format("0-{}", bucketSize);
    }
    // Subtracting 1 puts the upper bound into its own bucket: with size 5, 10 gives bucket 1 and
    // "6-10", and 11 gives bucket 2 and "11-15".
    const int bucket = (value - 1) / bucketSize;
    return fmt::format("{}-{}", bucketSize * bucket + 1, bucketSize * (bucket + 1));
}

namespace {

constexpr int kMonthsInYear = 12;
constexpr int kMostDaysInMonth = 31;

std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits an int. "05" gives 5, but "12a", an empty text or
    // a leading space gives nothing.
    return error == std::errc() && end == text.data() + text.size() ? std::optional<int>(value) : std::nullopt;
}

std::vector<std::string> BirthdayParts(const FacebookUserNode* user) {
    // A missing user or birthday yields no parts, so callers that see at least one part may use
    // user and its birthday without testing them again.
    if (!user || !user->birthday || user->birthday->empty()) {
        return {};
    }
    return Split(*user->birthday, '/');
}

}  // namespace

std::optional<std::string> AnalyticsEventUtils::GetFacebookUserBirthday(const FacebookUserNode* user) {
    const std::vector<std::string> parts = BirthdayParts(user);
    // The number of parts tells which fields are known, and the missing ones are filled with
    // zeros: "04/12" becomes "04/12/0000" and "1985" becomes "00/00/1985". Any other number of
    // parts gives no birthday.
    switch (parts.size()) {
        case 3:
            return *user->birthday;
        case 2:
            return *user->birthday + "/0000";
        case 1:
            return "00/00/" + *user->birthday;
        default:
            return std::nullopt;
    }
}

int AnalyticsEventUtils::GetFacebookUserAge(const FacebookUserNode* user, DateTime now) {
    const std::vector<std::string> parts = BirthdayParts(user);
    // A single part is taken as the year, and the age is then the plain difference between the
    // years, with no correction for the day.
    if (parts.size() == 1) {
        const std::optional<int> year = WholeNumber(parts[0]);
        return year ? now.Year() - *year : 0;
    }
    // Month and day alone say nothing about age, so two parts give 0, as unreadable input does.
    if (parts.size() != 3) {
        return 0;
    }
    const std::optional<int> month = WholeNumber(parts[0]);
    const std::optional<int> day = WholeNumber(parts[1]);
    const std::optional<int> year = WholeNumber(parts[2]);
    // Month and day are compared as numbers, so a day that no month has needs no calendar to be refused.
    if (!month || !day || !year || *month < 1 || *month > kMonthsInYear || *day < 1 || *day > kMostDaysInMonth) {
        return 0;
    }
    // Month and day are compared as a pair, month first. For someone born on 06/15/1990, 14 June
    // 2020 gives 29 and 15 June gives 30, because the birthday itself no longer counts as still to
    // come.
    const bool birthdayToCome = std::pair(*month, *day) > std::pair(now.Month(), now.Day());
    return now.Year() - *year - (birthdayToCome ? 1 : 0);
}

std::optional<std::string> AnalyticsEventUtils::GetFacebookAgeRange(const FacebookUserNode* user) {
    if (!user || !user->age_range) {
        return std::nullopt;
    }
    const FacebookAgeRangeNode& range = *user->age_range;
    // A maximum of 0 means that the range is open at the top: 13 and 17 give "13-17", while 21 and
    // 0 give "21+".
    return range.max != 0 ? fmt::format("{}-{}", range.min, range.max) : fmt::format("{}+", range.min);
}

void AnalyticsEventUtils::AddFacebookUserDemographicParams(AnalyticsEvent& event, const FacebookUserNode* user,
                                                           DateTime now) {
    if (!user) {
        return;
    }
    if (user->gender && !user->gender->empty()) {
        event.AddParam(AnalyticsEventParameter::gender, *user->gender);
    }
    if (const std::optional<std::string> birthday = GetFacebookUserBirthday(user); birthday && !birthday->empty()) {
        event.AddParam(AnalyticsEventParameter::userDOB, *birthday);
    }
    // An age of 0 stands for unknown, and a year in the future gives a negative one; neither is
    // sent. The birthday above is added on its own, so it may go out without an age.
    if (const int age = GetFacebookUserAge(user, now); age > 0) {
        event.AddParam(AnalyticsEventParameter::userAge, std::to_string(age));
    }
}

// Name and type carry the same text, so screenshots are told apart by the action that the caller
// passes in.
void AnalyticsEventUtils::SendScreenShotAnalyticEvent(LocalPlayer* player, const std::string& uiActionText) {
    constexpr const char* kScreenshot = "Screenshot";
    ZarvoAnalyticsEvent event(AnalyticsEventName::uiInteraction, player);
    event.AddParam(AnalyticsEventParameter::UIName, kScreenshot);
    event.AddParam(AnalyticsEventParameter::UIAction, uiActionText);
    event.AddParam(AnalyticsEventParameter::UIType, kScreenshot);
    event.Send();
}

namespace Utils::InviteFriendsAnalyticsUtils {
namespace {

constexpr const char* kInviteFriend = "Invite Friend";

void Send(AnalyticsUIAction uiAction, std::optional<int> inviteCount) {
    ZarvoAnalyticsEvent event(AnalyticsEventName::uiInteraction, MainController::GetLocalPlayer());
    event.AddParam(AnalyticsEventParameter::UIName, kInviteFriend);
    event.AddParam(AnalyticsEventParameter::UIAction, DisplayText(uiAction));
    event.AddParam(AnalyticsEventParameter::UIType, kInviteFriend);
    // The count is optional, so that an action without one leaves the parameter out. A count of 0
    // is still sent.
    if (inviteCount) {
        event.AddParam(AnalyticsEventParameter::numberFriendsInvited, *inviteCount);
    }
    event.Send();
}

}  // namespace

void SendAnalyticsEvent(AnalyticsUIAction uiAction) {
    Send(uiAction, std::nullopt);
}

// Fixes the action to the Facebook success, the one case here that carries a count.
void SendInviteViaFacebookSuccessEvent(int inviteCount) {
    Send(AnalyticsUIAction::InviteFacebookSuccess, inviteCount);
}

}  // namespace Utils::InviteFriendsAnalyticsUtils
