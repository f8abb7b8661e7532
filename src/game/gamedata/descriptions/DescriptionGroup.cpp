/*
 * Turns the child elements of a group into registered descriptions, and writes descriptions back
 * as child elements. Each child is created by its element name, given its XML and registered
 * unread, while an inner group is also read at once and so registers its own children in the same
 * way.
 */
#include "game/gamedata/descriptions/DescriptionGroup.h"

#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"

void DescriptionGroup::InitializeFromXml(const XmlElement& element) {
    Description::InitializeFromXml(element);
    const ElementTable& table = XmlToTypeMappings::Instance();
    for (XmlElement& child : element.Children()) {
        const Ptr<Description> description = table.Create(child.Name());
        // Elements whose name gives no description are skipped without an error.
        if (!description) {
            continue;
        }
        // An inner group registers its children now, so that the description thread never changes the database.
        const bool isGroup = child.Name() == kElementName;
        // The name had to be compared before this, because the child is moved away here.
        description->SetXmlElement(std::move(child));
        DescriptionDatabase::RegisterDescription(description);
        if (isGroup) {
            description->TryInitialize();
        }
    }
}

void DescriptionGroup::AddToXmlElement(XmlElement element, const std::vector<Ptr<Description>>& descriptions) {
    for (Description* description : descriptions) {
        description->TryInitialize();
        XmlToTypeMappings::Instance().Write(element, description);
    }
}
