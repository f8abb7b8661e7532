#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/actors/behaviours/CharacterInterfaces.h"
#include "game/social/RelationshipLevel.h"
#include "game/world/ground/GridPosition.h"

class ActorActivityDescription;

/// Who is in the world, and how they stand to each other. Look-ups give null for nobody.
namespace Utils::ActorActivityUtils {

using Characters = std::vector<SocialCharacterInterface*>;

/// Friends, pets, the neighbourhood's characters, and the avatar of the viewed player.
Characters GetAllCharacters();
SocialCharacterInterface* GetCurrentlyViewedPlayerCharacter();
SocialCharacterInterface* GetCharacter(const std::string& playerId);
/// On a visit this is the guest, and not the host.
SocialCharacterInterface* GetLocalPlayerCharacter();

/// Never the neighbourhood's characters, who stay where they are.
Characters GetCharactersAvailableForSocialInteraction(LocalPlayer* player);
/// Those within the initiator's reach who may be disturbed, shuffled.
Characters GetCharactersAvailableForSocialInteraction(LocalPlayer* player, const SocialCharacterInterface& initiator);
Characters FindCharactersWithinSimpleDistance(Characters characters, GridPosition cell, int distance);

/// Only the local player's relationships are known.
RelationshipLevel GetRelationshipLevel(const SocialCharacterInterface& a, const SocialCharacterInterface& b);
RelationshipLevel GetRelationshipLevelWithCurrentlyViewedPlayer(const SocialCharacterInterface& character);
/// None when he has no relationship with that player.
std::optional<RelationshipLevel> FindLocalPlayerRelationshipLevel(const std::string& playerId);

bool HasSocialActivityInQueue(const GameActor& actor);
bool IsSocialActivityDescription(const ActorActivityDescription& description);
/// Switched on, and neither in a social activity nor waiting for one.
bool IsFreeForSocialActivity(const GameActor& actor);
bool IsGameActorUsingIntimateItem(const GameActor& actor);

}  // namespace Utils::ActorActivityUtils
