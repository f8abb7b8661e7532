/*
 * Loads a script group from XML, tells whether it may be played now, and creates the runs that
 * play it. Reading goes through ReadSteps, while any other pass over the fields works on a
 * separate list of steps. A run points back at the description that made it, so runs of one group
 * share its steps and each keeps only its own place.
 */
#include "game/quests/scripts/ScriptGroupDescription.h"

#include "engine/base/Log.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/descriptions/XmlReadObserver.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/gamedata/time/TimeGroupDescription.h"
#include "game/items/loot/Lootable.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/quests/scripts/ScriptGroupItem.h"

void ScriptGroupDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    if (fields.IsReading()) {
        ReadSteps(fields.Element().Child("scripts"));
    } else {
        // The pass gets a local list, so whatever it does to that list leaves scripts as it was
        // read.
        std::vector<Ptr<ScriptDescription>> knownSteps = DescriptionsOf<ScriptDescription>(scripts);
        fields.Kinds<ScriptXmlToTypeMappings>("scripts", knownSteps);
    }
    Lootable::DeclareField(fields, lootable);
    fields.Attribute("persist", persist);
    fields.Attribute("triggerWithExp", triggerWithExp);
    fields.Child("requirements", requirements);
    fields.Child("times", times);
}

void ScriptGroupDescription::ReadSteps(const XmlElement& steps) {
    NoteElementRead(steps);
    scripts.clear();
    for (const XmlElement& step : steps.Children()) {
        // The null is stored, not left out: with steps A, an unknown one and B the list is A,
        // null, B, so NextScript returns null at index 1 and B is not played.
        scripts.push_back(ScriptXmlToTypeMappings::ParseXmlElement(step));
        if (!scripts.back()) {
            Log::Warning("The script group {} ends at the unknown step <{}>", id, step.Name());
        }
    }
}

Ptr<Item::BaseItem> ScriptGroupDescription::CreateItem() {
    return CreateScriptGroupItem();
}

Ptr<ScriptGroupItem> ScriptGroupDescription::CreateScriptGroupItem() {
    return Make<ScriptGroupItem>(this);
}

bool ScriptGroupDescription::IsAvailable(DateTime now) const {
    return Requirements::IsSatisfiedNullChecked(requirements) && (!times || times->GetActiveTimeFrame(now));
}

bool IsScriptGroupReward(const LootReward* reward) {
    const auto* itemReward = As<LootItemReward>(reward);
    return itemReward && As<ScriptGroupDescription>(itemReward->itemDescription);
}
