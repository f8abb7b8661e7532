/*
 * Credits social experience to the one relationship that a SocialExpLootContext names. IsValid
 * looks for the same item and relationship that AddToPlayer then uses, and AddToPlayer keeps the
 * context so that the slider and rewards made from this one still know the friend.
 */
#include "game/social/relationships/LootSocialExpReward.h"

#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/items/LocalPlayer.h"
#include "game/items/rewards/LootContext.h"
#include "game/social/relationships/RelationshipItem.h"
#include "game/social/relationships/menus/RelationshipSliderTarget.h"

namespace {

RelationshipItem* RelationshipsIn(const SocialExpLootContext* context) {
    return context && context->player ? context->player->FindItemWithType<RelationshipItem>() : nullptr;
}

}  // namespace

bool LootSocialExpReward::IsValid(LootContext& context) const {
    const auto* social = As<SocialExpLootContext>(&context);
    const RelationshipItem* relationships = RelationshipsIn(social);
    // The item is tested first: RelationshipsIn gives null without a context, so a found item
    // proves that social can be read.
    return relationships && !social->userId.empty() && relationships->TryGetRelationship(social->userId);
}

void LootSocialExpReward::AddToPlayer(LootContext& context) {
    // Replaced on each credit, even by null when the context is of another kind.
    // RelationshipManager reads it afterwards to find the relationship.
    socialExpLootContext = As<SocialExpLootContext>(&context);
    if (RelationshipItem* relationships = RelationshipsIn(socialExpLootContext.Get())) {
        relationships->TryAddSocialExp(socialExpLootContext->userId, amount);
    }
}

SceneObject* LootSocialExpReward::CreateIcon(SceneObject* container) {
    return Utils::SceneObjectUtils::InstantiateSceneObject("Resource/SocialExp", container);
}

SceneObject* LootSocialExpReward::GetRewardletTarget() const {
    RelationshipSliderTarget* slider = RelationshipSliderTarget::Instance();
    if (!slider) {
        return nullptr;
    }
    if (socialExpLootContext) {
        slider->ShowRelationship(socialExpLootContext->userId);
    }
    return slider->Object();
}

Ptr<LootReward> LootSocialExpReward::CreateLootReward(int newAmount) const {
    // The new reward takes the context along, so its icons turn the slider to the same friend.
    auto reward = Make<LootSocialExpReward>(newAmount);
    reward->socialExpLootContext = socialExpLootContext;
    return reward;
}
