/*
 * Ties the names used in the game data and in templates to the classes of guidance.
 * RegisterGuidance is the one entry point; it registers the nudges, then the game guide with its
 * suggestions, then the manager of the groups that experience starts. An element or component name
 * must match the string here exactly, so renaming one means changing the data as well.
 */
#include "game/quests/guidance/RegisterGuidance.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/quests/guidance/GameGuide.h"
#include "game/quests/guidance/GameGuideMenu.h"
#include "game/quests/guidance/GuidanceButtons.h"
#include "game/quests/guidance/NudgeManager.h"
#include "game/quests/guidance/Nudges.h"
#include "game/quests/guidance/PartnershipManager.h"
#include "game/quests/guidance/Suggestions.h"
#include "game/quests/scripts/ScriptDescription.h"
#include "game/world/ground/GroundManagers.h"

namespace {

// A script step that opens the game guide, which lets a script group lead the player there. It is
// known only by the element name it gets in RegisterGameGuide.
class ShowGameGuideMenuScriptDescription : public InstantScriptDescription {
protected:
    void Run() override { Menus::gameGuideMenu->Show(); }
};

void RegisterNudges() {
    XmlToTypeMappings::AddMapping<NudgesDescription>("nudges");
    // Registered apart from the kinds below: a nudge script is a description of its own, found by
    // its id, while the kinds are the children that NudgesDescription reads.
    XmlToTypeMappings::AddMapping<NudgeScriptDescription>("nudgeScript");
    using Kinds = NudgeXmlToTypeMappings;
    Kinds::AddMapping<NudgeDescription>("nudge");
    // These three names stand for instances of one template, NudgeDescriptionOf, which differ only
    // in the Nudge they create.
    Kinds::AddMapping<CollectProductNudgeDescription>("collectProductNudge");
    Kinds::AddMapping<CollectThoughtNudgeDescription>("collectThoughtNudge");
    Kinds::AddMapping<NewWorkstationNudgeDescription>("newWorkstationNudge");
    RegisterGroundManager<NudgeManager>("NudgeManager");
    RegisterComponent<NudgeButton>("NudgeButton");
    RegisterComponent<NudgeVisibility>("NudgeVisibility");
    RegisterComponent<ShowNudgesToggleSwitch>("ShowNudgesToggleSwitch");
}

// The suggestions below belong in their features' folders and Register functions.
//

void RegisterGameGuide() {
    XmlToTypeMappings::AddMapping<GameGuideDescription>("gameguide");
    RegisterCoreSuggestions();
    RegisterComponent<GameGuideMenu>("GameGuideMenu");
    RegisterComponent<TextSuggestionEntry>("TextSuggestionEntry");
    RegisterComponent<ActionableSuggestionEntry>("ActionableSuggestionEntry");
    RegisterComponent<GameGuideButton>("GameGuideButton");
    // Goes into the mappings of script steps, not into those of the descriptions above, so the
    // element is read inside a script group.
    ScriptXmlToTypeMappings::AddMapping<ShowGameGuideMenuScriptDescription>("showGameGuideMenu");
}

}  // namespace

void RegisterGuidance() {
    RegisterNudges();
    RegisterGameGuide();
    RegisterGroundManager<PartnershipManager>("PartnershipManager");
}
