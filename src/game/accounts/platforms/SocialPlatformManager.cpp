/*
 * Keeps the state shared by the platform connections: the local user, the leaderboards with their
 * ready flags, and the scores still to be delivered. A successful sign-in fills the user, starts
 * loading achievements when the user is new, and then asks the concrete class for friends, boards
 * and inbox. Its answers come back through the On... methods, which update the state before they
 * fire events. A score waits in a reporter until its board is ready and leaves the list on
 * success. Waiting scores are saved together with the user id, so they can outlast a session.
 */
#include "game/accounts/platforms/SocialPlatformManager.h"

#include <algorithm>
#include <ranges>

#include "game/accounts/platforms/GameScoreReporter.h"
#include "game/accounts/platforms/GameUser.h"
#include "game/accounts/platforms/GooglePlayGameServicesSocialPlatformManager.h"
#include "game/accounts/platforms/Leaderboards.h"
#include "game/accounts/platforms/NullSocialPlatformManager.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/platform/AndroidUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/quests/achievements/RemoteAchievements.h"
#include "game/server/saves/BinaryStream.h"
#include "game/server/saves/SerializerUtils.h"

namespace {

constexpr int kNoLeaderboard = -1;

}  // namespace

SocialPlatformManager* SocialPlatformManager::Default() {
    const MainController* controller = MainController::Instance();
    return controller ? controller->GetSocialPlatformManager() : nullptr;
}

Ptr<SocialPlatformManager> SocialPlatformManager::CreateDefaultSocialPlatformManager() {
    if (AndroidUtils::IsGooglePlayAvailable()) {
        return Create<GooglePlayGameServicesSocialPlatformManager>();
    }
    return Create<NullSocialPlatformManager>();
}

// Runs after the object is fully built, because CreateRemoteAchievements and SetUp are virtual and
// a base constructor could not reach the concrete class's versions. SetUp comes last and finds the
// user, achievements and boards in place.
void SocialPlatformManager::Construct() {
    localGameUser = Make<LocalGameUser>();
    remoteAchievements = CreateRemoteAchievements();
    RegisterLeaderboards(DescriptionDatabase::FindDescriptions<LeaderboardDescription>());
    SetUp();
}

void SocialPlatformManager::GetAuthenticationToken(std::function<void(const std::string&)> /*callback*/,
                                                   bool /*reAuthenticateIfNeeded*/) {}

void SocialPlatformManager::ShowLeaderboardUI() {
    if (!leaderboards.empty()) {
        ShowLeaderboardUI(leaderboards.front());
    }
}

// Three cases follow. A different user after a known one gets a fresh LocalGameUser, and the old
// user's waiting scores are dropped. An empty uid is filled in the existing object, and
// achievements are loaded as for a new user. The same user again keeps its reporters and does not
// reload achievements.
void SocialPlatformManager::OnAuthenticated(bool success) {
    if (success) {
        const bool wasEmpty = localGameUser->uid.empty();
        // Must be asked before PopulateLocalGameUser, which may overwrite the identity being
        // compared.
        const bool isDifferent = isDifferentLocalUser();
        if (isDifferent && !wasEmpty) {
            localGameUser = Make<LocalGameUser>();
        }
        PopulateLocalGameUser();
        if (isDifferent || wasEmpty) {
            gameScoreReporters.clear();
            // An earlier load may not have answered yet; unsubscribing first keeps this handler
            // from being subscribed twice.
            remoteAchievements->achievementsLoaded.Unsubscribe(this,
                                                               &SocialPlatformManager::OnRemoteAchievementsLoaded);
            remoteAchievements->achievementsLoaded.Subscribe(this, &SocialPlatformManager::OnRemoteAchievementsLoaded);
            remoteAchievements->LoadAchievements(localGameUser->uid);
        }
        // Set before the loads start, since OnFriendsLoaded accepts a success only while ready()
        // holds, and a load may answer at once.
        isReady = true;
        LoadFriends();
        LoadLeaderboards();
        LoadInbox();
    } else {
        // Concludes the friends as failed, so listeners to friendsLoadedEvent also hear of a
        // failed sign-in.
        OnFriendsLoaded(false);
    }
    // True after a failure too: it says that the attempt is over, not that it succeeded. It is set
    // before the event so that listeners see it.
    finishedAuthenticating(true);
    authenticatedEvent.Fire(success);
}

void SocialPlatformManager::OnRemoteAchievementsLoaded(bool success, RemoteAchievements* service) {
    service->achievementsLoaded.Unsubscribe(this, &SocialPlatformManager::OnRemoteAchievementsLoaded);
    remoteAchievementsLoadedEvent.Fire(success);
    remoteAchievementsLoadedEvent.Clear();
}

