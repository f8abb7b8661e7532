/*
 * Puts a model under the actor, dresses it from gameActorItem and shows or hides it.
 * SetActorContent comes first, as it sets the actorContent and bodyParts that the dressing methods
 * work on. Clothes are read from the item for the outfit held in the actor, which can differ from
 * the item's own outfit. Visibility is kept in hidden and applied to the objects in hideParts.
 */
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/GameActor.h"
#include "game/actors/GameActorItem.h"
#include "game/actors/animation/FacialExpressionUtils.h"
#include "game/avatars/AvatarItemDescription.h"
#include "game/avatars/BodyParts.h"
#include "game/avatars/PuppetUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/world/editing/tiles/TileEditingMode.h"
#include "game/world/ground/GameGround.h"

// Content must not be null. The old model leaves hideParts before it is destroyed, so that
// SetVisible does not reach it.
void GameActor::SetActorContent(SceneObject* content) {
    if (actorContent) {
        std::erase(hideParts, actorContent.Get());
        actorContent->SetParent(nullptr);
        Destroy(actorContent.Get());
    }
    // The getters search just when these are null, so clearing them makes the next call look in
    // the new model.
    gameActorAnimation = nullptr;
    gameActorAnimator = nullptr;

    actorContent = content;
    bodyParts = content->GetInChildren<BodyParts>();
    content->SetLayerOfTree(Layers::Named("GameActor"));
    content->SetParent(Object());
    content->SetActive(!hidden);
    hideParts.emplace_back(content);
}

Gender GameActor::GetGender() const {
    return gameActorItem->gender;
}

void GameActor::SetGender(Gender gender) {
    // Assigned directly: the item's own SetGender would also replace the clothes and the body
    // size.
    gameActorItem->gender = gender;
    gameActorItem->SaveGender();
}

void GameActor::ChangeOutfit(OutfitType value) {
    outfit = value;
    RefreshAvatarItems();
}

void GameActor::SetDefaultOutfit(OutfitType value) {
    // An actor that wears its default follows the new one, while one that was put in another
    // outfit keeps it. The comparison needs the old default, so that is overwritten last.
    if (outfit == defaultOutfit) {
        ChangeOutfit(value);
    }
    defaultOutfit = value;
}

void GameActor::RefreshAvatarItems() {
    if (bodyParts) {
        ApplyAvatarItems(gameActorItem->GetAvatarItemDescriptions(outfit));
    }
}

void GameActor::ApplyAvatarItems(const std::vector<Ptr<AvatarItemDescription>>& items) {
    if (!bodyParts) {
        return;
    }
    // Parts are searched among the active objects, so a hidden model is shown for as long as it is being dressed.
    actorContent->SetActive(true);
    PuppetUtils::ApplyAvatarItems(bodyParts, items);
    RefreshBodySize();
    actorContent->SetActive(!hidden);
}

void GameActor::ApplyAvatarItem(AvatarItemDescription* item) {
    PuppetUtils::AvatarItems worn = gameActorItem->GetAvatarItemDescriptions(outfit);
    PuppetUtils::ApplyAvatarItem(item, bodyParts, worn, outfit, GetGender());
}

void GameActor::ApplyAvatarItem(int avatarItemId) {
    ApplyAvatarItemsInTurn({avatarItemId});
}

void GameActor::ApplyAvatarItemsInTurn(const std::vector<int>& avatarItemIds) {
    // One list, built for this call, serves all the ids; the item's equipped entries are not
    // changed. Unknown ids are skipped.
    PuppetUtils::AvatarItems worn = gameActorItem->GetAvatarItemDescriptions(outfit);
    for (const int id : avatarItemIds) {
        if (auto* item = DescriptionDatabase::FindDescription<AvatarItemDescription>(id)) {
            PuppetUtils::ApplyAvatarItem(item, bodyParts, worn, outfit, GetGender());
        }
    }
}

void GameActor::RefreshBodySize() {
    SetBodySize(gameActorItem->bodySize);
}

void GameActor::SetBodySize(int size) {
    PuppetUtils::SetBodySize(actorContent, size);
}

void GameActor::SetAvatarOutfit(SceneObject* avatar, std::optional<OutfitType> shownOutfit) const {
    // An explicit outfit wins, then the actor's default if it is a named enumerator, then the
    // item's outfit.
    const OutfitType usual = HasEnumName(defaultOutfit) ? defaultOutfit : gameActorItem->outfit;
    PuppetUtils::ApplyAvatarItems(avatar->GetInChildren<BodyParts>(),
                                  gameActorItem->GetAvatarItemDescriptions(shownOutfit.value_or(usual)));
    PuppetUtils::SetBodySize(avatar, gameActorItem->bodySize);
}

void GameActor::SetExpression(int index) {
    using namespace FacialExpressionUtils;
    SceneObject* head = bodyParts ? bodyParts->GetBodyPart(kHeadBodyPart) : nullptr;
    FacialExpressionUtils::SetExpression(index, head, kFaceMaterialIndex, kFaceTextureId);
}

void GameActor::SetVisible(bool visible) {
    // The two flags have opposite senses, so unequal means nothing to do: with hidden false,
    // SetVisible(true) returns here, while SetVisible(false) goes on.
    if (hidden != visible) {
        return;
    }
    hidden = !visible;
    for (SceneObject* part : hideParts) {
        if (part) {
            part->SetActive(visible);
        }
    }
}

void GameActor::RefreshVisibility() {
    const GameGround* ground = GameGround::Instance();
    if (const auto* tiling = ground ? ground->GetGameMode<TileEditingMode>() : nullptr) {
        tiling->RefreshGameActorVisibility(*this);
    }
}

void GameActor::SetActive(bool active) {
    Container()->SetActive(active);
}

bool GameActor::IsDisabled() const {
    return !Object()->IsActiveInScene();
}
