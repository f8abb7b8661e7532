/*
 * Sets the contract through which AnalyticsSuite drives its platforms; Send takes a const event,
 * so parameters have to be added before it is handed over.
 */
#pragma once

#include <string>

#include "engine/base/Handles.h"

class AnalyticsEvent;

/// A place that analytics events go to.
class IAnalyticsPlatform : public Managed {
public:
    virtual bool IsAvailable() const = 0;
    virtual void Start(const std::string& analyticsId) = 0;
    virtual void Stop() = 0;
    virtual void Send(const AnalyticsEvent& event) = 0;
    virtual void SwitchAccount(const std::string& analyticsId) = 0;
    virtual void OnApplicationPause() = 0;
    virtual void OnApplicationResume() = 0;
};
