#pragma once

#include <string>
#include <vector>

#include "game/gamedata/descriptions/Description.h"

/// <jobText>: what a character says when it orders, and when it is served. Its id counts within the character.
class NpcOrderTextDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    std::string textId;
    std::string completeTextId;
    /// What its portrait plays meanwhile.
    std::string animationId;
};

class NpcOrderTextsDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    std::vector<Ptr<NpcOrderTextDescription>> npcJobDescriptions;
};
