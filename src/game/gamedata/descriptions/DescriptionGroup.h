#pragma once

#include <vector>

#include "game/gamedata/descriptions/Description.h"

/// The root of a game-data document, or a group inside one. Reading it registers its children.
class DescriptionGroup : public Description {
public:
    static constexpr std::string_view kElementName = "group";

    using Description::AddToXmlElement;

    void InitializeFromXml(const XmlElement& element) override;
    /// Skips the descriptions whose class has no element name.
    static void AddToXmlElement(XmlElement element, const std::vector<Ptr<Description>>& descriptions);
};
