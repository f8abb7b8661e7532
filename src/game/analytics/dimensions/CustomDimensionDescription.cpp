/*
 * Loads, saves and clears the custom dimensions that the game data describes. The database
 * collects the descriptions once, at construction, and its calls then run over that list. Loading
 * covers every dimension, while saving and resetting pick out the persisted ones, which hold one
 * preference each. A save asks HasValue first and GetValue second, and the outcome is to keep,
 * overwrite or delete the stored text.
 */
#include "game/analytics/dimensions/CustomDimensionDescription.h"

#include "game/foundation/settings/Prefs.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/LocalPlayer.h"

void CustomDimensionDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    if (fields.IsReading()) {
        // The description's own name selects the event parameter; a name that is no such enum
        // value leaves the parameter unchanged.
        analyticsEventParameter = ParseEnum<AnalyticsEventParameter>(Name()).value_or(analyticsEventParameter);
    }
}

void PersistedCustomDimensionDescription::DeclareFields(XmlFields& fields) {
    CustomDimensionDescription::DeclareFields(fields);
    // Two dimensions with the same prefKey would overwrite and delete each other's value.
    fields.Attribute("prefKey", prefKey);
}

OptionalText PersistedCustomDimensionDescription::LoadValue() const {
    return Prefs::GetString(prefKey);
}

void PersistedCustomDimensionDescription::SaveValue() const {
    if (!HasValue()) {
        return;
    }
    // HasValue being true while GetValue gives nothing means the fact is known to be absent, so
    // the old text must go instead of being reported again.
    if (const OptionalText value = GetValue()) {
        Prefs::SetValue(prefKey, *value);
    } else {
        DeleteValue();
    }
}

void PersistedCustomDimensionDescription::DeleteValue() const {
    Prefs::DeleteKey(prefKey);
}

LocalPlayer& PersistedCustomDimensionDescription::Player() {
    return *Ref<LocalPlayer>(MainController::GetLocalPlayer());
}

CustomDimensionDatabase::CustomDimensionDatabase()
    : customDimensionDescriptions(DescriptionDatabase::FindDescriptions<CustomDimensionDescription>()) {}

// Absent values stay in the list as empty entries, so position i belongs to the dimension at
// position i.
std::vector<OptionalText> CustomDimensionDatabase::LoadCustomDimensions() const {
    std::vector<OptionalText> values;
    for (const CustomDimensionDescription* dimension : customDimensionDescriptions) {
        values.push_back(dimension->LoadValue());
    }
    return values;
}

void CustomDimensionDatabase::SaveCustomDimensions() const {
    for (const auto& dimension : FindDescriptions<PersistedCustomDimensionDescription>()) {
        dimension->SaveValue();
    }
}

// Dimensions that are not persisted have no key to delete and answer as before.
void CustomDimensionDatabase::ResetCustomDimensions() const {
    for (const auto& dimension : FindDescriptions<PersistedCustomDimensionDescription>()) {
        dimension->DeleteValue();
    }
}
