#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Handles.h"

class BinaryReader;
class BinaryWriter;
class GameScoreReporter;
class GameUser;
class Gift;
class LeaderboardDescription;
class LocalGameUser;
class RemoteAchievements;
class Texture;

/// A user as a platform service reports one.
struct PlatformUserProfile {
    std::string id;
    std::string userName;
    Ptr<Texture> image;
    /// Only the phone platform's game services give it.
    std::optional<std::string> imageUrl;
};

using PlatformUsersCallback = std::function<void(const std::optional<std::vector<PlatformUserProfile>>&)>;

/// Wraps `callback` to take a platform's own list of users, made into profiles by `profileOf`; a failed load, which
/// has no list, stays a failure.
template <typename Loaded>
std::function<void(const std::optional<std::vector<Loaded>>&)> AsProfiles(
    PlatformUsersCallback callback, PlatformUserProfile (*profileOf)(const Loaded& loaded)) {
    return [callback = std::move(callback), profileOf](const std::optional<std::vector<Loaded>>& loaded) {
        if (!callback) {
            return;
        }
        if (!loaded) {
            callback(std::nullopt);
            return;
        }
        std::vector<PlatformUserProfile> profiles;
        for (const Loaded& user : *loaded) {
            profiles.push_back(profileOf(user));
        }
        callback(profiles);
    };
}

/// The connection to one outside platform on which the player has an identity: its sign-in, the player's identity
/// there with friends and gifts, the game's leaderboards and the scores waiting for them, and the platform's store of
/// achievements. What a caller may rely on:
///  - `localGameUser` is never null; it is replaced, never emptied, when the platform's user changes and on log-out.
///  - Every authentication attempt ends with exactly one authenticatedEvent, at once or later, on the main thread.
///  - A listener may subscribe or leave while an event is raised.
/// Make one with Create, which runs the construction in its order.
class SocialPlatformManager : public Managed {
public:
    /// The application controller's default manager, or null.
    static SocialPlatformManager* Default();
    /// The phone platform's game services where they are available, else the null manager.
    static Ptr<SocialPlatformManager> CreateDefaultSocialPlatformManager();

    template <class T>
    static Ptr<T> Create() {
        Ptr<T> manager = Make<T>();
        manager->Construct();
        return manager;
    }

    // The platform's operations. The base does nothing, or says no.

    virtual bool ready() const { return isReady; }
    virtual bool finishedAuthenticating() const { return hasFinishedAuthenticating; }
    virtual void finishedAuthenticating(bool value) { hasFinishedAuthenticating = value; }
    /// Whether the platform's user is another than the local user; asked before the local user is filled.
    virtual bool isDifferentLocalUser() const { return true; }
    virtual Ptr<RemoteAchievements> CreateRemoteAchievements() = 0;
    virtual void Authenticate() {}
    virtual void ReAuthenticate() {}
    virtual void ShowOverallUI() {}
    virtual void ShowAchievementsUI() {}
    /// Hands a proof of the platform log-in to `callback`; empty text is a failure. The base never calls back.
    virtual void GetAuthenticationToken(std::function<void(const std::string&)> callback, bool reAuthenticateIfNeeded);
    /// The first registered board, if there is one.
    virtual void ShowLeaderboardUI();
    /// Null for all of them.
    virtual void ShowLeaderboardUI(LeaderboardDescription* leaderboard) {}
    virtual bool SupportLeaderboardUI() const { return false; }
    virtual bool SupportAchievementsUI() const { return false; }
    virtual bool SupportOverallUI() const { return false; }
    virtual void LoadInbox() {}
    virtual void LoadUsers(const std::vector<std::string>& userIds,
                           std::function<void(const std::optional<std::vector<PlatformUserProfile>>&)> callback) {}
    virtual void PopulateGameUser(GameUser& gameUser, const PlatformUserProfile& profile) {}
    virtual void DeleteGifts(const std::vector<Ptr<Gift>>& gifts) {}
    virtual void LoadFriends() {}
    virtual void LoadLeaderboards() {}
    virtual void PopulateLocalGameUser() {}
    /// Also asked with 0 and no board while a save is read.
    virtual Ptr<GameScoreReporter> CreateGameScoreReporter(float score, LeaderboardDescription* leaderboard) = 0;
    virtual bool SupportsFixedPointScore() const { return false; }
    virtual void Logout();
    /// The text id of the platform's name, for the menus; none for a manager that names no platform.
    virtual std::optional<std::string> PlatformNameId() const { return std::nullopt; }

