/*
 * Builds made-up friends from a hash of their id and keeps them in one store. RefreshFakeFriends
 * gathers the ids the player already deals with, CreateFriends makes a friend for each, and
 * GetRandomFriends fills up with numbered ids. CreateFriend is the one place that adds to the
 * store: the friend node goes into a list and its game user into a map under the same id. The
 * random streams are seeded anew from the id, so the draws do not depend on the order in which
 * friends are made.
 */
#include "game/debug/fakes/FakeFriendGenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/PerRun.h"
#include "engine/base/Random.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "game/accounts/PlayerInfoCache.h"
#include "game/accounts/platforms/GameUser.h"
#include "game/accounts/platforms/GameUserCache.h"
#include "game/accounts/platforms/SocialPlatformManager.h"
#include "game/avatars/AvatarItemDescription.h"
#include "game/avatars/DefaultCustomizationDescription.h"
#include "game/debug/cheats/FriendCheats.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/items/references/ItemIdsDescription.h"
#include "game/server/GameVersion.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/ActorNodes.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/MessageNodes.h"
#include "game/social/neighbours/NpcDatabase.h"
#include "game/social/relationships/RelationshipItem.h"
#include "game/social/workstation/SocialWorkstationItem.h"
#include "game/world/ground/SeasonDescription.h"
#include "game/world/ground/WorldManager.h"

namespace {

constexpr int kLowestLevel = 1;
constexpr int kHighestLevel = 99;
constexpr int kLargestBodySize = 100;
constexpr int kStaffComponentId = 1;
constexpr int kCasualOutfit = 1;

// Filled together by CreateFriend and emptied together by Reset. The list keeps the order of
// making, which GetRandomFriends relies on; the map serves lookups by id.
struct Generated {
    std::vector<Ptr<FriendNode>> friends;
    OrderedMap<std::string, Ptr<GameUser>> gameUsers;
};

Generated& State() {
    return PerRun<Generated>();
}

/// Both ends included.
int Draw(RandomStream& random, int lowest, int highest) {
    // RandomStream::Range leaves its upper end out, hence the plus one: Draw(random, 1, 99) calls
    // Range(1, 100) and can give 99.
    return random.Range(lowest, highest + 1);
}

// A negative hash is a valid seed: the cast wraps it, so -1 becomes 4294967295.
RandomStream Seeded(std::int32_t seed) {
    return RandomStream(static_cast<std::uint32_t>(seed));
}

/// The world's first season, from the world while there is one, else from the game data.
SeasonDescription* DefaultSeason() {
    // A world whose season list is still empty counts as no world, which also keeps front() off an
    // empty list.
    if (const WorldManager* world = WorldManager::Instance(); world && !world->SeasonDescriptions().empty()) {
        return world->SeasonDescriptions().front();
    }
    return DescriptionDatabase::FindDescription<SeasonDescription>();
}

// Converts to RGB at full brightness: one channel is 1, one is low and the third moves between
// them. Hue 0.5 with saturation 1 scales to 3, so sextant 3 with fraction 0 has low 0 and falling
// 1 and gives {0, 1, 1}, cyan.
Color FromHueAndSaturation(float hue, float saturation) {
    constexpr float kSextants = 6;
    // A hue of exactly 1 wraps to 0, so both ends of the range share one colour.
    const float scaled = std::fmod(hue, 1.0f) * kSextants;
    const int sextant = static_cast<int>(scaled);
    const float fraction = scaled - static_cast<float>(sextant);
    const float low = 1 - saturation;
    const float falling = 1 - saturation * fraction;
    const float rising = 1 - saturation * (1 - fraction);
    switch (sextant) {
        case 0:
            return {1, rising, low, 1};
        case 1:
            return {falling, 1, low, 1};
        case 2:
            return {low, 1, rising, 1};
        case 3:
            return {low, falling, 1, 1};
        case 4:
            return {rising, low, 1, 1};
        default:
            return {1, low, falling, 1};
    }
}

bool HasFriend(const std::string& id) {
    return std::ranges::any_of(State().friends,
                               [&](const FriendNode* node) { return node->userId.value_or("") == id; });
}

// Needs a node whose actor has the staff record as its first component, as GenerateFakeFriend
// builds it. A missing name becomes empty text beside the space.
std::string FullName(const FriendNode& friendNode) {
    const auto* staff = As<StaffActorComponentNode>(friendNode.gameActor->components.front());
    return staff->firstName.value_or("") + " " + staff->LastName().value_or("");
}

}  // namespace

