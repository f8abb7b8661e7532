#pragma once

#include "game/actors/actions/ActorAction.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"

/// The actions that game data can name.
class ActorActionXmlToTypeMappings : public DescriptionXmlToTypeMappings<ActorActionDescription> {
public:
    /// Both give null for an unknown name.
    static Ptr<ActorActionDescription> ParseDescriptionFromXml(const XmlElement& element) {
        return ParseXmlElement(element);
    }
    static Ptr<ActorActionDescription> CreateDescriptionFromXmlName(std::string_view name) {
        return CreateDescriptionInstanceFromXmlName(name);
    }
};