    // Conclusions, for the platforms.

    void OnAuthenticated(bool success);
    void OnFriendsLoaded(bool success);
    void OnInboxLoaded(bool success) { inboxLoadedEvent.Fire(success); }
    void OnUsersLoaded(bool success, const std::vector<Ptr<GameUser>>& users) { usersLoadedEvent.Fire(success, users); }

    bool IsInboxReady() const;
    bool HasGifts() const;
    std::vector<std::string> GetFriendIds() const;

    // Leaderboards.

    void RegisterLeaderboards(const std::vector<Ptr<LeaderboardDescription>>& descriptions);
    void RegisterLeaderboard(LeaderboardDescription* description);
    /// By the id written as a decimal number: "0012" is not 12.
    LeaderboardDescription* FindLeaderboard(const std::string& id) const;
    bool IsLeaderboardReady(const LeaderboardDescription* description) const;
    void SetLeaderboardReady(const LeaderboardDescription* description, bool isLeaderboardReady);
    void OnLeaderboardLoaded(LeaderboardDescription* description, bool success);
    const std::vector<Ptr<LeaderboardDescription>>& Leaderboards() const { return leaderboards; }

    // Scores.

    void ReportScore(float score, LeaderboardDescription* description);
    void ReportScoreIfBest(float score, LeaderboardDescription* description);
    std::int64_t ConvertToReportableScore(float score, const LeaderboardDescription* description) const;
    GameScoreReporter* GetGameScoreReporter(const LeaderboardDescription* description) const;
    void ReportUnreportedScores();
    void OnGameScoreReporterSuccess(GameScoreReporter* reporter);
    const std::vector<Ptr<GameScoreReporter>>& GameScoreReporters() const { return gameScoreReporters; }

    /// The record in the binary save.
    void WriteSaveData(BinaryWriter& writer) const;
    void ReadSaveData(BinaryReader& reader);

    Ptr<LocalGameUser> localGameUser;
    Ptr<RemoteAchievements> remoteAchievements;
    bool isFriendsLoading = false;
    bool isFriendsLoaded = false;

    Event<bool> authenticatedEvent;
    /// With the new isFriendsLoaded.
    Event<bool> friendsLoadedEvent;
    Event<bool> inboxLoadedEvent;
    Event<SocialPlatformManager*, LeaderboardDescription*, bool> leaderboardLoadedEvent;
    /// Once for each authentication that loads them; its listeners are dropped afterwards.
    Event<bool> remoteAchievementsLoadedEvent;
    Event<bool, std::vector<Ptr<GameUser>>> usersLoadedEvent;
    Event<> LogoutEvent;

protected:
    SocialPlatformManager() = default;

    /// The concrete class's own set-up, after the base's construction.
    virtual void SetUp() {}

    void SetReady(bool value) { isReady = value; }

private:
    void Construct();
    void OnRemoteAchievementsLoaded(bool success, RemoteAchievements* service);

    /// Kept alive, since the manager outlives a reload of the game data.
    std::vector<Ptr<LeaderboardDescription>> leaderboards;
    std::vector<bool> leaderboardsReady;
    std::vector<Ptr<GameScoreReporter>> gameScoreReporters;
    bool isReady = false;
    bool hasFinishedAuthenticating = false;
};

namespace Utils::SocialPlatformNameUtils {

/// The localised name of the manager's platform; none for no manager, the null and the fake one.
std::optional<std::string> GetPlatformName(const SocialPlatformManager* manager);

}  // namespace Utils::SocialPlatformNameUtils