const std::vector<Ptr<FriendNode>>& FakeFriendGenerator::fakeFriendsGenerated() {
    return State().friends;
}

const OrderedMap<std::string, Ptr<GameUser>>& FakeFriendGenerator::fakeGameUsersGenerated() {
    return State().gameUsers;
}

// The arithmetic is unsigned, so the product wraps modulo 2^32 without undefined overflow. An
// empty text skips the loop and gives the offset itself, -2128831035 as a signed number.
std::int32_t FakeFriendGenerator::TextHash(std::string_view text) {
    // FNV-1a, which any build computes alike.
    constexpr std::uint32_t kOffset = 2166136261U;
    constexpr std::uint32_t kPrime = 16777619U;
    std::uint32_t hash = kOffset;
    for (const char letter : text) {
        // Plain char may be signed: without the cast, a byte of 0xC3 could widen to 0xFFFFFFC3 and
        // the hash would differ between platforms.
        hash ^= static_cast<unsigned char>(letter);
        hash *= kPrime;
    }
    return static_cast<std::int32_t>(hash);
}

Gender FakeFriendGenerator::PickRandomGender(std::int32_t seed) {
    RandomStream random = Seeded(seed);
    constexpr Gender kGenders[] = {Gender::MALE, Gender::FEMALE};
    return kGenders[random.Range(0, 2)];
}

// Gives the body size that GenerateFakeFriend gives for the same seed, because both take it as the
// first number of a fresh stream.
int FakeFriendGenerator::PickRandomBodySize(std::int32_t seed) {
    RandomStream random = Seeded(seed);
    return Draw(random, 0, kLargestBodySize);
}

// Narrows down from the season to the customization group to the gender, and returns an empty list
// when one of them is missing. Each list of item ids then yields at most one item.
std::vector<Ptr<EquippedAvatarItemNode>> FakeFriendGenerator::PickRandomAvatarItems(Gender gender,
                                                                                    RandomStream& random) {
    std::vector<Ptr<EquippedAvatarItemNode>> items;
    SeasonDescription* season = DefaultSeason();
    if (!season) {
        return items;
    }
    const auto group = std::ranges::find_if(season->defaultCustomizations,
                                            [](const Description* each) { return each->id == CUSTOMIZATION_GROUP_ID; });
    if (group == season->defaultCustomizations.end()) {
        return items;
    }
    const auto looks =
        std::ranges::find_if((*group)->defaultCustomizations,
                             [gender](const DefaultCustomizationDescription* each) { return each->gender == gender; });
    if (looks == (*group)->defaultCustomizations.end()) {
        return items;
    }
    for (const ItemIdsDescription* ids : (*looks)->itemIdsDescriptions) {
        if (ids->itemIds.empty()) {
            continue;
        }
        // Drawn before the id is looked up, so an id unknown to the game data still uses up a
        // number and the later lists get the same draws.
        const int itemId =
            ids->itemIds[static_cast<std::size_t>(random.Range(0, static_cast<int>(ids->itemIds.size())))];
        if (!DescriptionDatabase::FindDescription<AvatarItemDescription>(itemId)) {
            continue;
        }
        const auto item = Make<EquippedAvatarItemNode>();
        item->itemId = itemId;
        item->outfits = {kCasualOutfit};
        items.push_back(item);
    }
    return items;
}

