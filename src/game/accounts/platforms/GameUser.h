#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Handles.h"
#include "engine/base/OrderedMap.h"
#include "engine/tasks/Task.h"

class Gift;
class LeaderboardDescription;
class Texture;

/// A person as a platform knows them: the platform's id, a name, a picture, and the best scores on the game's
/// leaderboards that are known of them.
class GameUser : public Managed {
public:
    float GetHighScore(const LeaderboardDescription* leaderboard) const;
    /// 0 when there is none.
    float GetHighScore(int leaderboardId) const;
    void SetHighScore(const LeaderboardDescription* leaderboard, float score);
    void SetHighScore(int leaderboardId, float score);
    bool HasHighScore(const LeaderboardDescription* leaderboard) const;
    bool HasHighScore(int leaderboardId) const;
    void ClearHighScores() { highScores.Clear(); }

    /// Raises profileImageLoaded at once when there is a picture, later when its address gives one; and
    /// profileImageMissing at once without an address, later when the network answers with no picture, after which he
    /// has none. A download that does not reach the network raises neither.
    void LoadProfileImage();
    bool HasProfileImage() const { return profileImage || profileImageUrl; }

    std::string uid;
    std::optional<std::string> name;
    Ptr<Texture> profileImage;
    std::optional<std::string> profileImageUrl;
    bool isAppUser = false;

    Event<GameUser*> profileImageLoaded;
    Event<GameUser*> profileImageMissing;

private:
    static Task DownloadProfileImage(Ptr<GameUser> user, std::string url);

    OrderedMap<int, float> highScores;
};

/// The player's own identity on a platform, with the platform friends and the gifts waiting in its inbox.
class LocalGameUser : public GameUser {
public:
    static constexpr int MAX_PLAYING_FRIEND_COUNT = 100;
    static constexpr int MAX_NONPLAYING_FRIEND_COUNT = 400;

    LocalGameUser() { isAppUser = true; }

    /// Null when there is none of that id.
    GameUser* GetFriend(const std::string& id) const;
    /// Within the limits, counted apart for those who play and those who do not. There is no check for repeats.
    void TryToAddFriend(Ptr<GameUser> gameUser);

    std::vector<Ptr<GameUser>> friends;
    /// None until the inbox has loaded.
    std::optional<std::vector<Ptr<Gift>>> gifts;
    /// These never go down: only a new local user starts again from 0.
    int playingFriendCount = 0;
    int nonplayingFriendCount = 0;
};