void SocialPlatformManager::OnFriendsLoaded(bool success) {
    isFriendsLoading = false;
    // A friends answer that arrives after Logout finds ready() false and counts as not loaded,
    // even if the platform reports success.
    isFriendsLoaded = success && ready();
    friendsLoadedEvent.Fire(isFriendsLoaded);
}

void SocialPlatformManager::Logout() {
    // The flags are reset but not removed, because their positions must keep matching those in
    // leaderboards.
    leaderboardsReady.assign(leaderboardsReady.size(), false);
    isReady = false;
    finishedAuthenticating(false);
    localGameUser = Make<LocalGameUser>();
    isFriendsLoaded = false;
    LogoutEvent.Fire();
}

bool SocialPlatformManager::IsInboxReady() const {
    // No value means the inbox has not been loaded; an empty list means it was loaded and holds no
    // gifts.
    return localGameUser->gifts.has_value();
}

bool SocialPlatformManager::HasGifts() const {
    return IsInboxReady() && !localGameUser->gifts->empty();
}

std::vector<std::string> SocialPlatformManager::GetFriendIds() const {
    std::vector<std::string> ids;
    for (const Ptr<GameUser>& gameUser : localGameUser->friends) {
        ids.push_back(gameUser->uid);
    }
    return ids;
}

void SocialPlatformManager::RegisterLeaderboards(const std::vector<Ptr<LeaderboardDescription>>& descriptions) {
    for (const Ptr<LeaderboardDescription>& description : descriptions) {
        RegisterLeaderboard(description);
    }
}

// Both lists grow together: the flag at an index belongs to the board at the same index. Adding to
// or removing from only one would shift the flags.
void SocialPlatformManager::RegisterLeaderboard(LeaderboardDescription* description) {
    leaderboards.emplace_back(description);
    leaderboardsReady.push_back(false);
}

LeaderboardDescription* SocialPlatformManager::FindLeaderboard(const std::string& id) const {
    const auto found = std::ranges::find_if(leaderboards, [&](const Ptr<LeaderboardDescription>& description) {
        return std::to_string(description->id) == id;
    });
    return found == leaderboards.end() ? nullptr : found->Get();
}

bool SocialPlatformManager::IsLeaderboardReady(const LeaderboardDescription* description) const {
    // Compares addresses, not ids: another description object with the same id counts as
    // unregistered and so as not ready.
    const auto found = std::ranges::find(leaderboards, description, &Ptr<LeaderboardDescription>::Get);
    return found != leaderboards.end() && leaderboardsReady[found - leaderboards.begin()];
}

void SocialPlatformManager::SetLeaderboardReady(const LeaderboardDescription* description, bool isLeaderboardReady) {
    const auto found = std::ranges::find(leaderboards, description, &Ptr<LeaderboardDescription>::Get);
    if (found != leaderboards.end()) {
        leaderboardsReady[found - leaderboards.begin()] = isLeaderboardReady;
    }
}

void SocialPlatformManager::OnLeaderboardLoaded(LeaderboardDescription* description, bool success) {
    if (success) {
        // The flag must be set first, since ReportUnreportedScores skips boards that are not
        // ready.
        SetLeaderboardReady(description, true);
        ReportUnreportedScores();
    }
    leaderboardLoadedEvent.Fire(this, description, success);
}

// Keeps the best pending score of a board. With 500 waiting, 700 overwrites it in place. With 500
// already in transit, the reporter is left untouched and a new one for 700 takes its place in the
// list. A lower 400 changes no score.
void SocialPlatformManager::ReportScore(float score, LeaderboardDescription* description) {
    Ptr<GameScoreReporter> reporter = GetGameScoreReporter(description);
    if (!reporter) {
        reporter = CreateGameScoreReporter(score, description);
        gameScoreReporters.push_back(reporter);
    } else if (score > reporter->score) {
        if (reporter->inTransit) {
            std::erase(gameScoreReporters, reporter);
            reporter = CreateGameScoreReporter(score, description);
            gameScoreReporters.push_back(reporter);
        } else {
            reporter->score = score;
        }
    }
    // If the board is not ready, the reporter stays in the list until OnLeaderboardLoaded sends
    // it.
    if (IsLeaderboardReady(description)) {
        reporter->Report();
    }
}

