#pragma once

#include "game/gamedata/descriptions/Database.h"
#include "game/gamedata/descriptions/Description.h"

/// <aiSettings>. Distances are in straight steps.
class AISettingsDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    int callOverMinDistance = 0;
    /// In per cent.
    float joinUseSocialBuildingChance = 0;
    int minDistanceUseTeleportation = 0;
};

class AISettingsDatabase : public Database {
public:
    static AISettingsDatabase& Instance() { return GetInstance<AISettingsDatabase>(); }

    /// The defaults when the game data has none.
    const AISettingsDescription& Settings();

private:
    Ptr<AISettingsDescription> settings;
};
