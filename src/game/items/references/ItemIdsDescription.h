#pragma once

#include <vector>

#include "game/gamedata/descriptions/Description.h"

enum class BodyPart;

/// <itemIds>: the items from which one part of a random avatar is picked.
class ItemIdsDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    /// 0 when there are none.
    int PickRandomItemId() const;

    BodyPart bodyPart{};
    std::vector<int> itemIds;
};
