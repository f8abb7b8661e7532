#pragma once

#include <string>

#include "engine/base/Handles.h"

class LocalPlayer;
class PetHouseBuildingComponent;

/// Who receives a grant. A reward may keep its context, so contexts come from Make.
class LootContext : public Managed {
public:
    explicit LootContext(LocalPlayer& player);

    const Ref<LocalPlayer> player;
};

/// A grant for helping a friend: social experience goes to the relationship with him.
class SocialExpLootContext : public LootContext {
public:
    SocialExpLootContext(LocalPlayer& player, std::string userId) : LootContext(player), userId(std::move(userId)) {}

    const std::string userId;
};

/// A grant whose bond experience goes to one pet.
class BondExpLootContext : public LootContext {
public:
    BondExpLootContext(LocalPlayer& player, Ptr<PetHouseBuildingComponent> petHouse)
        : LootContext(player), petHouseBuildingComponent(std::move(petHouse)) {}

    const Ptr<PetHouseBuildingComponent> petHouseBuildingComponent;
};
