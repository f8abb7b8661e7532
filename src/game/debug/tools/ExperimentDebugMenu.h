#pragma once

#include <optional>
#include <string>

#include "engine/templates/Template.h"
#include "game/analytics/experiments/AbTestPlatform.h"
#include "game/ui/menus/MenuElement.h"

class DropDown;
class ExperimentDescription;
class Label;
class LayoutGrid;

/// An A/B platform whose answer is whatever the experiments' debug menu stored last, in every later run too.
class DebugAbTestPlatform : public AbTestPlatform {
public:
    static constexpr const char* PREF_NAME = "DebugAbTestParameters";

    /// Reads what was stored; anything but a JSON object of names is left out.
    DebugAbTestPlatform();

    bool ShouldUpdateAbTests() const override { return !isAbTestReady; }
    void UpdateAbTests(const Experiments& experiments) override;
    /// Keeps and stores them, to be delivered at the next update.
    void SetNewAbTestParameters(const AbTestParameters& parameters);
    const std::optional<AbTestParameters>& NewAbTestParameters() const { return newAbTestParameters; }

private:
    void ReadStoredParameters();

    std::optional<AbTestParameters> newAbTestParameters;
};

/// Lists every experiment with a choice of its variants, and with the debug platform in use applies the choice and
/// starts the game afresh.
class ExperimentDebugMenu : public MenuElement {
public:
    static constexpr const char* MENU_TEMPLATE = "UI/Debug/ExperimentDebugMenu";

    static ExperimentDebugMenu* Create();
    void Show();
    void OnApplyClick();
    /// Whether the experiment manager's platform is the debug one.
    static bool CanApply();

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

private:
    Template entryTemplate;
    Ref<LayoutGrid> entryGrid;
    Ref<SceneObject> debugTextPanel;
    Ref<SceneObject> applyOnButton;
    Ref<SceneObject> applyOffButton;
};

/// One experiment of that menu: "Control" or one of its variants.
class ExperimentDebugMenuEntry : public Component {
public:
    static constexpr const char* CONTROL_OPTION = "Control";

    void SetExperiment(ExperimentDescription* experiment, bool interactable);
    /// None for "Control", or for a value that is not a variant.
    std::optional<std::string> GetSelectedVariant() const;
    ExperimentDescription* Experiment() const { return experiment; }

    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> experimentName;
    Ref<DropDown> variantDropdown;
    Ptr<ExperimentDescription> experiment;
};
