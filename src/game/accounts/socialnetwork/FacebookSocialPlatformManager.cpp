/*
 * Ties the network's session events to the player's account data. A log-in or the end of
 * initialisation starts Authenticate, which queries the basic record and ends in OnAuthenticated,
 * while a log-out resets the state. The load methods send a request, or fail at once, and their
 * callbacks turn the answer's nodes into users, gifts and scores on the shared localGameUser
 * before they report the outcome to the base class. The loaders and the score reporter do the same
 * kind of conversion for other users and for single scores.
 */
#include "game/accounts/socialnetwork/FacebookSocialPlatformManager.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Text.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "game/accounts/AccountManager.h"
#include "game/accounts/platforms/GameUser.h"
#include "game/accounts/platforms/Leaderboards.h"
#include "game/accounts/platforms/PlatformRemoteAchievements.h"
#include "game/accounts/socialnetwork/FacebookAccess.h"
#include "game/accounts/socialnetwork/FacebookNodes.h"
#include "game/foundation/shell/GameConstants.h"
#include "game/foundation/shell/MainController.h"
#include "sdk/socialnetwork/PretendSocialNetwork.h"

namespace {

// The second entry is the permission that LoadFriends tests; without it the friends are reported
// as not loaded.
const std::vector<FacebookPermissionType> kRequiredReadPermissions = {FacebookPermissionType::public_profile,
                                                                      FacebookPermissionType::user_friends};

/// The desktop is always on a local network, where the larger pictures are worth their bytes.
bool IsOnLocalAreaNetwork() {
    return true;
}

/// The request's data is what another player wrote: only a whole decimal number of 32 bits names an item.
std::optional<int> ReadItemId(const std::string& data) {
    // Digits and minus signs are let through, so "12" and "-3" reach ParseInt, while " 12", "+12"
    // and "1.5" name no item.
    if (data.empty() || !std::ranges::all_of(data, [](char c) { return (c >= '0' && c <= '9') || c == '-'; })) {
        return std::nullopt;
    }
    return ParseInt(data);
}

}  // namespace

void FacebookSocialPlatformManager::SetUp() {
    // The events are reached through static accessors and don't belong to this object, so the
    // destructor has to take back each of these three subscriptions. One left behind would call
    // into a destroyed manager.
    FacebookAccess::loginEvent().Subscribe(this, &FacebookSocialPlatformManager::OnLoginEvent);
    FacebookAccess::initEvent().Subscribe(this, &FacebookSocialPlatformManager::OnInitEvent);
    FacebookAccess::logoutEvent().Subscribe(this, &FacebookSocialPlatformManager::OnLogoutEvent);
}

FacebookSocialPlatformManager::~FacebookSocialPlatformManager() {
    FacebookAccess::loginEvent().UnsubscribeAll(this);
    FacebookAccess::initEvent().UnsubscribeAll(this);
    FacebookAccess::logoutEvent().UnsubscribeAll(this);
}

LeaderboardDescription* FacebookSocialPlatformManager::defaultLeaderboard() const {
    return Leaderboards().empty() ? nullptr : Leaderboards().front().Get();
}

// The fallback for a missing id is the one PopulateLocalGameUser stores, so a local user filled
// from a record without an id still matches that record.
bool FacebookSocialPlatformManager::isDifferentLocalUser() const {
    const Ptr<FacebookUserNode> user = FacebookAccess::GetUser();
    return localGameUser->uid != (user ? user->id.value_or("") : "");
}

Ptr<RemoteAchievements> FacebookSocialPlatformManager::CreateRemoteAchievements() {
    return Make<Achievements::NullRemoteAchievements>();
}

void FacebookSocialPlatformManager::OnLoginEvent(bool isLoggedIn) {
    // isAuthenticating stays set until OnGetUserInfo, so a log-in event that arrives while the
    // query is under way starts no second one.
    if (isLoggedIn && !isAuthenticating) {
        Authenticate();
    }
}

