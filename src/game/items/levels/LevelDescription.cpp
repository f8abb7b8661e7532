/*
 * Binds a level's number, exp, rewards and Facebook story to the game data, and rolls the rewards
 * on request.
 */
#include "game/items/levels/LevelDescription.h"

#include "game/accounts/socialnetwork/FacebookOpenGraph.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/loot/Lootable.h"

void LevelDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("level", level);
    fields.Attribute("exp", exp);
    Lootable::DeclareField(fields, lootable);
    fields.Child("facebookOpenGraph", facebookOpenGraphDescription);
}

// Each call asks the lootable afresh, so keep the result if the same rewards are needed twice.
Ptr<Loots> LevelDescription::CreateLevelUpLoots() const {
    return lootable ? lootable->CreateLoots() : nullptr;
}
