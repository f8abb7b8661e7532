/*
 * Ties the XML attributes and child elements of a season and its actors to their fields, after
 * those of the base description, and offers the season's time group as a list.
 */
#include "game/world/ground/SeasonDescription.h"

#include "game/avatars/DefaultCustomizationDescription.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementGroup.h"

void SeasonActorDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("actorId", actorId);
    fields.Attribute("weight", weight, 1);
}

void SeasonDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("worldPrefab", worldPrefab).Compared();
    fields.Attribute("expansionPrefab", expansionPrefab).Compared();
    fields.Child("times", times);
    // Reads the times when the text is asked for, not while the fields are declared, and copes
    // with a season that has none.
    fields.ComparedText("times", [this] { return times ? times->GetTimeDiffToolDisplay() : "NULL"; });
    fields.Child("requirements", requirements);
    fields.Children("defaultCustomizations", defaultCustomizations);
    fields.Children("pedestrianActors", "actor", pedestrianActors);
    fields.Children("carActors", "actor", carActors);
    fields.Children("buyerActors", "actor", buyerActors);
}

std::vector<Ptr<TimeGroupDescription>> SeasonDescription::GetTimeGroupDescriptions() const {
    // Gives an empty list instead of one holding null, so callers can walk it unchecked.
    if (!times) {
        return {};
    }
    return {times};
}
