#pragma once

#include "engine/scene/SceneObject.h"

class Label;
namespace Item {
class Appointment;
}

/// A badge that shows a timer's time left for a few seconds, and then removes itself.
class AppointmentInfoPanel : public Component {
public:
    void SetAppointment(Item::Appointment* timer);
    void SetShowDuration(float seconds) { showDuration = seconds; }

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnFrame() override { ShowTimeLeft(); }
    void OnDisabled() override { Destroy(Object()); }

private:
    void ShowTimeLeft();

    float showDuration = 3;
    Ref<Label> timeLabel;
    Ptr<Item::Appointment> appointment;
};

/// The badge over something that a friend has helped with.
class HelpInfoPanel : public Component {
public:
    void Destroy();
    void DeclareFields(Fields& fields) override;
};
