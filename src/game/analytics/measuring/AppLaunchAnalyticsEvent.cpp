/*
 * Measures the time up to the splash screen and from there to the main scene, and sends both as
 * analytics events, along with a snapshot of the player. StartPreSplashScreenStopwatch comes
 * first, RecordPreSplashTime hands over to the load stopwatch, and the main scene's arrival ends
 * the measurement. Which of the two optional stopwatches is filled tells the current phase; once
 * both are empty, a pause sends the snapshot. The timing reports run as tasks because they have to
 * wait, one for an analytics platform and one for a frame.
 */
#include "game/analytics/measuring/AppLaunchAnalyticsEvent.h"

#include "engine/base/Math.h"
#include "engine/scene/Scenes.h"
#include "game/accounts/platforms/GameCenterSocialPlatformManager.h"
#include "game/accounts/platforms/GooglePlayGameServicesSocialPlatformManager.h"
#include "game/accounts/socialnetwork/FacebookAccess.h"
#include "game/accounts/socialnetwork/FacebookNodes.h"
#include "game/actors/GameActorItem.h"
#include "game/analytics/AnalyticsEventUtils.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/analytics/experiments/TestBucket.h"
#include "game/analytics/suite/AnalyticsSuite.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/platform/AndroidUtils.h"
#include "game/foundation/shell/GameConstants.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/utils/IapUtils.h"
#include "game/guilds/events/GuildEventItem.h"
#include "game/guilds/events/GuildEventManager.h"
#include "game/items/LocalPlayer.h"
#include "game/items/storage/IngredientStorage.h"
#include "game/promotions/vip/VipItem.h"
#include "game/quests/model/Quest.h"
#include "game/quests/model/QuestItem.h"
#include "game/social/chat/ChatManager.h"
#include "game/social/relationships/RelationshipItem.h"
#include "game/social/relationships/RelationshipManager.h"

