/*
 * Reads the characters' behaviour settings from the game data's XML attributes and hands them out
 * through a lookup that is done once and kept.
 */
#include "game/actors/AISettings.h"

#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"

void AISettingsDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("callOverMinDistance", callOverMinDistance);
    fields.Attribute("joinUseSocialBuildingChance", joinUseSocialBuildingChance);
    fields.Attribute("minDistanceUseTeleportation", minDistanceUseTeleportation);
}

const AISettingsDescription& AISettingsDatabase::Settings() {
    if (!settings) {
        settings = DescriptionDatabase::FindDescription<AISettingsDescription>();
    }
    if (!settings) {
        // The defaults are kept like a found description, so data that arrives later is not looked
        // up.
        settings = Make<AISettingsDescription>();
    }
    return *settings;
}
