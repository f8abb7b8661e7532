/*
 * Reads the shop layouts from XML and picks the one to show, which is the first in list order
 * whose requirements pass.
 */
#include "game/monetization/products/IapLayoutsDescription.h"

#include "game/gamedata/descriptions/XmlFields.h"

void IapLayoutEntryDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("iapId", iapId, 0);
    fields.Attribute("bannerTitle", bannerTitle);
    fields.Attribute("prefab", prefab);
}

void IapLayoutDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Child("requirements", requirements);
    fields.Children("entry", entries);
}

void IapLayoutsDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("resourceType", resourceType, ResourceType::None);
    fields.Attribute("hideDiscountIfSpender", hideDiscountIfSpender, false);
    fields.Children("layout", layouts);
}

// List order is priority, so a layout with broad requirements hides those behind it. If the second
// and third of three layouts pass, the second is returned. The result is a plain pointer to an
// object that the list holds.
IapLayoutDescription* IapLayoutsDescription::FindValidLayout() const {
    for (IapLayoutDescription* layout : layouts) {
        if (Requirements::IsSatisfiedNullChecked(layout->requirements)) {
            return layout;
        }
    }
    return nullptr;
}