namespace {

using Parameter = AnalyticsEventParameter;

// Ties a storage item's id to the two parameters that report its level and how full it is.
struct ReportedStorage {
    int id;
    Parameter level;
    Parameter percentFull;
};

constexpr ReportedStorage kStorages[] = {
    {142003, Parameter::storageLevelStoreroom, Parameter::storagePercFullStoreroom},
    {142002, Parameter::storageLevelMind, Parameter::storagePercFullMind},
    {142005, Parameter::storageLevelEvent, Parameter::storagePercFullEvent},
    {142006, Parameter::storageLevelTokens, Parameter::storagePercFullTokens},
};

// Unlike the storages, these rows go into the event without a check, with whatever count the
// player gives for the item.
constexpr std::pair<Parameter, int> kBalances[] = {
    {Parameter::balanceVoucherRainbow, 145001},
    {Parameter::balanceVoucherGold, 145002},
    {Parameter::balanceVoucherSilver, 145003},
    {Parameter::balanceVoucherBronze, 145004},
    {Parameter::balanceTokenDiamond, 46001},
    {Parameter::balanceTokenRuby, 46002},
    {Parameter::balanceTokenSapphire, 46003},
    {Parameter::balanceTokenJade, 46004},
    {Parameter::balanceTokenCitrine, 46005},
    {Parameter::balanceCollectibleCalculator, 49001},
    {Parameter::balanceCollectibleEncyclopedia, 49002},
    {Parameter::balanceCollectibleMeasuringTape, 49003},
    {Parameter::balanceCollectiblePowerTool, 49004},
    {Parameter::balanceCollectibleStake, 49005},
    {Parameter::balanceCollectibleShovel, 49006},
    {Parameter::balanceCollectibleEnergyDrink, 49007},
    {Parameter::balanceCollectibleNotepad, 49009},
    {Parameter::balanceCollectiblePlanks, 49010},
};

// Treats missing and empty text alike and leaves the parameter out, so that the event carries no
// blank value.
void AddUnlessEmpty(AnalyticsEvent& event, Parameter parameter, const OptionalText& text) {
    if (text && !text->empty()) {
        event.AddParam(parameter, text);
    }
}

void AddBelongings(AnalyticsEvent& event, LocalPlayer& player) {
    constexpr double kHundredths = 100;
    for (const auto& [id, level, percentFull] : kStorages) {
        // If the player lacks the item, or it is no ingredient storage, both of its parameters are
        // left out.
        if (const auto* storage = As<Item::IngredientStorage>(player.FindItem(id))) {
            event.AddParam(level, storage->Level());
            // Rounds to two decimals, with ties going to the even digit: 0.125 becomes 12.5, then
            // 12, and is sent as 0.12.
            event.AddParam(percentFull, RoundHalfToEven(storage->GetPercentageFull() * kHundredths) / kHundredths);
        }
    }
    for (const auto& [parameter, itemId] : kBalances) {
        event.AddParam(parameter, player.GetItemCount(itemId));
    }
    const QuestItem* quests = player.FindItemWithType<QuestItem>();
    event.AddParam(Parameter::numberActiveQuests, quests ? quests->GetActiveQuests().size() : 0);
}

/// What the game says of a player who has not started these features.
void AddSocialLife(AnalyticsEvent& event) {
    event.AddParam(Parameter::vipStatus, EnumName(VipUtils::GetVipStatus(MainController::GetLocalPlayer())));
    const RelationshipItem* relationships = RelationshipManager::GetRelationshipItem();
    event.AddParam(Parameter::numberFriendsBookmarked,
                   relationships ? relationships->GetNonNpcRelationshipAmount() : 0);
    // The counter is cleared once it has been added, so the next snapshot counts only the chats
    // sent after this one. A count of zero is left out.
    if (ChatManager* chat = ChatManager::Instance(); chat && chat->chatMessagesSent > 0) {
        event.AddParam(Parameter::chatsSentThisSession, chat->chatMessagesSent);
        chat->chatMessagesSent = 0;
    }
    const auto trueOrFalse = [](bool value) { return value ? "True" : "False"; };
    const MainController* controller = MainController::Instance();
    const SocialPlatformManager* platform = controller ? controller->GetSocialPlatformManager() : nullptr;
    // Both the Game Center and the Google Play flag need a platform that is ready; the casts below
    // then tell which of the two it is. Without a controller or a platform, both are "False".
    const bool platformReady = platform && platform->ready();
    event.AddParam(Parameter::facebookLoggedIn, trueOrFalse(FacebookAccess::IsSessionValid()));
    event.AddParam(Parameter::gameCenterLoggedIn,
                   trueOrFalse(platformReady && dynamic_cast<const GameCenterSocialPlatformManager*>(platform)));
    event.AddParam(
        Parameter::googlePlayLoggedIn,
        trueOrFalse(platformReady && dynamic_cast<const GooglePlayGameServicesSocialPlatformManager*>(platform)));
    AnalyticsEventUtils::AddFacebookUserDemographicParams(event, FacebookAccess::GetUser().Get(), NowUtc());
    if (const std::optional<std::string> group = GuildEventManager::GetGuildGroupId()) {
        event.AddParam(Parameter::guildGroupEventId, *group);
    }
    const GuildEventManager* events = GuildEventManager::Instance();
    if (const GuildEventItem* active = events ? events->activeGuildEventItem() : nullptr) {
        event.AddParam(Parameter::currentGuildMilestone, active->GetCurrentMilestoneForAnalytics());
    }
}

// ReportSplashScreen polls this during the start-up, when the controller or its suite may not
// exist yet, so each step is tested before the next is used.
bool CanReport() {
    const MainController* controller = MainController::Instance();
    return controller && controller->GetAnalyticsSuite() && controller->GetAnalyticsSuite()->IsAnyPlatformAvailable();
}

}  // namespace

// Gathers the whole snapshot into one event. Calling it has side effects: AddSocialLife clears the
// chat counter, and GetBucketNumber may draw and store the bucket. An extra call therefore changes
// what the next snapshot reports.
void AppLaunchAnalyticsEvent::SendGameAttributeUpdateEvent(LocalPlayer& player) {
    ZarvoAnalyticsEvent event(AnalyticsEventName::gameAttributeUpdate, &player);
    event.AddParam(Parameter::languageSetting, Utils::LocalizationUtils::GetCurrentLanguage());
    AddBelongings(event, player);
    AddSocialLife(event);
    // Without an avatar, neither the names nor the gender are sent.
    if (const Item::GameActorItem* avatar = player.GetGameActorItem()) {
        event.AddParam(Parameter::characterFirstName, player.GetFirstName());
        event.AddParam(Parameter::characterGender, EnumName(avatar->gender));
        AddUnlessEmpty(event, Parameter::characterLastName, player.GetLastName());
    }
    event.AddParam(Parameter::transactionCount, IapUtils::GetTransactionCount(&player));
    event.AddParam(Parameter::transactionLTVFloat, IapUtils::GetLifeTimeValue(&player));
    event.AddParam(Parameter::serverId, player.userId);
    if (player.Migrations()) {
        event.AddParam(Parameter::migrationDetail, Join(*player.Migrations(), ","));
    }
    AddUnlessEmpty(event, Parameter::deviceAdvertisingID, AndroidUtils::GetAdvertisingId());
    AddUnlessEmpty(event, Parameter::deviceAndroidID, AndroidUtils::GetAndroidId());
    AddUnlessEmpty(event, Parameter::androidBundleCode, AndroidUtils::GetAndroidBundleCode());
    event.AddParam(Parameter::testBucket, TestBucket::GetBucketNumber());
    event.Send();
}

