/*
 * Declares the fields of a language record; the tags are declared in both modes, all else only
 * while reading.
 */
#include "game/foundation/localisation/LocalizationDescription.h"

#include "game/gamedata/descriptions/XmlFields.h"

void LocalizationDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.ChildTexts("tag", tags);
    if (!fields.IsReading()) {
        return;
    }
    fields.Attribute("langId", langId);
    fields.Attribute("logoSprite", logoSprite);
    fields.Attribute("supportCode", supportCode);
    // Cleared first, so that reading a record again does not meet its own earlier pairs and fail
    // the check for duplicates below.
    fontReplacements.Clear();
    for (const XmlElement& pair : fields.Element().Children("fontReplace")) {
        std::string font;
        std::string replacement;
        XmlFields::ForReading(pair).Attribute("font", font).Attribute("replacement", replacement);
        fields.Require(fontReplacements.Add(font, replacement), "a font is replaced twice");
    }
}
