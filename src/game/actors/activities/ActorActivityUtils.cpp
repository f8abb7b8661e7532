/*
 * Gathers the social characters of the scene from the friend, NPC and avatar managers and answers
 * questions about them. The availability searches start from that list and narrow it by readiness,
 * distance and current activity. The relationship functions reduce a pair of characters to one
 * look-up by user id among the local player's relationships. No result is kept between calls, so
 * each one reflects the managers at that moment.
 */
#include "game/actors/activities/ActorActivityUtils.h"

#include <algorithm>

#include "game/actors/AIUtils.h"
#include "game/actors/GameActor.h"
#include "game/actors/activities/SocialStandActorActivity.h"
#include "game/actors/activities/UseSocialInteractiveBuilding.h"
#include "game/actors/characters/FriendCharacterManager.h"
#include "game/actors/characters/NpcManager.h"
#include "game/actors/player/PlayerAvatarManager.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/social/relationships/RelationshipItem.h"
#include "game/social/relationships/RelationshipItemDescription.h"
#include "game/social/relationships/RelationshipManager.h"

namespace Utils::ActorActivityUtils {
namespace {

enum class Neighbours { Skip, Include };

// The order is friends, pets, neighbours if wanted, then the viewed player's avatar. GetCharacter
// returns its first match, so this order decides if two characters share a player id.
Characters ListCharacters(Neighbours neighbours) {
    Characters all;
    const auto append = [&](const auto& more) { all.insert(all.end(), more.begin(), more.end()); };
    if (const FriendCharacterManager* friends = FriendCharacterManager::Instance()) {
        append(friends->FriendCharacters());
    }
    if (const NpcManager* npcs = NpcManager::Instance()) {
        append(npcs->PetCharacters());
        if (neighbours == Neighbours::Include) {
            append(npcs->InteractiveNpcs());
        }
    }
    all.push_back(GetCurrentlyViewedPlayerCharacter());
    // The avatar look-up may have added a null. Callers dereference the entries without a check,
    // so no null may leave here.
    std::erase(all, nullptr);
    return all;
}

}  // namespace

Characters GetAllCharacters() {
    return ListCharacters(Neighbours::Include);
}

SocialCharacterInterface* GetCurrentlyViewedPlayerCharacter() {
    const PlayerAvatarManager* avatars = PlayerAvatarManager::Instance();
    const GameActor* avatar = avatars ? avatars->GetFirstUnlockedPlayerAvatarGameActor() : nullptr;
    return avatar ? avatar->Object()->Get<SocialCharacterInterface>() : nullptr;
}

SocialCharacterInterface* GetCharacter(const std::string& playerId) {
    for (SocialCharacterInterface* character : GetAllCharacters()) {
        if (character->PlayerId() == playerId) {
            return character;
        }
    }
    return nullptr;
}

SocialCharacterInterface* GetLocalPlayerCharacter() {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    const FriendCharacterManager* friends = FriendCharacterManager::Instance();
    if (!player || !friends || !PlayerAvatarManager::Instance()) {
        return nullptr;
    }
    // At home the local player is the viewed avatar. On a visit that avatar is the host's, and the
    // local player is found among the friend characters under his own user id.
    return MainController::IsVisitingFriend() ? friends->GetFriendCharacter(player->userId)
                                              : GetCurrentlyViewedPlayerCharacter();
}

Characters GetCharactersAvailableForSocialInteraction(LocalPlayer* player) {
    Characters ready = ListCharacters(Neighbours::Skip);
    std::erase_if(ready, [&](SocialCharacterInterface* other) { return !other->IsReadyForSocialActivity(player); });
    return ready;
}

// Narrows in steps: ready characters first, then those in reach of the initiator's cell, then
// without the initiator itself and anyone using an intimate item. After the shuffle a caller can
// take the first entry as a random choice.
Characters GetCharactersAvailableForSocialInteraction(LocalPlayer* player, const SocialCharacterInterface& initiator) {
    Characters near = FindCharactersWithinSimpleDistance(GetCharactersAvailableForSocialInteraction(player),
                                                         initiator.GetGameActor()->GetGridPosition(),
                                                         initiator.MaxSearchDistanceForInteraction());
    std::erase_if(near, [&](SocialCharacterInterface* other) {
        return other == &initiator || IsGameActorUsingIntimateItem(*other->GetGameActor());
    });
    RandomUtils::ShuffleList(near);
    return near;
}

// Works on its own copy of the list. The limit is inclusive: with a distance of 3, a character 3
// away stays and one 4 away goes.
Characters FindCharactersWithinSimpleDistance(Characters characters, GridPosition cell, int distance) {
    std::erase_if(characters, [&](SocialCharacterInterface* character) {
        return AIUtils::CalculateSimpleDistance(character->GetGameActor()->GetGridPosition(), cell) > distance;
    });
    return characters;
}

RelationshipLevel GetRelationshipLevel(const SocialCharacterInterface& a, const SocialCharacterInterface& b) {
    if (!a.PlayerId() || !b.PlayerId()) {
        return RelationshipLevel::Undefined;
    }
    // Tested before the question of who is local, so two characters with the same id give Invalid
    // even when neither is local.
    if (a.PlayerId() == b.PlayerId()) {
        return RelationshipLevel::Invalid;
    }
    if (!a.IsLocal() && !b.IsLocal()) {
        return RelationshipLevel::Undefined;
    }
    // At least one side is local here, and the other side's id is the key: if a is local and b has
    // the id X, X is looked up.
    return FindLocalPlayerRelationshipLevel(*(a.IsLocal() ? b : a).PlayerId()).value_or(RelationshipLevel::Undefined);
}

RelationshipLevel GetRelationshipLevelWithCurrentlyViewedPlayer(const SocialCharacterInterface& character) {
    const SocialCharacterInterface* host = GetCurrentlyViewedPlayerCharacter();
    return host ? GetRelationshipLevel(character, *host) : RelationshipLevel::Undefined;
}

std::optional<RelationshipLevel> FindLocalPlayerRelationshipLevel(const std::string& userId) {
    const RelationshipItem* relationships = RelationshipManager::GetRelationshipItem();
    const Relationship* relationship = relationships ? relationships->TryGetRelationship(userId) : nullptr;
    if (!relationship || !relationship->description) {
        return std::nullopt;
    }
    return static_cast<RelationshipLevel>(relationship->description->level);
}

bool HasSocialActivityInQueue(const GameActor& actor) {
    return std::ranges::any_of(actor.ActivityQueue(),
                               [](ActorActivityDescription* queued) { return IsSocialActivityDescription(*queued); });
}

// typeid compares the exact dynamic type, so a class derived from one of these three does not
// count. A new kind of social activity has to be added here before the queue and freedom tests can
// see it.
bool IsSocialActivityDescription(const ActorActivityDescription& description) {
    const std::type_info& kind = typeid(description);
    return kind == typeid(SocialStandActorActivityDescription) ||
           kind == typeid(UseSocialInteractiveBuildingDescription) || kind == typeid(WelcomeFriendActivityDescription);
}

bool IsFreeForSocialActivity(const GameActor& actor) {
    const ActorActivity* current = actor.CurrentActivity();
    return !actor.IsDisabled() && !HasSocialActivityInQueue(actor) &&
           !(current && IsSocialActivityDescription(*current->GetDescription()));
}

bool IsGameActorUsingIntimateItem(const GameActor& actor) {
    const auto* use = As<UseInteractiveBuilding>(actor.CurrentActivity());
    return use && use->Interactor().interactTrigger->ContainsTagName(AnimationTagName::Intimate);
}

}  // namespace Utils::ActorActivityUtils