void FacebookSocialPlatformManager::Authenticate() {
    finishedAuthenticating(false);
    // Without an initialised SDK and a valid session no query is sent, and the failure is reported
    // before this method returns.
    if (!FacebookAccess::isInitialized() || !FacebookAccess::IsSessionValid()) {
        OnAuthenticated(false);
        return;
    }
    // Both flags are set before the query goes out. If the callback ran at once, setting
    // isAuthenticating afterwards would undo its reset, and later log-in events would be ignored.
    isAuthenticating = true;
    isFriendsLoading = true;
    FacebookAccess::QueryBasicInfo(Bind(this, &FacebookSocialPlatformManager::OnGetUserInfo));
}

void FacebookSocialPlatformManager::OnGetUserInfo(FacebookResponseType /*type*/) {
    // Reset before OnAuthenticated, so that whatever runs from there already sees the query as
    // finished.
    isAuthenticating = false;
    // A record cached before still does, when the query fails.
    OnAuthenticated(FacebookAccess::HasBasicInfo());
}

void FacebookSocialPlatformManager::PopulateLocalGameUser() {
    const Ptr<FacebookUserNode> user = FacebookAccess::GetUser();
    // With no record the local user keeps the values he had.
    if (!user) {
        return;
    }
    localGameUser->name = user->first_name;
    localGameUser->uid = user->id.value_or("");
    // As for his friends, the network's silhouette is no picture of him.
    const FacebookPictureDataNode* picture = user->picture ? user->picture->data.Get() : nullptr;
    // A missing picture or a silhouette assigns an empty optional, which also removes the picture
    // of an earlier user.
    localGameUser->profileImageUrl = picture && !picture->is_silhouette ? picture->url : std::optional<std::string>();
    // Scores held so far may belong to the user who was there before, so they go whenever the
    // identity is written.
    localGameUser->ClearHighScores();
}

// Shared by friends, gift senders, score entries and FacebookGameUserLoader, so a change here
// reaches all four. A missing id becomes the fallback string instead of failing.
Ptr<GameUser> FacebookSocialPlatformManager::CreateGameUserFromUserNode(const FacebookUserNode& userNode) {
    auto gameUser = Make<GameUser>();
    gameUser->uid = userNode.id.value_or("");
    gameUser->name = userNode.first_name;
    // A user without a picture record has no picture to show, and neither has one with the network's silhouette.
    const FacebookPictureDataNode* picture = userNode.picture ? userNode.picture->data.Get() : nullptr;
    if (picture && !picture->is_silhouette) {
        gameUser->profileImageUrl = picture->url;
    }
    // Set for each user made here, without a look at the record.
    gameUser->isAppUser = true;
    return gameUser;
}

void FacebookSocialPlatformManager::LoadFriends() {
    // Without the permission nothing is requested, and the failure is reported at once so that
    // nobody waits for an answer.
    if (!FacebookAccess::HasPermission(FacebookPermissionType::user_friends)) {
        OnFriendsLoaded(false);
        return;
    }
    isFriendsLoading = true;
    FacebookAccess::GetFriends(Bind(this, &FacebookSocialPlatformManager::OnFacebookFriendsLoaded),
                               GameConstants::FACEBOOK_FRIEND_QUERY_LIMIT);
}

void FacebookSocialPlatformManager::OnFacebookFriendsLoaded(FacebookResponseType type,
                                                            Ptr<FacebookFriendsNode> friends) {
    const bool success = type == FacebookResponseType::SUCCESS;
    if (success && friends) {
        for (const Ptr<FacebookUserNode>& user : friends->data) {
            // Entries that are null or have no id are passed over. A friend already known by id
            // keeps his object, and with it the scores set on it.
            if (user && user->id && !localGameUser->GetFriend(*user->id)) {
                localGameUser->TryToAddFriend(CreateGameUserFromUserNode(*user));
            }
        }
    }
    // A successful answer without a list still counts as loaded; it merely adds nobody.
    OnFriendsLoaded(success);
}

void FacebookSocialPlatformManager::LoadInbox() {
    FacebookAccess::GetRequests(Bind(this, &FacebookSocialPlatformManager::OnRequestsLoaded));
}

