/*
 * Shows granted rewards as icons that slide out of a source, pause and fly to a target, and
 * applies each reward as its rewardlet ends. CreateFromRewards resets the group state and makes a
 * rewardlet for each reward with an icon; every rewardlet uses and advances that shared state in
 * OnStarted. Tween callbacks and tasks then lead through slide, countdown and launch. Launch and
 * the exits for a lost target end in Destroy, which passes the reward to the local player.
 */
#include "game/items/rewards/Rewardlet.h"

#include <cmath>

#include "engine/animation/ClipPlayer.h"
#include "engine/base/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/templates/Template.h"
#include "game/foundation/audio/AudioUtils.h"
#include "game/foundation/audio/GameSounds.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/items/LocalPlayer.h"
#include "game/items/drops/RandomDropManager.h"
#include "game/items/loot/Lootable.h"
#include "game/items/rewards/Loots.h"
#include "game/ui/flying/FlyIcon.h"
#include "game/ui/flying/FlyTargets.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/Menus.h"
#include "game/world/cameras/CameraUtils.h"

namespace {

constexpr float kSlideDistance = 75;
// An eighth of a turn, so eight icons fill the circle and the ninth sets off in the direction of
// the first, 1.6 seconds after it.
constexpr float kFanAngleRad = kPi / 4;
constexpr float kFanDelaySeconds = 0.2f;
constexpr float kDefaultSlideDelaySeconds = 0.5f;
constexpr float kInFrontZ = -1;

/// How far the current group has fanned out.
struct RewardletGroup {
    float lastAngleRad = 0;
    float lastDelaySeconds = 0;
};

// Without a local player the reward is not applied.
void Apply(LootReward* reward) {
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (player && reward) {
        player->ApplyLootReward(reward);
    }
}

}  // namespace

void Rewardlet::CreateFromReward(LootReward* reward, SceneObject* source) {
    // An icon is asked for only when there are both a reward and a source. Otherwise, or when no
    // icon comes back, the reward is applied at once, and Apply ignores a null one.
    if (SceneObject* icon = reward && source ? reward->CreateRewardletIcon(nullptr) : nullptr) {
        AddTo(icon, source, reward->GetRewardletTarget(), reward);
    } else {
        Apply(reward);
    }
}

void Rewardlet::CreateFromRewards(const LootRewards& rewards, SceneObject* source, bool randomDrop) {
    if (!source) {
        return;
    }
    StartNewGroup();
    // The copy keeps the loop valid should applying a reward change the list that was passed in.
    for (LootReward* reward : LootRewards(rewards)) {
        CreateFromReward(reward, source);
    }
    if (RandomDropManager* drops = RandomDropManager::Instance(); drops && randomDrop) {
        // The drops join the same group, so their icons continue the fan where the rewards left
        // off.
        for (LootReward* reward : drops->CreateNextRandomDropRewardletRewards()) {
            CreateFromReward(reward, source);
        }
    }
}

void Rewardlet::CreateFromLoots(Loots* loots, SceneObject* source, bool randomDrop, AnalyticsEvent* earnSource) {
    LocalPlayer* player = MainController::GetLocalPlayer();
    // The loots are credited before the source is looked at, so a null source leaves them pending
    // but already taken from `loots`. Without loots or a player the list is empty, and a random
    // drop can still appear.
    CreateFromRewards(loots && player ? loots->CreateRewardletRewards(*player, earnSource) : LootRewards(), source,
                      randomDrop);
}

LootRewards Rewardlet::CreateRewardletRewards(const Lootable* lootable, AnalyticsEvent* earnSource) {
    LocalPlayer* player = MainController::GetLocalPlayer();
    const Ptr<Loots> loots = lootable ? lootable->CreateLoots() : nullptr;
    return loots && player ? loots->CreateRewardletRewards(*player, earnSource) : LootRewards();
}

void Rewardlet::StartNewGroup() {
    PerRun<RewardletGroup>() = {};
}

bool Rewardlet::IsTargetActive() const {
    return target && target->IsActiveInScene();
}

SceneObject* Rewardlet::CreateRoot() {
    return SceneObject::Create("Rewardlet", Menus::IngameUIPanelForeground());
}

