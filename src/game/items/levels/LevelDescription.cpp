#include "game/items/levels/LevelDescription.h"

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/loot/Lootable.h"

void LevelDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("level", level);
    fields.Attribute("exp", exp);
    Lootable::DeclareField(fields, lootable);
    // TODO(accounts): the child "facebookOpenGraph" is facebookOpenGraphDescription.
}

Ptr<Loots> LevelDescription::CreateLevelUpLoots() const {
    return lootable ? lootable->CreateLoots() : nullptr;
}
