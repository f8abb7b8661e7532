/*
 * Connects achievement progress to three outside services, each behind the same load, read and
 * report calls. A load stores the user id, asks its service and keeps the answer, then passes
 * success or failure to OnAchievementsLoaded; until the object is ready, progress reads as 0 and
 * reports are dropped. Game Center's answer takes a detour: a scene object receives JSON, turns it
 * into percents and fires an event to which the loader has subscribed. The services differ in
 * reporting: one queues by achievement, one sends at once, and one posts completed achievements
 * only.
 */
#include "game/accounts/platforms/PlatformRemoteAchievements.h"

#include <algorithm>
#include <charconv>

#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/accounts/socialnetwork/FacebookAccess.h"
#include "game/accounts/socialnetwork/FacebookNodes.h"
#include "game/foundation/shell/GameConstants.h"
#include "game/quests/achievements/Achievement.h"
#include "game/quests/achievements/AchievementDescription.h"
#include "sdk/gameservices/GameCenterSdk.h"

namespace Achievements {
namespace {

/// A number as the invariant culture reads one: blanks around it, a sign, a point, an exponent and thousands
/// separators are all allowed.
std::optional<float> ReadInvariantFloat(std::string_view text) {
    // For example " +1,250.5 " is trimmed, loses its comma and then its plus, and is read as
    // 1250.5.
    std::string compact;
    for (const char letter : Trim(text)) {
        if (letter != ',') {
            compact += letter;
        }
    }
    std::string_view digits = compact;
    // std::from_chars takes a minus but no leading plus, so the plus has to go first.
    if (digits.starts_with('+')) {
        digits.remove_prefix(1);
    }
    float value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be used up: "12abc" parses as 12 but stops early, so it gives no value.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

// A string gives its bare text without quotes, so a percent written as "50" is read like the
// number 50.
std::string TextForm(const JsonValue& value) {
    return value.IsString() ? value.AsString() : value.ToString();
}

}  // namespace

float GooglePlayGameServicesRemoteAchievements::GetProgress(const Achievement& achievement) const {
    // The optional list is tested before it is dereferenced, as a failed load leaves it without a
    // value. An achievement that the service did not list also counts as 0.
    if (!IsReady() || !achievements || !achievement.description->googlePlayGameServicesId) {
        return 0;
    }
    const auto found = std::ranges::find(*achievements, *achievement.description->googlePlayGameServicesId,
                                         &GameServicesAchievement::id);
    return found == achievements->end() ? 0 : found->percentCompleted;
}

void GooglePlayGameServicesRemoteAchievements::LoadAchievements(const std::string& forUserId) {
    SetReady(false);
    userId = forUserId;
    GameServicesSdk::Current().LoadAchievements(
        Bind(this, [this](const std::optional<std::vector<GameServicesAchievement>>& loaded) {
            // Stored before the outcome is announced, so that whoever reacts to it reads the new
            // list.
            achievements = loaded;
            OnAchievementsLoaded(loaded.has_value());
        }));
}

void GooglePlayGameServicesRemoteAchievements::ReportProgress(const Achievement& achievement) {
    if (!IsReady()) {
        return;
    }
    const std::string key = achievement.description->googlePlayGameServicesId.value_or("");
    // The count covers the report on its way plus the one waiting. Three quick calls take it from
    // 0 to 1, which sends, then to 2, which waits, and then leave it at 2, so the third merges
    // with the waiting one.
    int& queued = reportProgressQueues[key];
    if (queued <= 1) {
        ++queued;
    }
    if (queued == 1) {
        Send(const_cast<Achievement*>(&achievement));
    }
}

// The percentage is read here and not when the report was queued, which is how a waiting report
// picks up later progress.
void GooglePlayGameServicesRemoteAchievements::Send(Ptr<Achievement> achievement) {
    GameServicesSdk::Current().ReportProgress(achievement->description->googlePlayGameServicesId.value_or(""),
                                              achievement->PercentCompleted(),
                                              Bind(this, [this, achievement](bool) { OnReported(achievement); }));
}

void GooglePlayGameServicesRemoteAchievements::OnReported(Ptr<Achievement> achievement) {
    // The answer is not read: a report that failed counts as done.
    int& queued = reportProgressQueues[achievement->description->googlePlayGameServicesId.value_or("")];
    --queued;
    // A count of 1 after the decrement means that a report was waiting: 2 becomes 1 and that one
    // now leaves, still counted. From 1 it falls to 0 and nothing is sent.
    if (IsReady() && queued == 1) {
        Send(achievement);
    }
}

GameCenterRemoteAchievements::~GameCenterRemoteAchievements() {
    // Instance() only looks the plugin up, while instance() would create it, which a destructor
    // must not cause.
    if (GameCenterAchievementsPlugin* plugin = GameCenterAchievementsPlugin::Instance()) {
        plugin->GetAchievementsEvent.UnsubscribeAll(this);
    }
}

float GameCenterRemoteAchievements::GetProgress(const Achievement& achievement) const {
    if (!IsReady() || !achievement.description->serverId) {
        return 0;
    }
    return achievements.GetOr(*achievement.description->serverId, 0.0f);
}

void GameCenterRemoteAchievements::LoadAchievements(const std::string& forUserId) {
    SetReady(false);
    userId = forUserId;
    GameCenterAchievementsPlugin* plugin = GameCenterAchievementsPlugin::instance();
    // Subscribed before asking, so that an answer arriving during the call is not missed.
    plugin->GetAchievementsEvent.Subscribe(this, &GameCenterRemoteAchievements::OnGetAchievements);
    plugin->LoadAchievements();
}

void GameCenterRemoteAchievements::OnGetAchievements(const std::optional<OrderedMap<std::string, float>>& loaded) {
    if (GameCenterAchievementsPlugin* plugin = GameCenterAchievementsPlugin::Instance()) {
        // The subscription lasts for one answer; the next load makes its own.
        plugin->GetAchievementsEvent.Unsubscribe(this, &GameCenterRemoteAchievements::OnGetAchievements);
    }
    // After an error the old percents are replaced by an empty map, so nothing from an earlier
    // load remains.
    achievements = loaded.value_or(OrderedMap<std::string, float>());
    OnAchievementsLoaded(loaded.has_value());
}

void GameCenterRemoteAchievements::ReportProgress(const Achievement& achievement) {
    if (IsReady()) {
        GameCenterSdk::Current().ReportProgress(achievement.ServerId(), achievement.PercentCompleted(), nullptr);
    }
}

float FacebookRemoteAchievements::GetProgress(const Achievement& achievement) const {
    constexpr float kComplete = 100;
    return IsReady() && IsAchievementCompleted(achievement.ServerId()) ? kComplete : 0;
}

void FacebookRemoteAchievements::LoadAchievements(const std::string& forUserId) {
    // Once ready, the list is not fetched again, but the caller still gets its success
    // announcement.
    if (IsReady()) {
        OnAchievementsLoaded(true);
        return;
    }
    userId = forUserId;
    FacebookAccess::GetAchievements(
        Bind(this, [this](FacebookResponseType type, const Ptr<FacebookAchievementsNode>& loaded) {
            if (type != FacebookResponseType::SUCCESS || !loaded) {
                OnAchievementsLoaded(false);
                return;
            }
            for (const Ptr<FacebookAchievementNode>& entry : loaded->data) {
                const FacebookAchievementDataNode* data = entry ? entry->data.Get() : nullptr;
                // Any link of the chain from entry to address may be missing. Such entries are
                // skipped and the load still succeeds.
                if (data && data->achievement && data->achievement->url && !data->achievement->url->empty()) {
                    completedAchievementUrls.push_back(*data->achievement->url);
                }
            }
            OnAchievementsLoaded(true);
        }));
}

void FacebookRemoteAchievements::ReportProgress(const Achievement& achievement) {
    // This service knows no partial progress: with a complete value of 10, a progress of 9 sends
    // nothing and 10 posts.
    if (!IsReady() || achievement.ProgressValue() < achievement.description->completeValue) {
        return;
    }
    FacebookAccess::PostAchievement(
        GetAchievementOpenGraphObjectId(achievement), [](FacebookResponseType, const Ptr<Managed>&) {},
        const_cast<Achievement*>(&achievement));
}

std::string FacebookRemoteAchievements::GetAchievementOpenGraphObjectId(const Achievement& achievement) {
    // The id is lower-cased, so "Win_A" ends the address as "win_a.html".
    return GameConstants::FACEBOOK_ACHIEVEMENT_BASE_URL.Get() + ToLower(achievement.ServerId()) + ".html";
}

// Both sides are lower-cased, and the id is searched for inside the address because the held
// entries are whole addresses, not ids.
bool FacebookRemoteAchievements::IsAchievementCompleted(const std::string& achievementId) const {
    const std::string wanted = ToLower(achievementId);
    return std::ranges::any_of(completedAchievementUrls,
                               [&](const std::string& url) { return ToLower(url).find(wanted) != std::string::npos; });
}

GameCenterAchievementsPlugin* GameCenterAchievementsPlugin::instance() {
    if (GameCenterAchievementsPlugin* existing = Instance()) {
        return existing;
    }
    SceneObject* object = SceneObject::Create(OBJECT_NAME);
    Scenes::KeepAcrossScenes(object);
    return object->Add<GameCenterAchievementsPlugin>();
}

void GameCenterAchievementsPlugin::OnGetAchievements(std::string_view json) {
    const std::optional<JsonValue> parsed = JsonValue::TryParse(json);
    if (!parsed || !parsed->IsObject()) {
        return;
    }
    OrderedMap<std::string, float> percents;
    for (const auto& [name, value] : parsed->Members()) {
        // From {"a":"50","b":"x"} the event carries only a with 50; one unreadable member does not
        // spoil the rest.
        if (const std::optional<float> percent = ReadInvariantFloat(TextForm(value))) {
            percents[name] = *percent;
        }
    }
    GetAchievementsEvent.Fire(percents);
}

}  // namespace Achievements
