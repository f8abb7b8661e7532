/*
 * Shows a staged character by building a game actor from an actor description made on the spot.
 * Starting up or setting a description leads to Show, which throws away the old character and
 * builds a new one under this object, then restores the facing and dresses it. The saved fields
 * are just the id and the facing; the rest is derived from them. Changing a single item works on
 * the standing character without a rebuild.
 */
#include "game/debug/staging/StagingActor.h"

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "game/actors/ActorDescription.h"
#include "game/actors/GameActor.h"
#include "game/actors/GameActorItem.h"
#include "game/actors/behaviours/HumanBehaviour.h"
#include "game/actors/townsfolk/NpcComponent.h"
#include "game/avatars/AvatarItemDescription.h"
#include "game/avatars/BodyParts.h"
#include "game/avatars/DefaultCustomizationDescription.h"
#include "game/avatars/PuppetUtils.h"
#include "game/debug/staging/MovieActorDescription.h"
#include "game/debug/staging/MovieStudioConstants.h"
#include "game/debug/staging/MovieStudioUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/references/ItemIdsDescription.h"
#include "game/world/ground/GameGrid.h"

namespace MovieStudio {

namespace {

constexpr int kNpcComponentId = 6;
constexpr int kHumanComponentId = 5;
const Vec3 kMiddleOfTheCell{0.5f, 0, 0.5f};

/// One list a worn item, holding that item alone, so that the character always wears the same.
Ptr<DefaultCustomizationDescription> LookOf(const MovieActorDescription& actor) {
    const auto look = Make<DefaultCustomizationDescription>();
    look->gender = actor.gender;
    look->bodySize = actor.bodySize;
    // items() leaves out ids that the game data lacks, so such an item adds no list here.
    for (const AvatarItemDescription* item : actor.items()) {
        const auto ids = Make<ItemIdsDescription>();
        ids->itemIds = {item->id};
        look->itemIdsDescriptions.push_back(ids);
    }
    return look;
}

}  // namespace

Ptr<ActorDescription> MovieActor::CreateActorDescription(const MovieActorDescription& actor) {
    const auto description = Make<ActorDescription>();
    description->faction = ActorFaction::Staff;
    description->prefabName = std::string(MovieStudioConstants::ACTOR_PREFAB);
    // The id is given when the component is added and set again on the component itself, so both
    // uses must stay the same constant; the human component below follows the same pattern.
    auto* npc = description->AddItemComponentDescription<NpcComponentDescription>(kNpcComponentId);
    npc->id = kNpcComponentId;
    npc->animationTriggersId = MovieActorDescription::NPC_ANIMATION_TRIGGER;
    npc->defaultCustomizationDescriptions.push_back(LookOf(actor));
    auto* human = description->AddItemComponentDescription<HumanComponentDescription>(kHumanComponentId);
    human->id = kHumanComponentId;
    human->maleAnimatorController = std::string(HumanComponentDescription::kMaleController);
    human->femaleAnimatorController = std::string(HumanComponentDescription::kFemaleController);
    return description;
}

Ptr<Item::GameActorItem> MovieActor::CreateGameActorItem(ActorDescription& description) {
    return description.CreateGameActorItem();
}

void MovieActor::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    // DescriptionAttributeOf compares against this same name, so renaming one without the other
    // would lose the inspector's choice of actors.
    fields.Add("id", id);
    fields.Add("facing", _facing);
}

std::optional<DescriptionAttribute> MovieActor::DescriptionAttributeOf(std::string_view field) const {
    return field == "id" ? std::optional(DescriptionAttribute::Of<MovieActorDescription>()) : std::nullopt;
}

void MovieActor::OnStarted() {
    // An id that names no actor gives null, and Show then leaves the place empty.
    _description = DescriptionDatabase::FindDescription<MovieActorDescription>(id);
    Show();
}

void MovieActor::Show() {
    if (_holder) {
        Shared::MovieStudioUtils::SafeDestroyImmediate(_holder);
    }
    // Both belong to the character just destroyed. Clearing them makes bodyParts() search the new
    // one instead of returning the old cached parts.
    _bodyParts = nullptr;
    _gameActor = nullptr;
    if (!_description) {
        return;
    }
    actorDescription = CreateActorDescription(*_description);
    actorItem = CreateGameActorItem(*actorDescription);
    GameActor* actor = actorItem->CreateGameActor(nullptr, Object());
    if (!actor) {
        return;
    }
    _gameActor = actor;
    _holder = actor->Container();
    _holder->SetLocalPosition(kMiddleOfTheCell);
    // The new holder knows nothing of the stored facing, so it is applied again.
    setFacing(_facing);
    Shared::MovieStudioUtils::DisableGameObject(_holder, false, false);
    // Must follow the marking of the whole holder, which closes everything below it to editing;
    // this opens the body parts again.
    if (BodyParts* parts = bodyParts()) {
        Shared::MovieStudioUtils::DisableGameObject(parts->Object(), true, false);
    }
    PuppetUtils::SetBodySize(actor->ActorContent(), _description->bodySize);
    PuppetUtils::AvatarItems worn;
    for (AvatarItemDescription* item : _description->items()) {
        worn.emplace_back(item);
    }
    PuppetUtils::ApplyAvatarItems(bodyParts(), worn);
}

BodyParts* MovieActor::bodyParts() {
    // Searched once and then cached until the next Show. Inactive objects are included, so parts
    // that are switched off are found too.
    if (!_bodyParts && _gameActor && _gameActor->ActorContent()) {
        _bodyParts = _gameActor->ActorContent()->GetInChildren<BodyParts>(Inactive::Include);
    }
    return _bodyParts ? _bodyParts.Get() : nullptr;
}

GridPosition MovieActor::position() const {
    // The offset matches the one given to the holder, so the cell is looked up at a point inside
    // it and not at its corner: an object at (3, 0, 4) asks for (3.5, 0, 4.5).
    return GameGrid::FromWorldPosition(Object()->Position() + kMiddleOfTheCell);
}

void MovieActor::setPosition(GridPosition cell) {
    Object()->SetPosition(GameGrid::ToWorldPosition(cell, 0.0f));
}

void MovieActor::setFacing(BuildingFacing value) {
    // Stored even when no character stands, so that the next Show can apply it.
    _facing = value;
    if (_holder) {
        _holder->SetLocalEuler({0, BuildingFacingUtils::GetAngle(value), 0});
    }
}

void MovieActor::setDescription(MovieActorDescription* value) {
    _description = value;
    // The id is what gets saved, so it has to follow the description; null becomes 0.
    id = value ? value->id : 0;
    Show();
}

void MovieActor::OnChangeItem(AvatarItemDescription* item) {
    if (!item || !_description) {
        return;
    }
    // The full list from the description goes along with the changed item, together with the
    // actor's outfit and gender. Neither the description nor its list is altered here.
    PuppetUtils::AvatarItems worn;
    for (AvatarItemDescription* owned : _description->items()) {
        worn.emplace_back(owned);
    }
    PuppetUtils::ApplyAvatarItem(item, bodyParts(), worn, _description->outfit, _description->gender);
}

}  // namespace MovieStudio