Ptr<FriendNode> FakeFriendGenerator::GenerateFakeFriend(const std::string& id, const std::string& firstName,
                                                        const std::string& lastName,
                                                        const std::optional<FakeFriendCreationParameters>& parameters) {
    const std::int32_t seed = GetFriendNodeSeed(id);
    const auto node = Make<FriendNode>();
    node->userId = id;
    node->facebookId = id;
    node->socialIdGoogle = id;
    node->socialIdGameCenter = id;
    // Level, gender and looks each start their own stream from the same seed. A gender given in
    // the parameters therefore leaves the level and the body size as they were.
    RandomStream levels = Seeded(seed);
    node->level = Draw(levels, kLowestLevel, kHighestLevel);
    node->gameVersion = GameVersion::AppVersion();
    node->useAvatarPortrait = true;
    const Gender gender = parameters && parameters->gender ? *parameters->gender : PickRandomGender(seed);
    RandomStream looks = Seeded(seed);
    const auto actor = Make<GameActorItemNode>();
    actor->gender = static_cast<int>(gender);
    // Must stay ahead of the avatar items: both draw from this stream, and swapping them would
    // change the looks that belong to an id.
    actor->bodySize = Draw(looks, 0, kLargestBodySize);
    actor->equippedAvatarItems = PickRandomAvatarItems(gender, looks);
    const auto staff = Make<StaffActorComponentNode>();
    staff->id = kStaffComponentId;
    staff->firstName = firstName;
    staff->SetLastName(lastName);
    actor->components = {staff};
    node->gameActor = actor;
    return node;
}

Ptr<FriendNode> FakeFriendGenerator::GenerateBookmarkedFakeFriend(
    const std::string& id, const std::optional<FakeFriendCreationParameters>& parameters) {
    // The id doubles as the last name, so id "42" is called "Gen 42".
    Ptr<FriendNode> node = GenerateFakeFriend(id, FIRST_NAME, id, parameters);
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        if (RelationshipItem* relationships = player->GetRelationshipItem()) {
            relationships->TryAddRelationship(id, NowUtc());
        }
    }
    return node;
}

Ptr<GameUser> FakeFriendGenerator::GenerateFakeGameUser(const FriendNode& friendNode) {
    const auto user = Make<GameUser>();
    user->uid = friendNode.userId.value_or("");
    user->name = FullName(friendNode);
    return user;
}

// Does not look for an earlier friend of the same id, and a second call would append a second
// node. Callers that may meet a known id check first, as GetFriendNodes and RefreshFakeFriends do.
Ptr<FriendNode> FakeFriendGenerator::CreateFriend(const std::string& id,
                                                  std::optional<FakeFriendCreationParameters> parameters) {
    if (!parameters) {
        parameters = CreateHigherVersionFakeFriendsDebugDescription::TryFindCreationParams(id);
    }
    Ptr<FriendNode> node = GenerateBookmarkedFakeFriend(id, parameters);
    State().friends.push_back(node);
    const Ptr<GameUser> user = GenerateFakeGameUser(*node);
    State().gameUsers.Set(id, user);
    if (const SocialPlatformManager* platform = SocialPlatformManager::Default(); platform && platform->localGameUser) {
        platform->localGameUser->TryToAddFriend(user);
    }
    // Works on the node that is already in the list, so its changes show there too. The game user
    // took its name before this.
    CreateHigherVersionFakeFriendsDebugDescription::TryModifyFriendNode(*node);
    return node;
}

std::vector<Ptr<FriendNode>> FakeFriendGenerator::CreateFriends(const std::vector<std::string>& ids) {
    std::vector<Ptr<FriendNode>> made;
    for (const std::string& id : ids) {
        made.push_back(CreateFriend(id));
    }
    if (made.empty()) {
        return made;
    }
    // The caches get the whole batch once all its friends exist. CreateFriend alone does not
    // update them.
    if (UserManager* users = UserManager::Instance(); users && users->GetPlayerInfoCache()) {
        users->GetPlayerInfoCache()->Update(made, NowUtc());
    }
    if (SocialPlatformGameUserCache* pictures = SocialPlatformGameUserCache::instance()) {
        pictures->AddOrReplaceLocalGameUserFriends();
    }
    return made;
}

std::vector<Ptr<FriendNode>> FakeFriendGenerator::GetFriendNodes(const std::vector<std::string>& ids) {
    std::vector<Ptr<FriendNode>> nodes;
    for (const std::string& id : ids) {
        const auto known = std::ranges::find_if(
            State().friends, [&](const FriendNode* node) { return node->userId.value_or("") == id; });
        // An id asked for twice is made on its first turn and found on the second, so both places
        // hold the same node.
        nodes.push_back(known != State().friends.end() ? *known : CreateFriend(id));
    }
    return nodes;
}

