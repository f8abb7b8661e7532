/*
 * Chooses which player record, stored as JSON, stands for the default character's world at a given
 * time. Later profiles are tried in document order and the first active one wins; otherwise the
 * first profile serves.
 */
#include "game/social/neighbours/NpcProfiles.h"

#include <ranges>

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementGroup.h"

void NpcProfileDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Child("times", times);
    fields.Child("requirements", requirements);
    fields.ChildText("json", json);
}

std::vector<Ptr<TimeGroupDescription>> NpcProfileDescription::GetTimeGroupDescriptions() const {
    if (!times) {
        return {};
    }
    return {times};
}

bool NpcProfileDescription::IsActive(DateTime now) const {
    return times && times->GetActiveTime(now) && Requirements::IsSatisfiedNullChecked(requirements);
}

void NpcProfilesDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Children("npcProfile", npcProfiles);
}

NpcProfileDescription* NpcProfilesDescription::GetDefaultNpcProfile() const {
    return npcProfiles.empty() ? nullptr : npcProfiles.front().Get();
}

std::string NpcProfilesDescription::GetActiveNpcProfileJson(DateTime now) const {
    // The first profile is the fallback, so its own times and requirements are not looked at here.
    // Dropping one from an empty list is harmless and leads to the empty string below.
    for (const NpcProfileDescription* profile : npcProfiles | std::views::drop(1)) {
        if (profile->IsActive(now)) {
            return profile->json;
        }
    }
    const NpcProfileDescription* usual = GetDefaultNpcProfile();
    return usual ? usual->json : "";
}
