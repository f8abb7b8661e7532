/*
 * Keeps a platform user's scores by leaderboard id, fetches the picture when one is wanted, and
 * holds the local user's friends within limits. LoadProfileImage answers through events: at once
 * from memory, later through a download task, or at once with the missing event.
 */
#include "game/accounts/platforms/GameUser.h"

#include <algorithm>

#include "engine/net/Http.h"
#include "engine/render/Texture.h"
#include "game/accounts/platforms/Leaderboards.h"
#include "game/foundation/utils/FrameTaskManager.h"

namespace {

// A null leaderboard shares the slot of id 0, so scores can be stored and read without one.
int IdOf(const LeaderboardDescription* leaderboard) {
    return leaderboard ? leaderboard->id : 0;
}

}  // namespace

float GameUser::GetHighScore(const LeaderboardDescription* leaderboard) const {
    return GetHighScore(IdOf(leaderboard));
}

float GameUser::GetHighScore(int leaderboardId) const {
    return highScores.GetOr(leaderboardId, 0.0f);
}

void GameUser::SetHighScore(const LeaderboardDescription* leaderboard, float score) {
    SetHighScore(IdOf(leaderboard), score);
}

void GameUser::SetHighScore(int leaderboardId, float score) {
    highScores[leaderboardId] = score;
}

bool GameUser::HasHighScore(const LeaderboardDescription* leaderboard) const {
    return HasHighScore(IdOf(leaderboard));
}

bool GameUser::HasHighScore(int leaderboardId) const {
    return highScores.Contains(leaderboardId);
}

void GameUser::LoadProfileImage() {
    if (profileImage) {
        profileImageLoaded.Fire(this);
    } else if (profileImageUrl) {
        FrameTaskManager::StartTask(DownloadProfileImage(this, *profileImageUrl));
    } else {
        profileImageMissing.Fire(this);
    }
}

// Takes the user as a Ptr and the address by value, because both must outlast the wait.
Task GameUser::DownloadProfileImage(Ptr<GameUser> user, std::string url) {
    const Ptr<HttpCall> call = Http::Send(HttpRequest::Get(std::move(url)));
    co_await Until([call] { return call->IsDone(); });
    // The address stays, so a later LoadProfileImage tries again.
    if (!call->Succeeded()) {
        co_return;
    }
    // A body that is no picture counts as a failed download.
    if (std::optional<Image> image = Image::Decode(call->Body())) {
        user->profileImage = Make<Texture>(std::move(*image));
        user->profileImageLoaded.Fire(user.Get());
        co_return;
    }
    // The network answered, with no picture of him: it is not asked again.
    user->profileImageUrl.reset();
    user->profileImageMissing.Fire(user.Get());
}

GameUser* LocalGameUser::GetFriend(const std::string& id) const {
    const auto found = std::ranges::find(friends, id, &GameUser::uid);
    return found == friends.end() ? nullptr : found->Get();
}

void LocalGameUser::TryToAddFriend(Ptr<GameUser> gameUser) {
    // A reference, so that the count raised below is the right one of the two. With 100 playing
    // friends the next is dropped without a sign, while one who does not play still gets in below
    // 400.
    int& count = gameUser->isAppUser ? playingFriendCount : nonplayingFriendCount;
    const int limit = gameUser->isAppUser ? MAX_PLAYING_FRIEND_COUNT : MAX_NONPLAYING_FRIEND_COUNT;
    if (count < limit) {
        friends.push_back(std::move(gameUser));
        ++count;
    }
}
