/*
 * Reads one debug menu row from its element: the shared fields and the category first, then the
 * one child element that names an action.
 */
#include "game/debug/menu/DebugDescription.h"

#include <fmt/format.h>

#include "engine/base/DataError.h"
#include "game/gamedata/descriptions/XmlFields.h"

std::string DebugEntryDescription::Name() const {
    return Description::Name() + (debug ? debug->Name() : "");
}

void DebugEntryDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("category", category, DEFAULT_CATEGORY);
}

void DebugEntryDescription::InitializeFromXml(const XmlElement& element) {
    Description::InitializeFromXml(element);
    const ElementTable& table = DebugXmlToTypeMappings::Instance();
    for (const XmlElement& child : element.Children()) {
        if (!table.IsMapped(child.Name())) {
            continue;
        }
        Ptr<DebugDescription> action = DebugXmlToTypeMappings::CreateDescriptionInstanceFromXmlName(child.Name());
        try {
            action->InitializeFromXml(child);
            // Set only once the read has succeeded, so a half-read action never reaches the menu.
            // The first mapped child ends the search, even when it is refused.
            debug = action;
        } catch (const DataError& error) {
            problem = fmt::format("{}: {}", child.Location(), error.what());
        }
        return;
    }
}