void FacebookSocialPlatformManager::OnRequestsLoaded(FacebookResponseType type, Ptr<FacebookRequestsNode> requests) {
    const bool success = type == FacebookResponseType::SUCCESS;
    if (success && requests) {
        // The gifts are gathered aside and replace the old list in one step, so a failed request
        // leaves the earlier gifts in place.
        std::vector<Ptr<Gift>> gifts;
        for (const Ptr<FacebookRequestNode>& request : requests->data) {
            // A gift needs a sender and an item, so a request that lacks either is skipped without
            // failing the rest of the inbox.
            if (!request || !request->from || !request->data || request->data->empty()) {
                continue;
            }
            const std::optional<int> itemId = ReadItemId(*request->data);
            if (!itemId) {
                continue;
            }
            auto gift = Make<Gift>();
            gift->id = request->id.value_or("");
            gift->sender = CreateGameUserFromUserNode(*request->from);
            gift->itemId = *itemId;
            gifts.push_back(gift);
        }
        localGameUser->gifts = gifts;
    }
    OnInboxLoaded(success);
}

void FacebookSocialPlatformManager::DeleteGifts(const std::vector<Ptr<Gift>>& gifts) {
    // The caller may pass localGameUser->gifts itself. Erasing from that list while walking it
    // would invalidate the loop, so the loop runs over a copy.
    const std::vector<Ptr<Gift>> consumed = gifts;
    std::vector<std::string> ids;
    for (const Ptr<Gift>& gift : consumed) {
        if (localGameUser->gifts) {
            std::erase(*localGameUser->gifts, gift);
        }
        // Collected even when there is no local list, so the network is still told to delete the
        // request.
        ids.push_back(gift->id);
    }
    // One call carries all ids, after the local removal. No callback is given, so a failed
    // deletion does not bring the gifts back.
    FacebookAccess::DeleteRequests(ids);
}

void FacebookSocialPlatformManager::LoadLeaderboards() {
    // No scores are requested: each board is reported as not loaded. The loop walks a copy, so
    // code called by OnLeaderboardLoaded may change the registered list.
    for (const Ptr<LeaderboardDescription>& leaderboard : std::vector(Leaderboards())) {
        OnLeaderboardLoaded(leaderboard, false);
    }
}

// Sorts each entry by its user: the player's own score goes to localGameUser, a known friend's to
// his existing object, and a stranger's to a new friend. All of them are stored under the default
// leaderboard.
void FacebookSocialPlatformManager::OnFacebookScoresLoaded(FacebookResponseType type, Ptr<FacebookScoresNode> scores) {
    const bool success = type == FacebookResponseType::SUCCESS;
    LeaderboardDescription* board = defaultLeaderboard();
    if (success && scores) {
        for (const Ptr<FacebookScoreNode>& entry : scores->data) {
            if (!entry || !entry->user) {
                continue;
            }
            const std::string userId = entry->user->id.value_or("");
            const float score = static_cast<float>(entry->score);
            if (userId == localGameUser->uid) {
                localGameUser->SetHighScore(board, score);
            } else if (GameUser* known = localGameUser->GetFriend(userId)) {
                known->isAppUser = true;
                known->SetHighScore(board, score);
            } else {
                Ptr<GameUser> newFriend = CreateGameUserFromUserNode(*entry->user);
                // The score is set before the user is handed over, so he joins the friends with
                // his score in place.
                newFriend->SetHighScore(board, score);
                localGameUser->TryToAddFriend(newFriend);
            }
        }
    }
    OnLeaderboardLoaded(board, success);
}

Ptr<GameScoreReporter> FacebookSocialPlatformManager::CreateGameScoreReporter(float score,
                                                                              LeaderboardDescription* leaderboard) {
    // The reporter made here is the null one; FacebookGameScoreReporter, which does post, is not
    // created by this method.
    return Make<NullGameScoreReporter>(this, score, leaderboard);
}

void FacebookSocialPlatformManager::Logout() {
    SocialPlatformManager::Logout();
    // A query cut short by the log-out must not leave this flag set, or OnLoginEvent would ignore
    // the next log-in.
    isAuthenticating = false;
    if (LeaderboardDescription* board = defaultLeaderboard()) {
        SetLeaderboardReady(board, false);
    }
}

