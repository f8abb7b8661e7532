/*
 * Lets a developer choose which variant of each experiment the game runs with. The menu builds one
 * entry for each experiment description. Applying gathers the choices into a map from experiment
 * name to variant name, hands it to the debug platform, which stores it as JSON, and then reloads
 * the game. The platform takes the map from memory or from the stored text and reports it through
 * OnAbTestReady. An experiment left on Control is absent from the map.
 */
#include "game/debug/tools/ExperimentDebugMenu.h"

#include <algorithm>

#include "engine/base/Json.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/DropDown.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/analytics/experiments/ExperimentDescription.h"
#include "game/analytics/experiments/ExperimentManager.h"
#include "game/foundation/settings/Prefs.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/ui/menus/UIController.h"

DebugAbTestPlatform::DebugAbTestPlatform() {
    ReadStoredParameters();
}

// Leaves newAbTestParameters unset when nothing usable is stored, which lets UpdateAbTests try
// again. A stored {} is different: it gives a map that is set but empty. From
// {"Price":"High","Level":3} only Price is kept, since 3 is not a string.
void DebugAbTestPlatform::ReadStoredParameters() {
    const std::optional<std::string> stored = Prefs::GetString(PREF_NAME);
    if (!stored || stored->empty()) {
        return;
    }
    const std::optional<JsonValue> parsed = JsonValue::TryParse(*stored);
    if (!parsed || !parsed->IsObject()) {
        return;
    }
    AbTestParameters parameters;
    for (const JsonMember& member : parsed->Members()) {
        if (member.value.IsString()) {
            parameters[member.key] = member.value.AsString();
        }
    }
    newAbTestParameters = std::move(parameters);
}

void DebugAbTestPlatform::UpdateAbTests(const Experiments& /*experiments*/) {
    // The preferences may not have been loaded yet when the platform was made.
    if (!newAbTestParameters) {
        ReadStoredParameters();
    }
    // Reports an empty map when there is still nothing stored, so the update is answered either
    // way.
    OnAbTestReady(newAbTestParameters.value_or(AbTestParameters{}));
}

void DebugAbTestPlatform::SetNewAbTestParameters(const AbTestParameters& parameters) {
    // Makes ShouldUpdateAbTests() true again, so that a choice made after an earlier delivery is
    // delivered too.
    isAbTestReady = false;
    newAbTestParameters = parameters;
    JsonValue stored = JsonValue::Parse("{}");
    for (const auto& [experimentName, variantName] : parameters) {
        stored.Set(experimentName, JsonValue(variantName));
    }
    Prefs::SetValue(PREF_NAME, stored.ToString());
}

bool ExperimentDebugMenu::CanApply() {
    const MainController* controller = MainController::Instance();
    const ExperimentManager* experiments = controller ? controller->GetExperimentManager() : nullptr;
    return experiments && dynamic_cast<DebugAbTestPlatform*>(experiments->GetAbTestPlatform()) != nullptr;
}

ExperimentDebugMenu* ExperimentDebugMenu::Create() {
    auto* menu = UIController::Instance()->CreateMenu<ExperimentDebugMenu>(Template(MENU_TEMPLATE));
    menu->Show();
    return menu;
}

void ExperimentDebugMenu::DeclareFields(Fields& fields) {
    fields.Add("entryTemplate", entryTemplate);
    fields.Add("entryGrid", entryGrid);
    fields.Add("debugTextPanel", debugTextPanel);
    fields.Add("applyOnButton", applyOnButton);
    fields.Add("applyOffButton", applyOffButton);
    fields.Operation("OnApplyClick", &ExperimentDebugMenu::OnApplyClick);
}

