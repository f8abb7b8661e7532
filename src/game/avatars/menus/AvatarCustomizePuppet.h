#pragma once

#include "engine/base/Math.h"
#include "engine/templates/Template.h"
#include "game/actors/animation/GameActorAnimationTrigger.h"
#include "game/avatars/OutfitType.h"
#include "game/ui/menus/MenuElement.h"

class AvatarItemDescription;
class StateAnimator;

namespace Item {
class GameActorItem;
}

/// Where the puppet's container stands, so that the part being dressed is in view.
struct PuppetPose {
    Vec3 position{};
    Vec3 eulerAngles{};
    Vec3 scale{1, 1, 1};
};

/// The large figure on which items are tried. A drag turns it. It never changes the actor that it shows.
class AvatarCustomizePuppet : public MenuElement {
public:
    using Trigger = AvatarCustomizationAnimationTrigger;

    static constexpr float ANGLE_RESET_WAIT_TIME = 2;
    static constexpr float ANGLE_RESET_DURATION = 2;

    /// Takes effect at the next refresh.
    void Show(Item::GameActorItem* actor, OutfitType outfit);
    /// Shows what the actor really wears.
    void RefreshPuppet();
    void RefreshPuppetBodySize(int size);
    /// Takes off a preview and puts on the next. Either may be null.
    void ReplaceAvatarItem(AvatarItemDescription* previousItem, AvatarItemDescription* newItem);
    /// Nothing is previewed until it has changed.
    void ChangeOutfit(OutfitType outfit);

    void AnimatePuppet(Trigger trigger);
    void ForceAnimatePuppet(Trigger trigger);
    bool IsPuppetAnimationPlaying(Trigger trigger) const;
    void PlayChangeAnimation(const AvatarItemDescription& item);

    PuppetPose Pose() const;
    void MovePuppetToTarget(float duration, const PuppetPose& pose);

    SceneObject* Puppet() const { return puppet; }
    OutfitType DisplayOutfit() const { return displayOutfit; }

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;

private:
    void OnPress(bool pressed);
    void OnDrag(Vec2 delta);
    void ChooseController();
    void MoveToInterface();
    Task PlayOutfitChange();
    Task TurnBack();

    Ref<SceneObject> puppetContainer;
    Template puppetPrefab;
    std::string maleAnimatorController;
    std::string femaleAnimatorController;

    Ptr<Item::GameActorItem> gameActorItem;
    Ref<SceneObject> puppet;
    Ref<StateAnimator> animator;
    OutfitType displayOutfit = OutfitType::Casual;
    bool skipReplaceAvatarItem = false;
    bool isStarted = false;
    TaskHandle outfitChange;
    TaskHandle turningBack;
};
