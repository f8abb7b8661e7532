#pragma once

#include <optional>
#include <string>

#include "engine/base/Stopwatch.h"
#include "engine/scene/Component.h"

class LocalPlayer;

/// Times the way to the loading screen and on to the world, and reports what the player has when he arrives and leaves.
class AppLaunchAnalyticsEvent : public Component {
public:
    static void SendGameAttributeUpdateEvent(LocalPlayer& player);

    void StartPreSplashScreenStopwatch() { preSplashScreenStopwatch = Stopwatch::StartNew(); }
    void RecordPreSplashTime();

    void OnCreated() override;
    void OnPauseChanged(bool paused) override;

private:
    void OnSceneLoaded(const std::string& sceneName);
    Task ReportSplashScreen();
    Task ReportLoadSuccess();

    std::optional<Stopwatch> preSplashScreenStopwatch;
    std::optional<Stopwatch> loadTimeStopwatch;
    float preSplashTime = 0;
    bool loadTimeAggregateSent = false;
};
