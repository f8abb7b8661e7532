#pragma once

#include "game/gamedata/requirements/kinds/OwnItemRequirement.h"

namespace Requirements {

/// The local player owns so many pieces of land, the first plot included.
class OwnExpansionRequirement : public OwnItemRequirement {
public:
    bool ItemMatch(const Item::BaseItem& item) const override;
    bool ItemMatchInStash(const ItemDescription&) const override { return false; }
    std::string GetItemName() const override;
};

}  // namespace Requirements