void SocialPlatformManager::ReportScoreIfBest(float score, LeaderboardDescription* description) {
    // Compared in the form the platform receives, so a gain lost in rounding is not sent. Without
    // fixed-point support, 12.9 against a best of 12.3 is 12 against 12 and is not reported, while
    // 13.0 is.
    if (ConvertToReportableScore(score, description) >
        ConvertToReportableScore(localGameUser->GetHighScore(description), description)) {
        ReportScore(score, description);
    }
}

std::int64_t SocialPlatformManager::ConvertToReportableScore(float score,
                                                             const LeaderboardDescription* description) const {
    if (SupportsFixedPointScore()) {
        return description->ConvertToReportableScore(score);
    }
    // Rounds down also below zero: -1.5 becomes -2, where the cast alone would give -1.
    return static_cast<std::int64_t>(std::floor(score));
}

GameScoreReporter* SocialPlatformManager::GetGameScoreReporter(const LeaderboardDescription* description) const {
    const auto found = std::ranges::find_if(gameScoreReporters, [&](const Ptr<GameScoreReporter>& reporter) {
        // Matches by id, unlike the ready flags, so a reloaded description still finds its
        // reporter. A missing board on either side never matches.
        return reporter->leaderboard && description && reporter->leaderboard->id == description->id;
    });
    return found == gameScoreReporters.end() ? nullptr : found->Get();
}

void SocialPlatformManager::ReportUnreportedScores() {
    // Backwards, since a report that succeeds at once removes its reporter.
    for (std::size_t index = gameScoreReporters.size(); index-- > 0;) {
        // A report may lead to more than one removal, which can leave the index past the end of
        // the shortened list.
        if (index >= gameScoreReporters.size()) {
            continue;
        }
        // A copy of the handle, not a reference into the vector, whose element may be erased by
        // OnGameScoreReporterSuccess while Report runs.
        const Ptr<GameScoreReporter> reporter = gameScoreReporters[index];
        if (!reporter->inTransit && IsLeaderboardReady(reporter->leaderboard)) {
            reporter->Report();
        }
    }
}

void SocialPlatformManager::OnGameScoreReporterSuccess(GameScoreReporter* reporter) {
    // Finds nothing if ReportScore has already replaced this reporter with a better one, and the
    // newer one stays.
    std::erase_if(gameScoreReporters, [reporter](const Ptr<GameScoreReporter>& held) { return held == reporter; });
}

// The order of the fields is the format: header, uid, count, then header, score and board id for
// each reporter. ReadSaveData must change in step with it. Whether a report was in transit is not
// stored.
void SocialPlatformManager::WriteSaveData(BinaryWriter& writer) const {
    SerializerUtils::WriteDummySerializerHeader(writer);
    writer.WriteString(localGameUser->uid);
    writer.WriteInt32(static_cast<std::int32_t>(gameScoreReporters.size()));
    for (const Ptr<GameScoreReporter>& reporter : gameScoreReporters) {
        SerializerUtils::WriteDummySerializerHeader(writer);
        writer.WriteFloat(reporter->score);
        writer.WriteInt32(reporter->leaderboard ? reporter->leaderboard->id : kNoLeaderboard);
    }
}

void SocialPlatformManager::ReadSaveData(BinaryReader& reader) {
    SerializerUtils::ReadDummySerializerHeader(reader);
    // With the uid restored, OnAuthenticated no longer sees an empty user, so the scores read
    // below survive a sign-in by the same user.
    localGameUser->uid = reader.ReadString();
    gameScoreReporters.clear();
    const std::int32_t count = reader.ReadInt32();
    for (std::int32_t index = 0; index < count; ++index) {
        Ptr<GameScoreReporter> reporter = CreateGameScoreReporter(0, nullptr);
        SerializerUtils::ReadDummySerializerHeader(reader);
        reporter->score = reader.ReadFloat();
        const std::int32_t leaderboardId = reader.ReadInt32();
        reporter->leaderboard = DescriptionDatabase::FindDescription<LeaderboardDescription>(leaderboardId);
        // Checked only after the whole record has been read, so that the reader stands at the next
        // one. A score whose board is no longer known, or that was saved without one, is dropped.
        if (reporter->leaderboard) {
            gameScoreReporters.push_back(reporter);
        }
    }
}

namespace Utils::SocialPlatformNameUtils {

std::optional<std::string> GetPlatformName(const SocialPlatformManager* manager) {
    // The three sign-in services are told apart by their classes; the null and the fake one have no name to show.
    if (!manager || !manager->PlatformNameId()) {
        return std::nullopt;
    }
    return LocalizationUtils::Get(*manager->PlatformNameId());
}

}  // namespace Utils::SocialPlatformNameUtils
