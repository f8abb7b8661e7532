/*
 * Swaps descriptions in the shared DescriptionDatabase for those of the player's active variants,
 * and keeps the displaced ones so that the swap can be undone. UpdateExperiments asks the
 * platform; the answer arrives in OnAbTestReadyEvent, which passes it on without applying
 * anything, so ApplyExperiments has to be called afterwards. Applying also rebuilds the segments
 * node and the analytics parameters. When balance data load, the record of displaced descriptions
 * is dropped and nothing is put back.
 */
#include "game/analytics/experiments/ExperimentManager.h"

#include "game/analytics/experiments/ExperimentDescription.h"
#include "game/gamedata/balance/DynamicDescriptionManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/server/records/SegmentNodes.h"

ExperimentManager::ExperimentManager(AbTestPlatform* abTestPlatform,
                                     DynamicDescriptionManager* dynamicDescriptionManager)
    : abTestPlatform(abTestPlatform),
      dynamicDescriptionManager(dynamicDescriptionManager),
      segmentsNode(Make<SegmentsNode>()) {
    this->dynamicDescriptionManager->balanceDataLoadedEvent.Subscribe(this,
                                                                      &ExperimentManager::OnBalanceDataLoadedEvent);
}

void ExperimentManager::Destroy() {
    abTestPlatform->AbTestReadyEvent.Unsubscribe(this, &ExperimentManager::OnAbTestReadyEvent);
    if (dynamicDescriptionManager) {
        dynamicDescriptionManager->balanceDataLoadedEvent.Unsubscribe(this,
                                                                      &ExperimentManager::OnBalanceDataLoadedEvent);
    }
}

void ExperimentManager::UpdateExperiments() {
    // Taking the handler off first keeps it to one subscription however often this is called. It
    // has to be in place before UpdateAbTests, because the platform may answer within that call.
    abTestPlatform->AbTestReadyEvent.Unsubscribe(this, &ExperimentManager::OnAbTestReadyEvent);
    abTestPlatform->AbTestReadyEvent.Subscribe(this, &ExperimentManager::OnAbTestReadyEvent);
    abTestPlatform->UpdateAbTests(DescriptionDatabase::FindDescriptions<ExperimentDescription>());
}

void ExperimentManager::OnAbTestReadyEvent(bool changed) {
    // A changed answer makes the applied variants stale. An unchanged one leaves the flag as it
    // was, so false never becomes true here.
    experimentsApplied = experimentsApplied && !changed;
    ExperimentsReadyEvent.Fire(changed);
}

void ExperimentManager::ApplyExperiments() {
    DynamicDescriptionManager::ResetDatabases();
    // Undoes the previous run before the new variants go in, so that replacements of a variant
    // that is no longer active don't linger.
    if (!replacedDescriptions.empty()) {
        RestoreReplacements();
    }
    const Experiments experiments = DescriptionDatabase::FindDescriptions<ExperimentDescription>();
    for (const ExperimentDescription* experiment : experiments) {
        if (const ExperimentVariantDescription* variant = GetActiveVariant(*experiment)) {
            ApplyVariant(*variant);
        }
    }
    UpdateSegmentsNode(experiments);
    UpdateAbtestParams(experiments);
    experimentsApplied = true;
}

void ExperimentManager::ApplyVariant(const ExperimentVariantDescription& variant) {
    for (Description* replacement : variant.descriptions) {
        // Must be looked up before ReplaceDescription, after which the id would lead to the
        // replacement. If two variants both replace id 7, the list holds the original first and
        // then the first variant's description.
        if (Description* displaced = DescriptionDatabase::FindDescription(replacement->id)) {
            replacedDescriptions.emplace_back(displaced);
        }
        DescriptionDatabase::ReplaceDescription(replacement);
    }
}

void ExperimentManager::RestoreReplacements() {
    // Backwards, so that where two variants replaced one id, the game data's own description comes back last.
    for (auto displaced = replacedDescriptions.rbegin(); displaced != replacedDescriptions.rend(); ++displaced) {
        DescriptionDatabase::ReplaceDescription(*displaced);
    }
    Reset();
}

// Leaves the database as it is and only forgets what was displaced, so nothing can be restored
// after it. That is why RestoreReplacements calls it last.
void ExperimentManager::Reset() {
    experimentsApplied = false;
    replacedDescriptions.clear();
    UpdateSegmentsNode({});
}

void ExperimentManager::UpdateSegmentsNode(const Experiments& experiments) {
    std::vector<Ptr<SegmentNode>> segments;
    for (const ExperimentDescription* experiment : experiments) {
        if (const ExperimentVariantDescription* variant = GetActiveVariant(*experiment)) {
            SegmentNode& segment = *segments.emplace_back(Make<SegmentNode>());
            segment.experimentId = experiment->id;
            segment.variantId = variant->id;
        }
    }
    segmentsNode->segments = std::move(segments);
}

void ExperimentManager::UpdateAbtestParams(const Experiments& experiments) {
    abTestParams = JsonValue::Array();
    for (const ExperimentDescription* experiment : experiments) {
        // Unlike the segments, this lists an active experiment even if its description lacks the
        // variant: when the platform answers "b" and only "a" is described, the entry says
        // CONTROL_ID.
        if (IsExperimentActive(*experiment)) {
            const ExperimentVariantDescription* variant = GetActiveVariant(*experiment);
            abTestParams.Add(
                JsonValue::Object({{"name", experiment->Name()}, {"variant", variant ? variant->Name() : CONTROL_ID}}));
        }
    }
}

ExperimentVariantDescription* ExperimentManager::GetActiveVariant(const ExperimentDescription& experiment) const {
    const std::optional<std::string> variantName = abTestPlatform->GetActiveVariant(experiment.Name());
    return variantName ? experiment.FindVariant(*variantName) : nullptr;
}

bool ExperimentManager::IsExperimentActive(const ExperimentDescription& experiment) const {
    // No answer and an empty variant name both count as inactive.
    return !abTestPlatform->GetActiveVariant(experiment.Name()).value_or("").empty();
}

bool ExperimentManager::IsVariantActive(std::string_view experimentName, std::string_view variantName) const {
    // Without an answer this is false for every name, the empty one included, because an empty
    // optional never equals a value.
    return abTestPlatform->GetActiveVariant(experimentName) == variantName;
}
