/*
 * Connects the social platform manager to the phone's game services. Authenticate subscribes to
 * the shared sign-in event and starts a sign-in; the answer sets up the sign-out listener and goes
 * on to OnAuthenticated. User data flows from the SDK's profiles through ProfileOf into
 * PlatformUserProfile, and from there through PopulateGameUser into GameUser objects. Friends are
 * appended to the local user's list, which PopulateLocalGameUser has to empty beforehand.
 */
#include "game/accounts/platforms/GooglePlayGameServicesSocialPlatformManager.h"

#include "game/accounts/platforms/GameScoreReporter.h"
#include "game/accounts/platforms/GameUser.h"
#include "game/accounts/platforms/GooglePlayGameServicesAccess.h"
#include "game/accounts/platforms/Leaderboards.h"
#include "game/accounts/platforms/PlatformLeaderboards.h"
#include "game/accounts/platforms/PlatformRemoteAchievements.h"
#include "game/foundation/shell/MainController.h"
#include "sdk/gameservices/GameServicesSdk.h"

namespace {

// The services' profile brings only a picture's address, so the image stays null and imageUrl
// carries the address on.
PlatformUserProfile ProfileOf(const GameServicesProfile& profile) {
    return {.id = profile.id, .userName = profile.name, .image = nullptr, .imageUrl = profile.pictureUrl};
}

}  // namespace

void GooglePlayGameServicesSocialPlatformManager::SetUp() {
    PlayGamesPlatformAccess::Activate();
    for (const Ptr<LeaderboardDescription>& description : Leaderboards()) {
        playLeaderboards.push_back(Make<GooglePlayLeaderboard>(description));
    }
    // The very first launch may show the services' own sign-in; every later one signs in without a word.
    silentAuthenticate = !MainController::IsFirstLaunch();
}

bool GooglePlayGameServicesSocialPlatformManager::isDifferentLocalUser() const {
    const GameServicesProfile* current = GameServicesSdk::Current().LocalUser();
    // LocalUser gives null when there is no current user; the fallback text then stands in for the
    // id, so that no null profile is read.
    return localGameUser->uid != (current ? current->id : "");
}

Ptr<RemoteAchievements> GooglePlayGameServicesSocialPlatformManager::CreateRemoteAchievements() {
    return Make<Achievements::GooglePlayGameServicesRemoteAchievements>();
}

void GooglePlayGameServicesSocialPlatformManager::Authenticate() {
    // These flags change before the sign-in starts, because an answer that came back within the
    // call would otherwise have its own results overwritten.
    finishedAuthenticating(false);
    isFriendsLoading = true;
    Event<bool>& authenticated = GooglePlayGameServicesAccess::onAuthenticatedEvent();
    // Removing the listener first keeps a single subscription when Authenticate is called again
    // before the earlier attempt was answered.
    authenticated.Unsubscribe(this, &GooglePlayGameServicesSocialPlatformManager::OnPlayGameServicesAuthenticated);
    authenticated.Subscribe(this, &GooglePlayGameServicesSocialPlatformManager::OnPlayGameServicesAuthenticated);
    GooglePlayGameServicesAccess::Authenticate(silentAuthenticate);
    // Only the first attempt can be silent. On a second launch SetUp sets the flag to true, the
    // first call signs in silently, and the next one, such as from the sign-in button, may show
    // the services' screens.
    silentAuthenticate = false;
}

void GooglePlayGameServicesSocialPlatformManager::OnPlayGameServicesAuthenticated(bool success) {
    // The event is shared with others who sign in through the same functions, so the manager stops
    // listening after one answer and subscribes again at its next Authenticate.
    GooglePlayGameServicesAccess::onAuthenticatedEvent().Unsubscribe(
        this, &GooglePlayGameServicesSocialPlatformManager::OnPlayGameServicesAuthenticated);
    Event<>& signedOut = GooglePlayGameServicesAccess::onSignOutEvent();
    // The sign-out listener is set up whether or not the sign-in succeeded, and is removed first
    // so that repeated sign-ins leave only one.
    signedOut.Unsubscribe(this, &GooglePlayGameServicesSocialPlatformManager::Logout);
    signedOut.Subscribe(this, &GooglePlayGameServicesSocialPlatformManager::Logout);
    OnAuthenticated(success);
}