void Rewardlet::SetUp(SceneObject* icon, SceneObject* source, SceneObject* flyTarget, LootReward* reward) {
    // Position and camera are copied here, so later frames do not need the source.
    originatorPosition = source->Position();
    originatorCamera = Utils::CameraUtils::GetCameraForLayer(source->Layer());
    target = flyTarget;
    lootReward = reward;

    // The root follows the source and "Move" carries the slide offset, so the two movements do not
    // overwrite each other. The icon hangs in the container below "Move", or directly under "Move"
    // when the container cannot be made.
    move = SceneObject::Create("Move", Object());
    SceneObject* container = Instantiate("UI/RewardletContainer", move);
    rewardletAnimation = container ? container->Get<ClipPlayer>() : nullptr;
    icon->SetParent(container ? container : move.Get());
    MenuUtils::SetUILayer(Object());
    // It has no place yet, and must not be seen in the middle of the screen meanwhile.
    move->SetActive(false);
}

void Rewardlet::OnStarted() {
    uiCamera = MainController::GetUICamera();
    FollowOriginator();
    if (rewardletAnimation && rewardletAnimation->HasClip(rewardletAnimationClipName)) {
        // The slide takes as long as the clip that starts with it. Without the clip the default of
        // 0.5 seconds stands.
        slideDuration = rewardletAnimation->Length(rewardletAnimationClipName);
    }

    RewardletGroup& group = PerRun<RewardletGroup>();
    // The first icon moves to (75, 0) without delay, the second to about (53, -53) after 0.2
    // seconds, the third to (0, -75) after 0.4. The group advances only after its values are used.
    const Vec3 offset = kSlideDistance * Vec3(std::cos(group.lastAngleRad), std::sin(group.lastAngleRad), 0);
    Tweens::LocalPosition(move, offset, slideDuration)
        .After(group.lastDelaySeconds)
        .With(Ease::OutQuad)
        .OnStart(Bind(this, &Rewardlet::OnSlideStart))
        .OnComplete(Bind(this, &Rewardlet::OnSlideEnd));
    group.lastAngleRad -= kFanAngleRad;
    group.lastDelaySeconds += kFanDelaySeconds;
}

// Runs again each late frame, so the icon stays over its origin while a camera moves. The position
// goes from the source's camera to the UI camera, then into the parent's space, where a fixed
// depth replaces z.
void Rewardlet::FollowOriginator() {
    const Vec3 world =
        Utils::SceneObjectUtils::TranslatePositionFromCameraToCamera(originatorPosition, originatorCamera, uiCamera);
    const Vec3 local = Object()->Parent() ? Object()->Parent()->ToLocal(world) : world;
    Object()->SetLocalPosition({local.x, local.y, kInFrontZ});
}

void Rewardlet::OnSlideStart() {
    // The target may have gone during the fan delay. Destroy kills the tweens of `move`, so it
    // waits a frame instead of running inside a callback of one of them. The icon stays hidden,
    // and the reward is still applied.
    if (!target) {
        StartTask(DestroyNextFrame());
        return;
    }
    move->SetActive(true);
    if (rewardletAnimation) {
        rewardletAnimation->Play(rewardletAnimationClipName);
    }
    if (const GameSounds* sounds = GameSounds::Instance()) {
        Utils::AudioUtils::PlayOneShot(sounds->spawnItem, AudioChannelType::Environment);
    }
    FlyIconTarget::NotifyRewardletStart(target);
}

void Rewardlet::OnSlideEnd() {
    StartTask(CountDownToFlyIcon());
}

Task Rewardlet::DestroyNextFrame() {
    co_await NextFrame();
    Destroy();
}

Task Rewardlet::CountDownToFlyIcon() {
    co_await Seconds(lootReward ? lootReward->GetSlideDelay() : kDefaultSlideDelaySeconds);
    // The target is tested again, because it can also disappear during the slide or the pause.
    if (target) {
        Launch();
    } else {
        Destroy();
    }
}

void Rewardlet::Launch() {
    // `move` leaves the root before Destroy removes it, so the icon outlives the rewardlet and
    // flies on from the same place on screen.
    move->SetParent(Object()->Parent(), Keep::World);
    FlyIcon::AddTo(move, move, target)->destroyOnTargetInactive = true;
    if (lootReward) {
        Utils::AudioUtils::PlayOneShot(lootReward->GetRewardletAudioClip(), AudioChannelType::UI_Collect);
    }
    Destroy();
}

void Rewardlet::Destroy() {
    Tweens::KillAll(move);
    ::Destroy(Object());
    // Taking the reward out of the member means that a second call applies nothing.
    Apply(std::exchange(lootReward, nullptr));
}
