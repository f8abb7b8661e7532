#pragma once

#include "game/gamedata/descriptions/Description.h"

/// <nameGroup>: names to draw from. They are the texts whose ids are the group's name and a number from 1 up.
class NameGroupDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    /// None from an empty group.
    OptionalText GetRandomName() const;

    int entries = 0;
};
