#include "game/debug/staging/StagingActor.h"

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Template.h"
#include "game/avatars/AvatarItemDescription.h"
#include "game/avatars/BodyParts.h"
#include "game/avatars/PuppetUtils.h"
#include "game/debug/staging/MovieActorDescription.h"
#include "game/debug/staging/MovieStudioConstants.h"
#include "game/debug/staging/MovieStudioUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/world/ground/GameGrid.h"

namespace MovieStudio {

void MovieActor::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields.Add("id", id);
    fields.Add("facing", _facing);
}

void MovieActor::OnStarted() {
    _description = DescriptionDatabase::FindDescription<MovieActorDescription>(id);
    Show();
}

void MovieActor::Show() {
    if (_puppet) {
        Shared::MovieStudioUtils::SafeDestroyImmediate(_puppet);
    }
    _bodyParts = nullptr;
    SceneObject* holder = SceneObject::Create("Puppet", Object());
    holder->SetLocalPosition({0.5f, 0, 0.5f});
    _puppet = PuppetUtils::Create(Template(MovieStudioConstants::ACTOR_PREFAB), holder);
    Shared::MovieStudioUtils::DisableGameObject(holder, false, false);
    setFacing(_facing);
    if (!_description || !_puppet) {
        return;
    }
    PuppetUtils::SetBodySize(_puppet, _description->bodySize);
    PuppetUtils::AvatarItems worn;
    for (AvatarItemDescription* item : _description->items()) {
        worn.emplace_back(item);
    }
    PuppetUtils::ApplyAvatarItems(bodyParts(), worn);
}

BodyParts* MovieActor::bodyParts() {
    if (!_bodyParts && _puppet) {
        _bodyParts = _puppet->GetInChildren<BodyParts>(Inactive::Include);
    }
    return _bodyParts ? _bodyParts.Get() : nullptr;
}

GridPosition MovieActor::position() const {
    return GameGrid::FromWorldPosition(Object()->Position() + Vec3(0.5f, 0, 0.5f));
}

void MovieActor::setPosition(GridPosition cell) {
    Object()->SetPosition(GameGrid::ToWorldPosition(cell, 0.0f));
}

void MovieActor::setFacing(BuildingFacing value) {
    _facing = value;
    if (SceneObject* holder = Object()->FindChild("Puppet")) {
        holder->SetLocalEuler({0, BuildingFacingUtils::GetAngle(value), 0});
    }
}

void MovieActor::setDescription(MovieActorDescription* value) {
    _description = value;
    id = value ? value->id : 0;
    Show();
}

void MovieActor::OnChangeItem(AvatarItemDescription* item) {
    if (!item || !_description) {
        return;
    }
    PuppetUtils::AvatarItems worn;
    for (AvatarItemDescription* owned : _description->items()) {
        worn.emplace_back(owned);
    }
    PuppetUtils::ApplyAvatarItem(item, bodyParts(), worn, _description->outfit, _description->gender);
}

}  // namespace MovieStudio
