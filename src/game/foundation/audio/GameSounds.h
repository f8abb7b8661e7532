/*
 * Gathers the shared sounds as public members of one component, so that a feature reads the one it
 * wants and plays it itself. There is no playing logic here.
 */
#pragma once

#include "engine/audio/Sound.h"
#include "game/foundation/utils/SingletonBehaviour.h"

/// The sounds that many features share. The template Audio/GameSounds sets them.
class GameSounds : public Utils::SingletonBehaviour<GameSounds> {
public:
    void DeclareFields(Fields& fields) override;

    // A sound added here needs its own line in DeclareFields too, or templates have no key for it.
    Ptr<Sound> buildingCancel;
    Ptr<Sound> buildingSpawnCoin;
    Ptr<Sound> buildingEnter;
    Ptr<Sound> buildingExit;
    Ptr<Sound> buildingLift;
    Ptr<Sound> buildingPlace;
    Ptr<Sound> buildingRestocked;
    Ptr<Sound> buildingRotate;
    Ptr<Sound> buildingSell;
    Ptr<Sound> buildingUpgrade;
    Ptr<Sound> buildingPlant;
    Ptr<Sound> cropReady;
    Ptr<Sound> speechBubble;
    Ptr<Sound> spawnItem;
    Ptr<Sound> collectCoin;
    Ptr<Sound> collectCollectible;
    Ptr<Sound> collectGem;
    Ptr<Sound> collectHeat;
    Ptr<Sound> collectXP;
    Ptr<Sound> collectVoucher;
};
