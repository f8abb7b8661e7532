#pragma once

#include <string>
#include <vector>

#include "game/accounts/platforms/GameScoreReporter.h"
#include "game/accounts/platforms/GameUserCache.h"
#include "game/accounts/platforms/SocialPlatformManager.h"
#include "game/ui/menus/MenuElement.h"

class FacebookFriendsNode;
class FacebookRequestsNode;
class FacebookScoresNode;
class FacebookUserNode;
enum class FacebookResponseType;

/// One app request in the player's inbox on the social network: a gift from a friend.
class Gift : public Managed {
public:
    std::string id;
    Ptr<GameUser> sender;
    /// What the request's data names.
    int itemId = 0;
};

/// The social network as a platform: it follows the network's log-in and log-out, and loads the player's friends and
/// the gifts of his inbox. Scores and achievements are not reported through it.
class FacebookSocialPlatformManager : public SocialPlatformManager {
public:
    ~FacebookSocialPlatformManager() override;

    /// The first registered leaderboard, or null.
    LeaderboardDescription* defaultLeaderboard() const;

    bool isDifferentLocalUser() const override;
    Ptr<RemoteAchievements> CreateRemoteAchievements() override;
    void Authenticate() override;
    void LoadInbox() override;
    void DeleteGifts(const std::vector<Ptr<Gift>>& gifts) override;
    void LoadFriends() override;
    void LoadLeaderboards() override;
    void PopulateLocalGameUser() override;
    Ptr<GameScoreReporter> CreateGameScoreReporter(float score, LeaderboardDescription* leaderboard) override;
    void Logout() override;
    std::optional<std::string> PlatformNameId() const override { return "Facebook"; }

    static Ptr<GameUser> CreateGameUserFromUserNode(const FacebookUserNode& userNode);
    void OnFacebookScoresLoaded(FacebookResponseType type, Ptr<FacebookScoresNode> scores);

    bool isAuthenticating = false;

protected:
    void SetUp() override;

private:
    void OnInitEvent() { Authenticate(); }
    void OnLoginEvent(bool isLoggedIn);
    void OnLogoutEvent() { Logout(); }
    void OnGetUserInfo(FacebookResponseType type);
    void OnFacebookFriendsLoaded(FacebookResponseType type, Ptr<FacebookFriendsNode> friends);
    void OnRequestsLoaded(FacebookResponseType type, Ptr<FacebookRequestsNode> requests);
};

/// Other users of the social network, fetched by a graph request.
class FacebookGameUserCache : public GameUserCache {
public:
    static FacebookGameUserCache* instance() { return GetInstance<FacebookGameUserCache>(); }

protected:
    SocialPlatformManager* GetSocialPlatformManager() const override;
    Ptr<GameUserLoader> CreateGameUserLoader() override;
};

/// Users of the social network of whom only the picture is wanted: their addresses are known without a request.
class FacebookPictureGameUserCache : public GameUserCache {
public:
    static FacebookPictureGameUserCache* instance() { return GetInstance<FacebookPictureGameUserCache>(); }

protected:
    SocialPlatformManager* GetSocialPlatformManager() const override;
    Ptr<GameUserLoader> CreateGameUserLoader() override;
};

class FacebookGameUserLoader : public GameUserLoader {
public:
    void Load() override;
};

class FacebookPictureGameUserLoader : public GameUserLoader {
public:
    void Load() override;
};

/// Posts a score to the social network, for its one leaderboard.
class FacebookGameScoreReporter : public GameScoreReporter {
public:
    using GameScoreReporter::GameScoreReporter;

    void Report() override;
    bool IsValidLeaderboard(const LeaderboardDescription* board) const;
};

/// The settings' button that connects the social network.
class FacebookSettingsSignInButton : public Component {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnClick();
};

/// The social network's tab of a menu; it does nothing of its own.
class FacebookTabButton : public MenuElement {};
