#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Component.h"

class DebugActionDescription;
class DebugDescription;
class DebugEntryDescription;
class DebugTextDescription;
class DebugValueDescription;
class Label;
class TextInput;

/// One row of the debug menu: the entry's label, and what it takes to use its action.
class DebugEntry : public Component {
public:
    void SetDebugEntryDescription(DebugEntryDescription* entry);
    virtual void RefreshEntry();
    DebugEntryDescription* Entry() const { return description; }

    void DeclareFields(Fields& fields) override;

protected:
    DebugDescription* Debug() const;
    DebugActionDescription* debugActionDescription() const;
    DebugTextDescription* debugTextDescription() const;
    DebugValueDescription* debugValueDescription() const;
    /// Runs what the developer asked for. A refusal of what he typed goes to the console, and ends only this.
    template <class Run>
    void Use(Run run);

    Ref<Label> nameLabel;
    Ptr<DebugEntryDescription> description;
};

/// A button.
class DebugActionEntry : public DebugEntry {
public:
    void DeclareFields(Fields& fields) override;
    void OnClick();
};

/// A field for a text, submitted with Return.
class DebugTextEntry : public DebugEntry {
public:
    void RefreshEntry() override;
    void OnSubmit();

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Ref<TextInput> textInput;
};

/// A field for a number, submitted with Return.
class DebugValueEntry : public DebugEntry {
public:
    void RefreshEntry() override;
    void OnSubmit();

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Ref<TextInput> valueInput;
};

/// Reads a typed number the way the debug fields do: blanks, a sign in front or behind, parentheses for a negative,
/// "," between thousands, "." before the fraction, an exponent and a currency sign are all allowed.
std::optional<float> ParseDebugNumber(std::string_view text);
