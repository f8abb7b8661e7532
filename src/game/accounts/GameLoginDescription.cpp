/*
 * Ties the XML attributes and child elements of the backup reminder's records to the fields that
 * hold them; each record lets its base class declare its own fields before adding to them.
 */
#include "game/accounts/GameLoginDescription.h"

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementGroup.h"

void GameLoginPopupDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("menuPrefab", menuPrefab);
    fields.Child("requirements", requirements);
    fields.Attribute("queueable", queueable, false);
}

void GameLoginDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("minLinkAccountLevel", minLinkAccountLevel, 0);
    fields.Child("appearHudButtonRequirements", appearHudButtonRequirements);
    fields.Children("popup", popups);
}