// Counts on from the friends already there: with 5 friends and a count of 20 the loop runs 15
// times. A count at or below their number gives an empty list.
std::vector<std::string> FakeFriendGenerator::GetRandomFriendIds(int count) {
    std::vector<std::string> ids;
    int candidate = OFFSET_ID;
    for (int missing = static_cast<int>(State().friends.size()); missing < count; ++missing) {
        // Steps over ids already taken. The candidate only grows, so the ids of one answer differ,
        // and there can be at most 81 of them.
        while (candidate <= LAST_RANDOM_ID && State().gameUsers.Contains(std::to_string(candidate))) {
            ++candidate;
        }
        if (candidate > LAST_RANDOM_ID) {
            break;
        }
        ids.push_back(std::to_string(candidate++));
    }
    return ids;
}

std::vector<Ptr<FriendNode>> FakeFriendGenerator::GetRandomFriends(int count) {
    // Topping up comes first, so the list below already has the new friends at its end. A negative
    // count makes nothing and gives an empty list.
    CreateFriends(GetRandomFriendIds(count));
    const auto& friends = State().friends;
    // Once the random ids run out, fewer than asked for are there to give.
    const std::size_t given = std::min(friends.size(), static_cast<std::size_t>(std::max(count, 0)));
    return {friends.begin(), friends.begin() + static_cast<std::ptrdiff_t>(given)};
}

void FakeFriendGenerator::RefreshFakeFriends() {
    std::vector<std::string> ids;
    // One person can turn up in the relationships, the queue and the messages at once, so only the
    // first occurrence of an id is kept.
    const auto collect = [&ids](const std::string& id) {
        if (!id.empty() && std::ranges::find(ids, id) == ids.end()) {
            ids.push_back(id);
        }
    };
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        if (const RelationshipItem* relationships = player->GetRelationshipItem()) {
            for (const std::string& id : relationships->GetNonNpcRelationshipIds()) {
                collect(id);
            }
        }
        if (const auto* workstation = player->FindItemWithType<SocialWorkstationItem>()) {
            for (const Ptr<SocialProduct>& product : workstation->queue()) {
                collect(product->userId);
            }
        }
        for (const FunctionalBuildingHelpMessageNode* help : player->GetMessages<FunctionalBuildingHelpMessageNode>()) {
            collect(help->helperId.value_or(""));
        }
    }
    // Dropping those who are friends already lets this method run again without making anybody
    // twice.
    std::erase_if(ids, [](const std::string& id) { return NpcDatabase::Instance().IsNpc(id) || HasFriend(id); });
    CreateFriends(ids);
    // Comes last because the friends made above count towards the number: if 8 exist by now, 12
    // random ones are added.
    GetRandomFriends(INITIAL_FRIEND_COUNT);
}

// Bookmarks and platform friendships that CreateFriend added are not taken back here.
void FakeFriendGenerator::Reset() {
    State().friends.clear();
    State().gameUsers.Clear();
}

// Draws one range of hue and one of saturation, then a colour within both for each pixel. A high
// end is drawn from its low end upwards, so a range is never reversed: a hueLow of 0.7 puts
// hueHigh between 0.7 and 1.
Ptr<Texture> FakeFriendGenerator::CreateRandomTexture(int width, int height, std::int32_t seed) {
    RandomStream random = Seeded(seed);
    const float hueLow = random.Value();
    const float hueHigh = random.Range(hueLow, 1.0f);
    const float saturationLow = random.Value();
    const float saturationHigh = random.Range(saturationLow, 1.0f);
    Image image(width, height);
    // Takes two numbers per pixel, row by row. The same seed and size repeat the picture, while
    // another width moves the numbers to other pixels.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float hue = random.Range(hueLow, hueHigh);
            const float saturation = random.Range(saturationLow, saturationHigh);
            image.At(x, y) = Pixel::From(FromHueAndSaturation(hue, saturation));
        }
    }
    return Make<Texture>(std::move(image));
}
