#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/tasks/Task.h"
#include "game/analytics/experiments/AbTestPlatform.h"

class AbToolRequest;
class HttpCall;
class SelectSegmentsResponse;

/// The client of our own A/B service. When the service fails, its last good answer stands.
class QuillmarchAbTestPlatform : public AbTestPlatform {
public:
    static constexpr const char* kCachePreference = "QUILLMARCH_AB_TEST_CACHED";

    /// `urlStem` ends with a slash.
    QuillmarchAbTestPlatform(std::string apiKey, std::string urlStem);

    /// Not supported: throws std::logic_error.
    bool ShouldUpdateAbTests() const override;
    void UpdateAbTests(const Experiments& experiments) override;
    void SetUserId(std::string_view userId) override { analyticsId = userId; }
    void UpdateAttributes(const JsonValue& attributes) override;

private:
    Ptr<HttpCall> SendRequest(std::string_view operation, const AbToolRequest& body) const;
    Task SelectSegments();
    /// Null for a body that is no segments record.
    static Ptr<SelectSegmentsResponse> ReadResponse(std::string_view body);
    void OnGetSegmentsResponse(const SelectSegmentsResponse& response);
    void OnAbTestRequestFailed(std::string_view error);

    std::string apiKey;
    std::string urlStem;
    std::string analyticsId;
    std::optional<AbTestParameters> cachedTestParameters;
};
