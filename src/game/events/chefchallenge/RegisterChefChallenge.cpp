#include "game/events/chefchallenge/RegisterChefChallenge.h"

#include "game/events/chefchallenge/ChefChallengeManager.h"
#include "game/world/ground/GroundManagers.h"

void RegisterChefChallenge() {
    RegisterGroundManager<ChefChallengeManager>("ChefChallengeManager");
}
