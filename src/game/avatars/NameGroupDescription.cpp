/*
 * Draws a random localised name from a numbered series of texts.
 */
#include "game/avatars/NameGroupDescription.h"

#include "engine/base/Random.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/gamedata/descriptions/XmlFields.h"

void NameGroupDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("entries", entries);
}

OptionalText NameGroupDescription::GetRandomName() const {
    if (entries < 1) {
        return std::nullopt;
    }
    // The + 1 moves the draw to ids that start at 1: a draw of 0 in group "cat" reads text "cat1".
    return Utils::LocalizationUtils::Get(Name() + std::to_string(Random::Range(0, entries) + 1));
}
