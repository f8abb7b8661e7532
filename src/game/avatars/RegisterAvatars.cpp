#include "game/avatars/RegisterAvatars.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/avatars/HumanParts.h"

void RegisterAvatars() {
    RegisterComponent<HumanParts>("HumanParts");
}
