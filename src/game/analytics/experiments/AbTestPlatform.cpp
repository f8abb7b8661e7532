#include "game/analytics/experiments/AbTestPlatform.h"

std::optional<std::string> AbTestPlatform::GetActiveVariant(std::string_view experimentName) const {
    const auto found = abTestParameters.find(experimentName);
    return found == abTestParameters.end() ? std::nullopt : std::optional(found->second);
}

void AbTestPlatform::OnAbTestReady(AbTestParameters newParameters) {
    const bool changed = newParameters != abTestParameters;
    abTestParameters = std::move(newParameters);
    isAbTestReady = true;
    AbTestReadyEvent.Fire(changed);
}
