/*
 * Ties the names used in game data and templates to the C++ types that stand behind them.
 * RegisterPromotions is the one entry point and runs a private helper for each feature in turn.
 * Each helper adds its records to the mapping table for their kind (general, item component,
 * script, achievement and so on) and its scene classes to the component or ground manager
 * registry. The calls must run before anything looks these names up.
 */
#include "game/promotions/RegisterPromotions.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/analytics/notifications/NotificationDescription.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/items/ItemXmlToTypeMappings.h"
#include "game/promotions/boosts/BoostAgent.h"
#include "game/promotions/boosts/BoostDescription.h"
#include "game/promotions/boosts/BoostMode.h"
#include "game/promotions/calendar/AdventCalendarGift.h"
#include "game/promotions/calendar/AdventCalendarItem.h"
#include "game/promotions/calendar/AdventCalendarManager.h"
#include "game/promotions/gifts/DelayGiftActions.h"
#include "game/promotions/gifts/DelayGiftItem.h"
#include "game/promotions/gifts/DelayGiftManager.h"
#include "game/promotions/gifts/DelayGiftMenu.h"
#include "game/promotions/gifts/DelayGiftNotification.h"
#include "game/promotions/tent/PrizeTentAchievements.h"
#include "game/promotions/tent/PrizeTentBuilding.h"
#include "game/promotions/tent/PrizeTentItem.h"
#include "game/promotions/tent/menus/PrizeTentMenus.h"
#include "game/promotions/vip/VipItem.h"
#include "game/promotions/vip/VipManager.h"
#include "game/promotions/vip/VipStatusReports.h"
#include "game/promotions/wheel/DailyRewardBuilding.h"
#include "game/promotions/wheel/DailyRewardItemDescription.h"
#include "game/promotions/wheel/DailyRewardLinks.h"
#include "game/promotions/wheel/DailyRewardManager.h"
#include "game/promotions/wheel/menus/DailyRewardMenu.h"
#include "game/world/ground/GroundManagers.h"

