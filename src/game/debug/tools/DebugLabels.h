#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

class Label;

/// The frames a second, over half a second at a time, in red below 10, yellow below 30 and green from 30.
class DebugText : public Component {
public:
    static Color ColorFor(float framesPerSecond);

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

private:
    float updateInterval = 0.5f;
    float accum = 0;
    int frames = 0;
    float timeleft = 0;
    std::string fpsString;
    Ref<Label> label;
};

/// The game clock, in UTC or the device's time, to the second.
class CurrentTimeLabel : public Component {
public:
    static constexpr std::int64_t DATE_TIME_TICKS_PER_SECOND = 10000000;

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnFrame() override;

private:
    Ref<Label> label;
    bool localTime = false;
    std::string formatPattern;
    DateTime prevDateTime;
};

/// The player's experience.
class DebugExpLabel : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Refresh();

    Ref<Label> label;
};
