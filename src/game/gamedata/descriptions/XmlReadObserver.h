#pragma once

#include <string_view>

#include "game/gamedata/descriptions/Description.h"

/// While it exists, hears what the descriptions on this thread take from their XML. Reading skips what it does not
/// know, so this is how a misspelt name in the game data comes to light.
class XmlReadObserver {
public:
    XmlReadObserver();
    XmlReadObserver(const XmlReadObserver&) = delete;
    XmlReadObserver& operator=(const XmlReadObserver&) = delete;
    virtual ~XmlReadObserver();

    static XmlReadObserver* Current();

    virtual void OnElementRead(const XmlElement& element) = 0;
    virtual void OnAttributeRead(const XmlElement& element, std::string_view name) = 0;
    /// The attribute is there, but reads as its default.
    virtual void OnMalformedAttribute(const XmlElement& element, std::string_view name) = 0;
    /// The attribute names a description; `test` is null when any class will do.
    virtual void OnLinkRead(const XmlElement& element, std::string_view name, int id, DescriptionTest test) = 0;

private:
    XmlReadObserver* previous;
};

void NoteElementRead(const XmlElement& element);
