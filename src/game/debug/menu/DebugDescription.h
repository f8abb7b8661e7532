#pragma once

#include <stdexcept>
#include <string>

#include "game/gamedata/descriptions/Description.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"

/// One debug action of the game data: something a developer runs, types or sets from the debug menu. Each reads its
/// own attributes from the element that names it inside a "debugEntry".
class DebugDescription : public Description {
public:
    /// An unavailable action shows greyed and takes no taps.
    virtual bool IsAvailable() const { return true; }
};

/// Run by a button.
class DebugActionDescription : public DebugDescription {
public:
    virtual void Start() = 0;
};

/// Given a typed text.
class DebugTextDescription : public DebugDescription {
public:
    virtual void SetText(const std::string& text) = 0;
    virtual std::string GetText() const = 0;
};

/// Given a typed number.
class DebugValueDescription : public DebugDescription {
public:
    virtual void SetValue(float value) = 0;
    virtual float GetValue() const = 0;
};

/// The element names of the debug actions. Names are matched exactly, case and all.
using DebugXmlToTypeMappings = DescriptionXmlToTypeMappings<DebugDescription>;

/// Thrown by an action that refuses what was typed into it. The debug menu writes it on the console, and nothing
/// changes.
class DebugInputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A row of the debug menu: a label, the tab it is listed under, and the action it carries.
class DebugEntryDescription : public Description {
public:
    static constexpr const char* DEFAULT_CATEGORY = "Misc";

    /// The entry's own name followed by its action's, which may tell a state (": Show").
    std::string Name() const override;
    void DeclareFields(XmlFields& fields) override;
    /// Takes the first child whose name is an action's. An action that cannot be read leaves the entry without one,
    /// and says why in `problem`.
    void InitializeFromXml(const XmlElement& element) override;

    std::string category = DEFAULT_CATEGORY;
    Ptr<DebugDescription> debug;
    /// Empty unless the action's element was refused.
    std::string problem;
};