void ExperimentDebugMenu::Show() {
    const bool canApply = CanApply();
    // Old entries go at once, since both the layout and OnApplyClick work through the grid's
    // children and would count leftovers.
    for (SceneObject* child : entryGrid->Object()->Children()) {
        DestroyNow(child);
    }
    for (ExperimentDescription* experiment : DescriptionDatabase::FindDescriptions<ExperimentDescription>()) {
        auto* entry = Instantiate<ExperimentDebugMenuEntry>(entryTemplate, entryGrid->Object());
        entry->SetExperiment(experiment, canApply);
    }
    entryGrid->Reposition();
    applyOnButton->SetActive(canApply);
    applyOffButton->SetActive(!canApply);
    debugTextPanel->SetActive(!canApply);
    GetMenuBase()->Activate();
}

void ExperimentDebugMenu::OnDisabled() {
    if (UIController* ui = UIController::Instance()) {
        ui->DestroyMenu(GetMenuBase());
    }
}

void ExperimentDebugMenu::OnApplyClick() {
    const MainController* controller = MainController::Instance();
    ExperimentManager* experiments = controller ? controller->GetExperimentManager() : nullptr;
    auto* platform = experiments ? dynamic_cast<DebugAbTestPlatform*>(experiments->GetAbTestPlatform()) : nullptr;
    if (!platform) {
        return;
    }
    AbTestParameters parameters;
    for (SceneObject* child : entryGrid->Object()->Children()) {
        const auto* entry = child->Get<ExperimentDebugMenuEntry>();
        if (!entry) {
            continue;
        }
        if (const std::optional<std::string> variant = entry->GetSelectedVariant()) {
            parameters[entry->Experiment()->Name()] = *variant;
        }
    }
    // Stored before the reload, so that the choice is in place when the game starts again. The
    // controller cannot be null here, because the platform was reached through it.
    platform->SetNewAbTestParameters(parameters);
    MainController::Instance()->ReloadGame();
}

void ExperimentDebugMenuEntry::DeclareFields(Fields& fields) {
    fields.Add("experimentName", experimentName);
    fields.Add("variantDropdown", variantDropdown);
}

void ExperimentDebugMenuEntry::SetExperiment(ExperimentDescription* value, bool interactable) {
    experiment = value;
    experimentName->SetPlainText(experiment->Name());
    // Control takes index 0, so variant i sits at option i + 1; GetSelectedVariant relies on that
    // shift.
    std::vector<std::string> options{CONTROL_OPTION};
    for (const ExperimentVariantDescription* variant : experiment->variants) {
        options.push_back(variant->Name());
    }
    variantDropdown->SetOptions(options);
    const MainController* controller = MainController::Instance();
    const ExperimentManager* experiments = controller ? controller->GetExperimentManager() : nullptr;
    const ExperimentVariantDescription* active = experiments ? experiments->GetActiveVariant(*experiment) : nullptr;
    // With the third variant active the position is 2 and options[3] is shown. No active variant,
    // or one that is not in the list, shows Control.
    const auto position = std::ranges::find(experiment->variants, active);
    variantDropdown->SetValue(active && position != experiment->variants.end()
                                  ? options[1 + (position - experiment->variants.begin())]
                                  : options.front());
    // The entry shows its active variant in either case; only the collider depends on whether a
    // choice can be applied.
    if (BoxCollider* collider = variantDropdown->Object()->Get<BoxCollider>()) {
        collider->SetEnabled(interactable);
    }
}

// Finds the choice by its text and turns it back into an index: option 3 gives variants[2]. The
// experiment's variants must therefore stay as they were when SetExperiment filled the options.
// Among equal names the first match counts, so a variant itself called Control reads as none.
std::optional<std::string> ExperimentDebugMenuEntry::GetSelectedVariant() const {
    const std::vector<std::string>& options = variantDropdown->Options();
    const auto position = std::ranges::find(options, variantDropdown->Value());
    if (position == options.end() || position == options.begin()) {
        return std::nullopt;
    }
    return experiment->variants[static_cast<std::size_t>(position - options.begin() - 1)]->Name();
}
