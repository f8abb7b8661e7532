#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Handles.h"
#include "engine/base/OrderedMap.h"
#include "game/avatars/Gender.h"

class EquippedAvatarItemNode;
class FriendNode;
class GameUser;
class RandomStream;
class Texture;

/// How a made-up friend is to be made; without a gender it is drawn.
struct FakeFriendCreationParameters {
    std::optional<Gender> gender;
};

/// Makes other players out of nothing: the same id always gives the same level, looks and name. Every friend made
/// through CreateFriend is kept for the run, bookmarked and made a friend on the social platform, so that made-up
/// players show wherever real ones do.
class FakeFriendGenerator {
public:
    static constexpr int INITIAL_FRIEND_COUNT = 20;
    /// Random friends are called "20" to "100".
    static constexpr int OFFSET_ID = 20;
    static constexpr int LAST_RANDOM_ID = 100;

    static const std::vector<Ptr<FriendNode>>& fakeFriendsGenerated();
    static const OrderedMap<std::string, Ptr<GameUser>>& fakeGameUsersGenerated();

    /// A 32-bit hash of a text that is the same in every run.
    static std::int32_t TextHash(std::string_view text);
    static std::int32_t GetFriendNodeSeed(const std::string& userId) { return TextHash(userId); }

    /// Keeps nothing.
    static Ptr<FriendNode> GenerateFakeFriend(const std::string& id, const std::string& firstName,
                                              const std::string& lastName,
                                              const std::optional<FakeFriendCreationParameters>& parameters = {});
    /// Also bookmarks the id, when the player's bookmarks take it.
    static Ptr<FriendNode> GenerateBookmarkedFakeFriend(
        const std::string& id, const std::optional<FakeFriendCreationParameters>& parameters = {});
    static Ptr<GameUser> GenerateFakeGameUser(const FriendNode& friendNode);

    static Gender PickRandomGender(std::int32_t seed);
    static int PickRandomBodySize(std::int32_t seed);
    /// The default looks of that gender in the world's first season, drawn from `random`.
    static std::vector<Ptr<EquippedAvatarItemNode>> PickRandomAvatarItems(Gender gender, RandomStream& random);

    static Ptr<FriendNode> CreateFriend(const std::string& id,
                                        std::optional<FakeFriendCreationParameters> parameters = {});
    static std::vector<Ptr<FriendNode>> CreateFriends(const std::vector<std::string>& ids);
    /// Makes those that do not exist yet.
    static std::vector<Ptr<FriendNode>> GetFriendNodes(const std::vector<std::string>& ids);
    /// Free random ids for the friends missing to `count`; makes nothing.
    static std::vector<std::string> GetRandomFriendIds(int count);
    /// The oldest `count` friends, topped up with new random ones.
    static std::vector<Ptr<FriendNode>> GetRandomFriends(int count);
    /// Makes friends of everybody the player knows, and tops them up to INITIAL_FRIEND_COUNT.
    static void RefreshFakeFriends();
    static void Reset();

    static Ptr<Texture> CreateRandomTexture(int width, int height, std::int32_t seed);

    /// The custom group of looks that friends are dressed from.
    static constexpr int CUSTOMIZATION_GROUP_ID = 2;
    /// The first and last names of the fake friends.
    static constexpr const char* FIRST_NAME = "Gen";
};