SocialPlatformManager* FacebookGameUserCache::GetSocialPlatformManager() const {
    const MainController* controller = MainController::Instance();
    // Null while there is no main controller, as may be the case at start or shutdown; the picture
    // cache below answers in the same way.
    return controller ? controller->GetFacebookSocialPlatformManager() : nullptr;
}

Ptr<GameUserLoader> FacebookGameUserCache::CreateGameUserLoader() {
    return Make<FacebookGameUserLoader>();
}

SocialPlatformManager* FacebookPictureGameUserCache::GetSocialPlatformManager() const {
    const MainController* controller = MainController::Instance();
    return controller ? controller->GetFacebookSocialPlatformManager() : nullptr;
}

Ptr<GameUserLoader> FacebookPictureGameUserCache::CreateGameUserLoader() {
    return Make<FacebookPictureGameUserLoader>();
}

void FacebookGameUserLoader::Load() {
    FacebookAccess::GetUsers(
        UserIds(), [self = Ptr<FacebookGameUserLoader>(this)](FacebookResponseType type,
                                                              std::optional<std::vector<Ptr<FacebookUserNode>>> nodes) {
            std::vector<Ptr<GameUser>> users;
            const bool success = type == FacebookResponseType::SUCCESS;
            if (success && nodes) {
                for (const Ptr<FacebookUserNode>& node : *nodes) {
                    users.push_back(FacebookSocialPlatformManager::CreateGameUserFromUserNode(*node));
                }
            }
            self->NotifyUserLoadedEvent(success, self, users);
        });
}

// Sends no request. It builds each address from the id, so "42" gives the graph address followed
// by "42/picture?width=100&height=100", and reports success before it returns. The users carry no
// name.
void FacebookPictureGameUserLoader::Load() {
    const char* size = IsOnLocalAreaNetwork() ? "/picture?width=100&height=100" : "/picture?type=square";
    std::vector<Ptr<GameUser>> users;
    for (const std::string& id : UserIds()) {
        auto user = Make<GameUser>();
        user->uid = id;
        user->isAppUser = true;
        user->profileImageUrl = PretendSocialNetwork::GraphUrl() + id + size;
        users.push_back(user);
    }
    NotifyUserLoadedEvent(true, this, users);
}

bool FacebookGameScoreReporter::IsValidLeaderboard(const LeaderboardDescription* board) const {
    const auto* manager = As<FacebookSocialPlatformManager>(socialPlatformManager);
    const LeaderboardDescription* first = manager ? manager->defaultLeaderboard() : nullptr;
    // Boards are compared by id, so another description object with the same id passes. A null
    // board, a manager of another type or an empty list of leaderboards gives false.
    return board && first && board->id == first->id;
}

void FacebookGameScoreReporter::Report() {
    GameScoreReporter::Report();
    // Only a strict improvement is posted. With a high score of 50, a new 50 sends nothing and is
    // reported as done in the other branch.
    if (IsValidLeaderboard(leaderboard) && score > socialPlatformManager->localGameUser->GetHighScore(leaderboard)) {
        // The network takes whole numbers, and floor never rounds a score up: 99.9 is posted as
        // 99. The captured handle keeps the reporter alive until the answer comes.
        FacebookAccess::PostScore(static_cast<int>(std::floor(score)),
                                  [self = Ptr<FacebookGameScoreReporter>(this)](bool posted, FacebookResponseType) {
                                      self->OnReportedScore(posted);
                                  });
    } else {
        OnReportedScore(true);
    }
}

void FacebookSettingsSignInButton::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields.Operation("OnClick", &FacebookSettingsSignInButton::OnClick);
}

void FacebookSettingsSignInButton::OnClick() {
    if (AccountManager* accounts = AccountManager::instance()) {
        accounts->CheckForFacebookLogin();
    }
    FacebookAccess::EnsureReadPermissions(kRequiredReadPermissions);
    // With its collider off the button should take no further clicks; nothing in this class turns
    // it on again.
    if (auto* collider = Object()->Get<BoxCollider>()) {
        collider->SetEnabled(false);
    }
}
