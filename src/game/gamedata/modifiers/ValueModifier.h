#pragma once

#include <string_view>
#include <vector>

#include "game/gamedata/requirements/Requirement.h"

/// What a value modifier may know of the game.
class LevelContext {
public:
    LocalPlayer* GetLocalPlayer() const;
};

namespace Modifiers {

/// Changes a number. Whether its requirement holds is for the caller to ask.
class ValueModifier : public Description {
public:
    explicit ValueModifier(Requirements::Requirement* requirement = nullptr) : requirement(requirement) {}

    void DeclareFields(XmlFields& fields) override;

    virtual float Apply(float value, const LevelContext& levelContext) const = 0;
    bool IsRequirementSatisfied(const Requirements::RequirementContext* context = nullptr) const;

    Ptr<Requirements::Requirement> requirement;

protected:
    /// A modifier writes back only its id and name.
    static void ReadValue(XmlFields& fields, float& value);
};

class Add : public ValueModifier {
public:
    Add() = default;
    Add(Requirements::Requirement* requirement, float addValue) : ValueModifier(requirement), addValue(addValue) {}

    void DeclareFields(XmlFields& fields) override;
    float Apply(float value, const LevelContext&) const override { return addValue + value; }

    float addValue = 0;
};

class Multiply : public ValueModifier {
public:
    Multiply() = default;
    Multiply(Requirements::Requirement* requirement, float multiplyValue)
        : ValueModifier(requirement), multiplyValue(multiplyValue) {}

    void DeclareFields(XmlFields& fields) override;
    float Apply(float value, const LevelContext&) const override { return multiplyValue * value; }

    float multiplyValue = 0;
};

class SetModifier : public ValueModifier {
public:
    SetModifier() = default;
    SetModifier(Requirements::Requirement* requirement, float setValue)
        : ValueModifier(requirement), setValue(setValue) {}

    void DeclareFields(XmlFields& fields) override;
    float Apply(float, const LevelContext&) const override { return setValue; }

    float setValue = 0;
};

}  // namespace Modifiers

/// The modifiers in the first child of that name. The global table names none of their classes.
std::vector<Ptr<Modifiers::ValueModifier>> ParseValueModifiersFromChildXmlElement(const XmlElement& element,
                                                                                  std::string_view childName);
