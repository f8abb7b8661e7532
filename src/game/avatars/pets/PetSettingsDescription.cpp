/*
 * Reads the rules shared by all pets and answers questions about the table of bond levels. Callers
 * fetch the settings through Instance, which gives a usable object even without a record, and then
 * look up a level's entry or ask whether a level is the last.
 */
#include "game/avatars/pets/PetSettingsDescription.h"

#include "game/foundation/shell/ZarvoConstants.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"

void BondLevelDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("level", level).Compared();
    fields.Attribute("exp", exp).Compared();
}

Ptr<PetSettingsDescription> PetSettingsDescription::Instance() {
    const Ptr<PetSettingsDescription> settings =
        DescriptionDatabase::FindDescription<PetSettingsDescription>(ZarvoConstants::PET_SETTINGS_ID);
    if (settings) {
        return settings;
    }
    auto standIn = Make<PetSettingsDescription>();
    // With its experience left at 0, this single level is never left, and IsMaxBondLevel(1) is
    // true.
    standIn->bondLevels.emplace_back(Make<BondLevelDescription>())->level = 1;
    return standIn;
}

void PetSettingsDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("bondExp", bondExp).Compared();
    fields.Attribute("minNameLength", minNameLength).Compared();
    fields.Attribute("maxNameLength", maxNameLength).Compared();
    fields.Attribute("helpPoints", helpPoints).Compared();
    fields.Attribute("socialExp", socialExp).Compared();
    fields.Children("bondLevels", "bondLevel", bondLevels);
    // Checked after Children has filled the table, and only when reading.
    fields.Require(!fields.IsReading() || !bondLevels.empty(), "a pet needs at least one bond level");
}

// With levels 1 to 10, asking for 0 gives entry 1 and asking for 12 gives entry 10. The order of
// the table does not matter here.
BondLevelDescription* PetSettingsDescription::GetBondLevelDescription(int bondLevel) const {
    BondLevelDescription* lowest = nullptr;
    BondLevelDescription* highest = nullptr;
    for (BondLevelDescription* entry : bondLevels) {
        if (entry->level == bondLevel) {
            return entry;
        }
        if (!lowest || entry->level < lowest->level) {
            lowest = entry;
        }
        if (!highest || entry->level > highest->level) {
            highest = entry;
        }
    }
    return lowest && bondLevel < lowest->level ? lowest : highest;
}

// Compares with the last entry, so this relies on the table ending with its highest level.
bool PetSettingsDescription::IsMaxBondLevel(int bondLevel) const {
    return bondLevels.empty() || bondLevel >= bondLevels.back()->level;
}
