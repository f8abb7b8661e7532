#pragma once

#include <vector>

#include "game/avatars/Gender.h"
#include "game/avatars/OutfitType.h"
#include "game/gamedata/descriptions/Description.h"

class AvatarItemDescription;

namespace MovieStudio {

/// <movieActor>: a character of the staging tool, dressed in avatar items of the game data.
class MovieActorDescription : public Description {
public:
    static constexpr int NPC_ANIMATION_TRIGGER = 1950;

    MovieActorDescription();

    void DeclareFields(XmlFields& fields) override;
    std::string Name() const override;

    /// The avatar items that the game data has, in the order given; ids without one are left out.
    std::vector<AvatarItemDescription*> items() const;
    void setItems(const std::vector<AvatarItemDescription*>& value);

    Gender gender = Gender::FEMALE;
    int bodySize = 50;
    OutfitType outfit = OutfitType::Casual;

private:
    std::vector<int> itemIds;
};

}  // namespace MovieStudio
