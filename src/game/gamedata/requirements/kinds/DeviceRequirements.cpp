/*
 * Tests the platform the game runs on and the language it is set to, neither of which depends on
 * the context.
 */
#include "game/gamedata/requirements/kinds/DeviceRequirements.h"

#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/gamedata/descriptions/XmlFields.h"

namespace Requirements {

void PlatformRequirement::DeclareFields(XmlFields& fields) {
    Requirement::DeclareFields(fields);
    fields.ChildTexts("platform", platformGroups, /*ignoreCase=*/true);
}

bool PlatformRequirement::IsSatisfied(const RequirementContext*) const {
    return RuntimePlatformUtils::MatchCurrentPlatformGroups(platformGroups);
}

void LanguageSettingRequirement::DeclareFields(XmlFields& fields) {
    Requirement::DeclareFields(fields);
    fields.Require(fields.Element().HasAttribute("lang"), "lang is missing");
    fields.Attribute("lang", lang);
    // Lowered once here, because IsSatisfied lowers only the current language: "EN" in the XML is
    // kept as "en" and matches "En". Code that sets lang directly must lower it itself.
    if (fields.IsReading()) {
        lang = ToLower(lang);
    }
}

bool LanguageSettingRequirement::IsSatisfied(const RequirementContext*) const {
    return ToLower(Utils::LocalizationUtils::GetCurrentLanguage()) == lang;
}

}  // namespace Requirements
