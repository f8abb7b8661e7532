#pragma once

#include <string>

#include "game/actors/behaviours/ActorComponentFor.h"
#include "game/avatars/Gender.h"

/// <human>.
class HumanComponentDescription : public ItemComponentDescription {
public:
    static constexpr std::string_view kMaleController = "Actors/Controllers/AvatarMaleController";
    static constexpr std::string_view kFemaleController = "Actors/Controllers/AvatarFemaleController";

    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    std::string maleAnimatorController;
    std::string femaleAnimatorController;
};

/// Gives a person the animations of his or her gender.
class HumanBehaviour : public ActorBehaviour {
public:
    /// Any other gender than male or female changes nothing.
    void ResetAnimatorController(Gender gender);
    /// What is playing goes on. An unknown controller leaves the present one.
    void SetAnimatorController(const std::string& name);

    void OnStarted() override;

private:
    std::string currentController;
};

using HumanComponent = ActorComponentFor<HumanBehaviour>;
