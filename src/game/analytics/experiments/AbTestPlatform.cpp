/*
 * Keeps the player's experiment variants and announces when an answer has arrived.
 */
#include "game/analytics/experiments/AbTestPlatform.h"

// An experiment without an entry gives no value, which differs from a variant whose name is empty.
std::optional<std::string> AbTestPlatform::GetActiveVariant(std::string_view experimentName) const {
    const auto found = abTestParameters.find(experimentName);
    return found == abTestParameters.end() ? std::nullopt : std::optional(found->second);
}

bool AbTestPlatform::AreAbTestParametersEqual(const AbTestParameters& a, const AbTestParameters& b) {
    return a == b;
}

void AbTestPlatform::OnAbTestReady(AbTestParameters newParameters) {
    const bool changed = !AreAbTestParametersEqual(abTestParameters, newParameters);
    if (changed) {
        abTestParameters = std::move(newParameters);
    }
    // The parameters and the flag are set before the event fires, so listeners see the new state.
    // Unchanged parameters still fire it, with false.
    isAbTestReady = true;
    AbTestReadyEvent.Fire(changed);
}
