#pragma once

#include <string>

#include "game/debug/menu/DebugDescription.h"

/// An action that the game data may name and give its attributes, and whose run changes nothing.
class InertDebugAction : public DebugActionDescription {
public:
    void Start() override {}
};

/// The same, shown greyed.
class UnavailableDebugAction : public InertDebugAction {
public:
    bool IsAvailable() const override { return false; }
};

/// An action with an "amount" to give.
class AmountDebugAction : public InertDebugAction {
public:
    void DeclareFields(XmlFields& fields) override;

    int amount = 0;
};

/// An action with "points" to give.
class PointsDebugAction : public InertDebugAction {
public:
    void DeclareFields(XmlFields& fields) override;

    int points = 0;
};

/// A text that is only kept, and shown again.
class KeptTextDebugDescription : public DebugTextDescription {
public:
    void SetText(const std::string& value) override { text = value; }
    std::string GetText() const override { return text; }

protected:
    std::string text;
};

/// A number field that shows 0, takes nothing and is shown greyed.
class UnavailableValueDebugDescription : public DebugValueDescription {
public:
    bool IsAvailable() const override { return false; }
    void SetValue(float /*value*/) override {}
    float GetValue() const override { return 0; }
};

/// Reads a typed whole number, or 0 for no text. Throws a DebugInputError for anything else.
int ReadWholeNumber(const std::string& text);

/// The names of a toggle's two states, as its entry's label ends.
inline std::string ActivationName(bool isOn) {
    return isOn ? ": Deactivate" : ": Activate";
}
