/*
 * Reads the order texts of characters from XML, each entry binding two text ids and an animation
 * id, grouped in a list under one description.
 */
#include "game/social/neighbours/NpcOrderTexts.h"

#include "game/gamedata/descriptions/XmlFields.h"

void NpcOrderTextDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("textId", textId);
    fields.Attribute("completeTextId", completeTextId);
    fields.Attribute("animationId", animationId);
}

void NpcOrderTextsDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Children("jobText", npcJobDescriptions);
}