namespace {

// Each kind of record has its own table, so an entry must go into the one its kind is read from:
// the building part is an item component, while the suggestion and the achievement have tables of
// their own. A key need not match its class; "DailyRewardBuilding" stands for
// DailyRewardComponentDescription.
void RegisterDailyReward() {
    XmlToTypeMappings::AddMapping<DailyRewardItemDescription>("dailyReward");
    XmlToTypeMappings::AddMapping<Requirements::CanSpinDailyWheelRequirement>("canSpinDailyWheelRequirement");
    ItemComponentXmlToTypeMappings::AddMapping<DailyRewardComponentDescription>("DailyRewardBuilding");
    SuggestionXmlToTypeMappings::AddMapping<DailyRewardSuggestionDescription>("dailyRewardSuggestion");
    AchievementXmlToTypeMappings::AddMapping<ClaimDailyRewardAchievementDescription>("claimDailyRewardAchievement");
    // This manager goes through RegisterGroundManager, as VipManager does, whereas the delayed
    // gift and advent calendar managers are registered as plain components.
    RegisterGroundManager<DailyRewardManager>("DailyRewardManager");
    RegisterComponent<DailyRewardBuildingIndicator>("DailyRewardBuildingIndicator");
    RegisterComponent<DailyRewardMenu>("DailyRewardMenu");
    RegisterComponent<WheelSlotIcon>("WheelSlotIcon");
    RegisterComponent<BuyNewSpinButton>("BuyNewSpinButton");
}

// The strings are separate from the class names, so renaming a class leaves its key as it was.
// Changing a key means changing the data or templates that use it as well.
void RegisterDelayGifts() {
    XmlToTypeMappings::AddMapping<DelayGiftItemDescription>("delayGift");
    ScriptXmlToTypeMappings::AddMapping<ShowDelayGiftScriptDescription>("showDelayGift");
    NotificationXmlToTypeMappings::AddMapping<CollectDelayGiftNotificationDescription>("collectDelayGiftNotification");
    RegisterComponent<DelayGiftManager>("DelayGiftManager");
    RegisterComponent<DelayGiftMenu>("DelayGiftMenu");
    RegisterComponent<DelayGiftButton>("DelayGiftButton");
    RegisterComponent<DelayGiftFlyIconTarget>("DelayGiftFlyIconTarget");
}

void RegisterAdventCalendar() {
    XmlToTypeMappings::AddMapping<AdventCalendarDescription>("adventCalendar");
    RegisterComponent<AdventCalendarManager>("AdventCalendarManager");
    RegisterComponent<AdventCalendarGift>("AdventCalendarGift");
    RegisterComponent<AdventCalendarGiftMenu>("AdventCalendarGiftMenu");
    RegisterComponent<ShowAdventCalendarInfoMenuButton>("ShowAdventCalendarInfoMenuButton");
}

// The tent is split over two tables: "prizeTent" is the item itself and "prizeTentBuilding" a
// component of a building item. The two keys differ in both name and table and can't be swapped.
void RegisterPrizeTent() {
    XmlToTypeMappings::AddMapping<PrizeTentItemDescription>("prizeTent");
    ItemComponentXmlToTypeMappings::AddMapping<PrizeTentBuildingDescription>("prizeTentBuilding");
    AchievementXmlToTypeMappings::AddMapping<BuyPrizeTentMysteryBoxAchievementDescription>(
        "buyPrizeTentMysteryBoxAchievement");
    RegisterComponent<PrizeTentBuildingIndicator>("PrizeTentBuildingIndicator");
    RegisterComponent<PrizeTentMenu>("PrizeTentMenu");
    RegisterComponent<PrizeTentMysteryBoxEntry>("PrizeTentMysteryBoxEntry");
    RegisterComponent<PrizeTentMenuWheelRewardEntry>("PrizeTentMenuWheelRewardEntry");
    RegisterComponent<PrizeTentMysteryBoxOpenButton>("PrizeTentMysteryBoxOpenButton");
    RegisterComponent<PrizeTentMysteryBoxOpenMenu>("PrizeTentMysteryBoxOpenMenu");
    RegisterComponent<PrizeTentMysteryBoxInfoMenu>("PrizeTentMysteryBoxInfoMenu");
    RegisterComponent<PrizeTentLockedMenu>("PrizeTentLockedMenu");
    RegisterComponent<MysteryBoxResetMenu>("MysteryBoxResetMenu");
    RegisterComponent<GotoPrizeTentButton>("GotoPrizeTentButton");
}

// BoostAgentBehaviour needs no entry, because BoostAgentComponent adds it to the avatar in code.
// The chain starts at <boostAgent>, whose description creates that component. The <target> records
// need none here either, since BoostDescription reads them as its own children.
void RegisterBoosts() {
    XmlToTypeMappings::AddMapping<BoostDescription>("boost");
    ItemComponentXmlToTypeMappings::AddMapping<BoostAgentComponentDescription>("boostAgent");
    // The agent looks for a BoostBadge among the children of the badge object it creates, so this
    // name has to match the one in the badge template.
    RegisterComponent<BoostBadge>("BoostBadge");
    RegisterComponent<BoostCancelButton>("BoostCancelButton");
}

void RegisterVip() {
    XmlToTypeMappings::AddMapping<VipItemDescription>("vip");
    // Requirements share the general table with the item descriptions, so their keys must differ
    // from every item key registered there.
    XmlToTypeMappings::AddMapping<Requirements::VipEligibleRequirement>("vipEligibleRequirement");
    XmlToTypeMappings::AddMapping<Requirements::VipConfirmedRequirement>("vipConfirmedRequirement");
    XmlToTypeMappings::AddMapping<Requirements::VipStatusCustomDimensionRequirement>(
        "vipStatusCustomDimensionRequirement");
    XmlToTypeMappings::AddMapping<VipStatusCustomDimension>("vipStatusCustomDimension");
    PushTagXmlToTypeMappings::AddMapping<VipStatusPushTagDescription>("vipStatus");
    ScriptXmlToTypeMappings::AddMapping<ShowVipInvitationMenuScriptDescription>("showVipInvitationMenu");
    RegisterGroundManager<VipManager>("VipManager");
    RegisterComponent<VipInvitationMenu>("VipInvitationMenu");
    RegisterComponent<VipButton>("VipButton");
}

}  // namespace

// A new promotion needs its own helper and a call here; the helpers sit in an unnamed namespace,
// so nothing outside can call them.
void RegisterPromotions() {
    RegisterDailyReward();
    RegisterDelayGifts();
    RegisterAdventCalendar();
    RegisterPrizeTent();
    RegisterBoosts();
    RegisterVip();
}