void AppLaunchAnalyticsEvent::RecordPreSplashTime() {
    // Taking the stopwatch out empties the field, so a second call keeps the measured
    // preSplashTime and sends no second splash event. It also makes the pause handler turn to the
    // load stopwatch.
    if (const auto stopwatch = std::exchange(preSplashScreenStopwatch, std::nullopt)) {
        preSplashTime = static_cast<float>(stopwatch->Seconds());
        StartTask(ReportSplashScreen());
    }
    // Begins anew on each call, even when no pre-splash stopwatch was running, so every trip
    // through loading is timed separately.
    loadTimeStopwatch = Stopwatch::StartNew();
}

void AppLaunchAnalyticsEvent::OnCreated() {
    Scenes::LoadedEvent().Subscribe(this, &AppLaunchAnalyticsEvent::OnSceneLoaded);
}

// The load stopwatch is stopped while the game is paused and started again on return. A pause with
// neither stopwatch filled falls outside loading, and is the moment to send the snapshot, provided
// there is a player.
void AppLaunchAnalyticsEvent::OnPauseChanged(bool paused) {
    if (!paused) {
        if (loadTimeStopwatch) {
            loadTimeStopwatch->Start();
        }
    } else if (preSplashScreenStopwatch) {
        preSplashScreenStopwatch->Stop();
    } else if (loadTimeStopwatch) {
        loadTimeStopwatch->Stop();
    } else if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        SendGameAttributeUpdateEvent(*player);
    }
}

void AppLaunchAnalyticsEvent::OnSceneLoaded(const std::string& sceneName) {
    LocalPlayer* player = MainController::GetLocalPlayer();
    // A filled load stopwatch marks this as the end of a load. Without a new RecordPreSplashTime,
    // loading the main scene again sends nothing.
    if (sceneName == GameConstants::MAIN_SCENE_NAME && loadTimeStopwatch && player) {
        SendGameAttributeUpdateEvent(*player);
        StartTask(ReportLoadSuccess());
    }
}

Task AppLaunchAnalyticsEvent::ReportSplashScreen() {
    // The splash screen can come before any analytics platform is available. The time was taken
    // before this wait, so the wait doesn't lengthen it.
    co_await Until(CanReport);
    ZarvoAnalyticsEvent event(AnalyticsEventName::appSplashScreenStart, nullptr);
    event.AddParam(Parameter::loadTime, preSplashTime);
    event.Send();
}

Task AppLaunchAnalyticsEvent::ReportLoadSuccess() {
    // The stopwatch is read only after this frame, so the main scene's first frame can count
    // towards the load time.
    co_await NextFrame();
    // Emptying the field ends the loading phase, and from then on a pause sends the snapshot. A
    // default Stopwatch stands in if the field was emptied during the wait.
    const double seconds = std::exchange(loadTimeStopwatch, std::nullopt).value_or(Stopwatch()).Seconds();
    ZarvoAnalyticsEvent event(AnalyticsEventName::appLoadSuccess, MainController::GetLocalPlayer());
    event.AddParam(Parameter::loadTime, seconds);
    // The exchange sets the flag and returns its old value, so only this component's first load
    // carries the aggregate. With 2 seconds before the splash screen and 5 after it, the aggregate
    // is 7.
    if (!std::exchange(loadTimeAggregateSent, true)) {
        event.AddParam(Parameter::loadTimeAggregate, seconds + preSplashTime);
    }
    event.Send();
}
