#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Json.h"
#include "game/analytics/experiments/AbTestPlatform.h"

class Description;
class DynamicDescriptionManager;
class ExperimentVariantDescription;
class SegmentsNode;

/// Asks for the player's variants, and puts their descriptions in the place of the game data's own.
class ExperimentManager : public Managed {
public:
    static constexpr const char* CONTROL_ID = "control";

    ExperimentManager(AbTestPlatform* abTestPlatform, DynamicDescriptionManager* dynamicDescriptionManager);
    void Destroy();

    AbTestPlatform* GetAbTestPlatform() const { return abTestPlatform; }
    /// Ends with ExperimentsReadyEvent, at once or later.
    void UpdateExperiments();
    bool IsExperimentsReady() const { return abTestPlatform->IsAbTestReady(); }
    bool ShouldUpdateExperiments() const { return abTestPlatform->ShouldUpdateAbTests(); }

    /// The description thread must be stopped for these two.
    void ApplyExperiments();
    void RestoreReplacements();
    /// Forgets what was replaced.
    void Reset();
    bool ExperimentsApplied() const { return experimentsApplied; }

    /// Goes with every request to the game server.
    SegmentsNode* GetSegmentsNode() const { return segmentsNode; }
    void UpdateSegmentsNode(const Experiments& experiments);
    /// An array of {"name", "variant"}, which goes with every analytics event.
    const JsonValue& AbTestParams() const { return abTestParams; }
    void UpdateAbtestParams(const Experiments& experiments);

    /// Null also when the platform names a variant that the game data lack.
    ExperimentVariantDescription* GetActiveVariant(const ExperimentDescription& experiment) const;
    bool IsExperimentActive(const ExperimentDescription& experiment) const;
    bool IsVariantActive(std::string_view experimentName, std::string_view variantName) const;

    /// Tells whether the variants changed.
    Event<bool> ExperimentsReadyEvent;

private:
    void OnAbTestReadyEvent(bool changed);
    void OnBalanceDataLoadedEvent() { Reset(); }
    void ApplyVariant(const ExperimentVariantDescription& variant);

    Ptr<AbTestPlatform> abTestPlatform;
    Ref<DynamicDescriptionManager> dynamicDescriptionManager;
    /// In the order in which they were displaced.
    std::vector<Ptr<Description>> replacedDescriptions;
    bool experimentsApplied = false;
    Ptr<SegmentsNode> segmentsNode;
    JsonValue abTestParams = JsonValue::Array();
};
