#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"

class ExperimentDescription;
class JsonValue;

using Experiments = std::vector<Ptr<ExperimentDescription>>;
/// The name of the player's variant, by the experiment's name.
using AbTestParameters = std::map<std::string, std::string, std::less<>>;

/// Says which variant of which experiment the player belongs to.
class AbTestPlatform : public Managed {
public:
    virtual bool ShouldUpdateAbTests() const = 0;
    /// Always ends with AbTestReadyEvent, at once or later.
    virtual void UpdateAbTests(const Experiments& experiments) = 0;
    virtual void SetUserId(std::string_view /*userId*/) {}
    virtual void UpdateAttributes(const JsonValue& /*attributes*/) {}

    bool IsAbTestReady() const { return isAbTestReady; }
    const AbTestParameters& Parameters() const { return abTestParameters; }
    std::optional<std::string> GetActiveVariant(std::string_view experimentName) const;
    static bool AreAbTestParametersEqual(const AbTestParameters& a, const AbTestParameters& b);

    /// Tells whether the parameters changed.
    Event<bool> AbTestReadyEvent;

protected:
    void OnAbTestReady(AbTestParameters newParameters);

    bool isAbTestReady = false;

private:
    AbTestParameters abTestParameters;
};

/// Answers that no experiment is running.
class NullAbTestPlatform : public AbTestPlatform {
public:
    NullAbTestPlatform() { isAbTestReady = true; }

    bool ShouldUpdateAbTests() const override { return false; }
    void UpdateAbTests(const Experiments& /*experiments*/) override { OnAbTestReady({}); }
};
