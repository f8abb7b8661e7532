#pragma once

#include <vector>

#include "game/avatars/pets/PetPartItemDescription.h"
#include "game/gamedata/descriptions/Database.h"

/// Every pet part of the game data, in its order.
class PetItemDatabase : public Database {
public:
    using Parts = std::vector<Ptr<PetPartItemDescription>>;

    PetItemDatabase();

    static PetItemDatabase& Instance() { return GetInstance<PetItemDatabase>(); }

    const Parts& PetPartItemDescriptions() const { return petPartItemDescriptions; }
    /// Those that fit that pet actor.
    Parts GetPetPartItemDescriptions(int petActorId) const;

private:
    Parts petPartItemDescriptions;
};