// Also runs as the listener of the sign-out event. It drops both subscriptions, so a sign-in
// answer that arrives after the log-out no longer reaches OnAuthenticated.
void GooglePlayGameServicesSocialPlatformManager::Logout() {
    GooglePlayGameServicesAccess::onSignOutEvent().Unsubscribe(this,
                                                               &GooglePlayGameServicesSocialPlatformManager::Logout);
    SocialPlatformManager::Logout();
    GooglePlayGameServicesAccess::onAuthenticatedEvent().Unsubscribe(
        this, &GooglePlayGameServicesSocialPlatformManager::OnPlayGameServicesAuthenticated);
}

void GooglePlayGameServicesSocialPlatformManager::ShowAchievementsUI() {
    GameServicesSdk::Current().ShowAchievementsUI();
}

void GooglePlayGameServicesSocialPlatformManager::GetAuthenticationToken(
    std::function<void(const std::string&)> callback, bool /*reAuthenticateIfNeeded*/) {
    PlayGamesPlatformAccess::GetAuthenticationToken(std::move(callback));
}

void GooglePlayGameServicesSocialPlatformManager::ShowLeaderboardUI(LeaderboardDescription* leaderboard) {
    // Null asks for the services' screen without naming a board, while a board that has no id of
    // its own still passes the fallback text.
    if (!leaderboard) {
        GameServicesSdk::Current().ShowLeaderboardUI(std::nullopt);
    } else {
        GameServicesSdk::Current().ShowLeaderboardUI(leaderboard->googlePlayGameServicesId.value_or(""));
    }
}

void GooglePlayGameServicesSocialPlatformManager::LoadUsers(
    const std::vector<std::string>& userIds,
    std::function<void(const std::optional<std::vector<PlatformUserProfile>>&)> callback) {
    GameServicesSdk::Current().LoadUsers(userIds, AsProfiles<GameServicesProfile>(std::move(callback), &ProfileOf));
}

void GooglePlayGameServicesSocialPlatformManager::PopulateGameUser(GameUser& gameUser,
                                                                   const PlatformUserProfile& profile) {
    gameUser.name = profile.userName;
    gameUser.uid = profile.id;
    gameUser.profileImageUrl = profile.imageUrl;
    gameUser.profileImage = profile.image;
    // Scores belong to the profile that filled the object before, so they are cleared here. High
    // scores must therefore be set after this call, as OnFriendsAnswered does.
    gameUser.ClearHighScores();
}

void GooglePlayGameServicesSocialPlatformManager::LoadFriends() {
    isFriendsLoading = true;
    // Whatever the services say of their own success, the list they hold is what counts.
    GameServicesSdk::Current().LoadFriends(Bind(this, [this](bool) { OnFriendsAnswered(); }));
}

void GooglePlayGameServicesSocialPlatformManager::OnFriendsAnswered() {
    const std::vector<GameServicesProfile>* profiles = GameServicesSdk::Current().Friends();
    // A missing list and an empty one both count as failure, so a player without friends ends with
    // OnFriendsLoaded(false).
    const bool success = profiles && !profiles->empty();
    if (success) {
        for (const GameServicesProfile& profile : *profiles) {
            auto friendUser = Make<GameUser>();
            PopulateGameUser(*friendUser, ProfileOf(profile));
            localGameUser->friends.push_back(friendUser);
            for (const Ptr<GooglePlayLeaderboard>& leaderboard : playLeaderboards) {
                // A board without a valid page of scores is skipped, and the friend then simply
                // has no high score for it.
                if (leaderboard->ready()) {
                    leaderboard->TrySetGameUserHighscore(*friendUser);
                }
            }
        }
    }
    OnFriendsLoaded(success);
}

void GooglePlayGameServicesSocialPlatformManager::PopulateLocalGameUser() {
    if (const GameServicesProfile* current = GameServicesSdk::Current().LocalUser()) {
        PopulateGameUser(*localGameUser, ProfileOf(*current));
    }
    // Emptied even when there is no current user, in which case the name and uid keep their old
    // values. Without this, OnFriendsAnswered would append the same friends once more after each
    // sign-in.
    localGameUser->friends.clear();
}

Ptr<GameScoreReporter> GooglePlayGameServicesSocialPlatformManager::CreateGameScoreReporter(
    float score, LeaderboardDescription* leaderboard) {
    return Make<GooglePlayGameServicesGameScoreReporter>(this, score, leaderboard);
}
