/*
 * Ties each shared sound to a template key spelled like its member, which is how template data
 * reaches the public members. The keys are plain strings that the compiler does not compare with
 * the member names, so renaming a member leaves its key as it was, and templates that use the key
 * keep working.
 */
#include "game/foundation/audio/GameSounds.h"

#include "engine/templates/Fields.h"

void GameSounds::DeclareFields(Fields& fields) {
    fields.Add("buildingCancel", buildingCancel);
    fields.Add("buildingSpawnCoin", buildingSpawnCoin);
    fields.Add("buildingEnter", buildingEnter);
    fields.Add("buildingExit", buildingExit);
    fields.Add("buildingLift", buildingLift);
    fields.Add("buildingPlace", buildingPlace);
    fields.Add("buildingRestocked", buildingRestocked);
    fields.Add("buildingRotate", buildingRotate);
    fields.Add("buildingSell", buildingSell);
    fields.Add("buildingUpgrade", buildingUpgrade);
    fields.Add("buildingPlant", buildingPlant);
    fields.Add("cropReady", cropReady);
    fields.Add("speechBubble", speechBubble);
    fields.Add("spawnItem", spawnItem);
    fields.Add("collectCoin", collectCoin);
    fields.Add("collectCollectible", collectCollectible);
    fields.Add("collectGem", collectGem);
    fields.Add("collectHeat", collectHeat);
    fields.Add("collectXP", collectXP);
    fields.Add("collectVoucher", collectVoucher);
}
