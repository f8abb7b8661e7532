/*
 * Chooses an actor's animation controller by gender when it starts, and swaps it when asked later.
 * The controller names come from the description, which has a default for each gender, and the
 * last name requested is remembered so that a repeated request costs no lookup.
 */
#include "game/actors/behaviours/HumanBehaviour.h"

#include "engine/animation/StateAnimator.h"
#include "game/actors/GameActor.h"
#include "game/foundation/assets/LoadableObjectDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"

void HumanComponentDescription::DeclareFields(XmlFields& fields) {
    ItemComponentDescription::DeclareFields(fields);
    fields.Attribute("maleAnimatorController", maleAnimatorController, std::string(kMaleController));
    fields.Attribute("femaleAnimatorController", femaleAnimatorController, std::string(kFemaleController));
}

Ptr<Item::ItemComponent> HumanComponentDescription::CreateComponent() {
    return Make<HumanComponent>(this);
}

void HumanBehaviour::OnStarted() {
    ResetAnimatorController(GetGameActor()->GetGender());
}

void HumanBehaviour::ResetAnimatorController(Gender gender) {
    const auto* human = As<HumanComponentDescription>(actorItemComponent->description);
    if (gender == Gender::FEMALE) {
        SetAnimatorController(human->femaleAnimatorController);
    } else if (gender == Gender::MALE) {
        SetAnimatorController(human->maleAnimatorController);
    }
}

void HumanBehaviour::SetAnimatorController(const std::string& name) {
    // An empty name is ignored, and so is the name requested last, which spares the animator a
    // needless swap. The remembered name starts out empty, so the first real name gets through.
    if (name.empty() || name == currentController) {
        return;
    }
    currentController = name;
    MotionController* controller = AnimationControllerDatabase::Instance()->GetObject(name);
    if (StateAnimator* animator = GetGameActor()->GameActorAnimator(); animator && controller) {
        animator->SetController(controller);
    }
}
