// The part of Building that deals with its look, its animations and its effects.

#include "engine/animation/ClipPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/templates/Template.h"
#include "game/foundation/assets/AssetBundleDatabase.h"
#include "game/foundation/audio/AudioUtils.h"
#include "game/foundation/audio/GameSounds.h"
#include "game/foundation/components/OnClickProxy.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/editing/tiles/TileEditingMode.h"
#include "game/world/ground/GameGround.h"

namespace {

constexpr std::string_view kPlaceEffect = "Effects/PlacingBuildingSmokeEffect";
constexpr std::string_view kPlaceAnimation = "building_place";

// Stopping first makes a clip that is already running start from its beginning. Without a player,
// nothing happens.
void Restart(ClipPlayer* player, std::string_view clip) {
    if (player) {
        player->Stop();
        player->Play(clip);
    }
}

}  // namespace

// Replaces the look, or does nothing when the one shown already has that name. If the template
// cannot be instantiated, the old look is already gone and the building stays without one; a later
// call with the same name then tries again.
void Building::SetBuildingPrefab(std::string_view prefabName) {
    if (content && content->Name() == prefabName) {
        return;
    }
    RemoveLook();
    content = AssetBundleDatabase::InstantiateSceneObject(prefabName, Object());
    if (!content) {
        return;
    }
    // The comparison at the top of this method depends on this name.
    content->SetName(prefabName);
    contentAnimation = content->GetInChildren<ClipPlayer>();

    // The shadow stays on the ground while the rest is lifted and squashed.
    shadow = content->FindChild("Shadow");
    if (shadow) {
        shadow->SetParent(Object(), Keep::World);
    }
    if (SceneObject* animated = Object()->FindChild("Animation")) {
        content->SetParent(animated);
    }
    // Taps land on the collider's object, deep in the look, while the behaviours sit on the
    // building's own object. The proxy carries the tap from one to the other.
    if (const BoxCollider* collider = content->GetInChildren<BoxCollider>()) {
        collider->Object()->GetOrAdd<OnClickProxy>()->SetTarget(Object());
    }
}

// The shadow was moved out of the content, so destroying the content would not take it along. The
// animation player belonged to the content, and its pointer is cleared with it; buildingAnimation
// is not part of the look and stays.
void Building::RemoveLook() {
    DestroyNow(content.Get());
    DestroyNow(shadow.Get());
    content = nullptr;
    contentAnimation = nullptr;
    shadow = nullptr;
}

// Returns to the item's own look, not to one that a component chose through ChooseLook.
void Building::RefreshBuildingPrefab() {
    SetBuildingPrefab(GetBuildingItem()->GetBuildingPrefabName());
}

void Building::RefreshVisibility() {
    const GameGround* ground = GameGround::Instance();
    // Visibility is touched only during tile editing; without a ground or in another mode, this
    // changes nothing.
    if (const auto* tiling = ground ? ground->GetGameMode<TileEditingMode>() : nullptr) {
        tiling->RefreshBuildingVisibility(*this);
    }
}

bool Building::HasContentAnimation(std::string_view name) const {
    // False too when the building has no look or the look has no player, so callers can ask at any
    // time.
    return contentAnimation && contentAnimation->HasClip(name);
}

void Building::PlayContentAnimation(std::string_view name) {
    Restart(contentAnimation, name);
}

void Building::QueueContentAnimation(std::string_view name) {
    if (contentAnimation) {
        contentAnimation->Queue(name);
    }
}

bool Building::IsContentAnimationPlaying(std::string_view name) const {
    return contentAnimation && contentAnimation->IsPlaying(name);
}

void Building::PlayAnimation(std::string_view name) {
    Restart(buildingAnimation, name);
}

void Building::QueueAnimation(std::string_view name) {
    if (buildingAnimation) {
        buildingAnimation->Queue(name);
    }
}

// The effect gets no parent: it appears where the building stands now and does not follow it
// later. Null when the template gives no object.
SceneObject* Building::CreateEffect(std::string_view effectName) const {
    SceneObject* effect = Instantiate(effectName);
    if (effect) {
        effect->SetPosition(Object()->Position());
    }
    return effect;
}

void Building::ShowPlacingEffects() {
    CreateEffect(kPlaceEffect);
    PlayAnimation(kPlaceAnimation);
    if (const GameSounds* sounds = GameSounds::Instance()) {
        Utils::AudioUtils::PlayOneShot(sounds->buildingPlace, AudioChannelType::Building);
    }
}
