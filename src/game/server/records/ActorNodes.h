#pragma once

#include "engine/base/Text.h"
#include "game/server/records/ItemNodes.h"

/// One worn avatar item. Its inherited fields stay empty.
class EquippedAvatarItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int itemId = 0;
    /// The outfits in which it is worn.
    RecordList<int> outfits;
};

/// An actor of the world, or another player's avatar.
class GameActorItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    RecordList<Ptr<EquippedAvatarItemNode>> equippedAvatarItems;
    int bodySize = 0;
    int gender = 0;
    int outfit = 0;
};

/// An actor's name.
class StaffActorComponentNode : public ComponentNode {
public:
    void DeclareFields(RecordFields& fields) override;

    /// The placeholder "Lastname" is never stored or shown: both turn it into the empty text.
    OptionalText LastName() const;
    void SetLastName(const OptionalText& name);

    int staffId = 0;
    OptionalText firstName;

private:
    OptionalText lastName;
};

class PetHouseBuildingComponentNode : public ComponentNode {
public:
    void DeclareFields(RecordFields& fields) override;

    Ptr<AppointmentNode> appointment;
    Ptr<AppointmentNode> bondCooldown;
    int bondExp = 0;
    int bondLevel = 0;
    int pendingBondExp = 0;
    RecordList<int> equippedItemIds;
    OptionalText name;
};

void RegisterActorNodes();
