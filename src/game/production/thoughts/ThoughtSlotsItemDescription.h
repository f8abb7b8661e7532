#pragma once

#include "game/items/ItemDescription.h"

/// <thoughtSlots>: the places in which thoughts grow.
class ThoughtSlotsItemDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;

    /// Those that are open from the start.
    int initialSlots = 0;
};
