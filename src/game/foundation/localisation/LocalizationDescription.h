#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "game/gamedata/descriptions/Description.h"

/// One language that the game can be played in.
class LocalizationDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    /// The name of its folder of texts.
    std::string langId;
    /// Empty for no logo.
    std::string logoSprite;
    /// Goes into the subject of support mail.
    std::string supportCode;
    OrderedMap<std::string, std::string> fontReplacements;
    /// The device language codes that select it.
    std::vector<std::string> tags;
};
