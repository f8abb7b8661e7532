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
    fontReplacements.Clear();
    for (const XmlElement& pair : fields.Element().Children("fontReplace")) {
        const bool isNew = fontReplacements.Add(pair.AttributeOr("font"), pair.AttributeOr("replacement"));
        fields.Require(isNew, "a font is replaced twice");
    }
}
