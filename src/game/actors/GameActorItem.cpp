/*
 * Builds scene models and actors from a character's data, and converts that data to and from its
 * saved node. CreateGameActor instantiates the prefab and hands it to the GameActor of a new
 * container, while CreateIcon makes a dressed model with no actor. SaveGender, SaveBodySize and
 * SetOutfit report to analytics and to ValidationManager. The character's fields travel in
 * GameActorItemNode, as the binary form written here is just a dummy header.
 */
#include "game/actors/GameActorItem.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/ActorDescription.h"
#include "game/actors/GameActor.h"
#include "game/actors/animation/AnimatorUtils.h"
#include "game/analytics/AnalyticsEventUtils.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/avatars/BodyParts.h"
#include "game/avatars/EquippedAvatarItem.h"
#include "game/avatars/PuppetUtils.h"
#include "game/foundation/assets/AssetBundleDatabase.h"
#include "game/foundation/assets/LoadableObjectDatabase.h"
#include "game/foundation/assets/SceneObjectDatabase.h"
#include "game/foundation/components/OnClickProxy.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/ActorNodes.h"
#include "game/server/saves/SerializerUtils.h"

namespace Item {
namespace {

constexpr std::string_view kContainerTemplate = "Actors/GameActorContainer";

}  // namespace

GameActorItem::GameActorItem(ActorDescription* description) : BaseItem(description) {}

ActorDescription* GameActorItem::GetActorDescription() const {
    return As<ActorDescription>(description);
}

GameActor* GameActorItem::CreateGameActor(GameGround* ground, SceneObject* parent) {
    // The model is made first and without a parent, so a failed load returns before a container
    // exists. SetActorContent attaches it to the actor later.
    SceneObject* model = InstantiateGameActorGameObject(nullptr);
    if (!model) {
        return nullptr;
    }
    SceneObject* container = SceneObjectDatabase::Instance()->InstantiateSceneObject(kContainerTemplate, parent);
    container->SetName(model->Name());
    GameActor* actor = container->GetInChildren<GameActor>();
    actor->Initialize(this, ground);
    actor->SetActorContent(model);
    // The collider sits on the model but clicks are meant for the actor, so a proxy on the
    // collider's object gets the actor's object as its target.
    if (const BoxCollider* collider = model->GetInChildren<BoxCollider>()) {
        collider->Object()->GetOrAdd<OnClickProxy>()->SetTarget(actor->Object());
    }
    CreateGameObjectComponents(actor->Object());
    return actor;
}

SceneObject* GameActorItem::InstantiateGameActorGameObject(SceneObject* parent) {
    SceneObject* model = AssetBundleDatabase::InstantiateSceneObject(GetActorDescription()->prefabName, parent);
    if (model) {
        OverrideAnimatorController(model);
    }
    return model;
}

// The prefab keeps its own controller when the description names none, the model has no animator
// or the database does not know the name.
void GameActorItem::OverrideAnimatorController(SceneObject* model) const {
    const std::string& name = GetActorDescription()->animatorController;
    StateAnimator* animator = model->GetInChildren<StateAnimator>();
    if (name.empty() || !animator) {
        return;
    }
    if (MotionController* controller = AnimationControllerDatabase::Instance()->GetObject(name)) {
        animator->SetController(controller);
    }
}

SceneObject* GameActorItem::CreateIcon(SceneObject* parent) {
    return CreateIcon(parent, GameActorAnimationTrigger::IdleLong);
}

SceneObject* GameActorItem::CreateIcon(SceneObject* parent, GameActorAnimationTrigger trigger) {
    SceneObject* model = InstantiateGameActorGameObject(parent);
    if (!model) {
        return nullptr;
    }
    // An icon shows the Casual clothes, whatever outfit is currently selected. With Invalid as the
    // trigger, no animation is started.
    PuppetUtils::ApplyAvatarItems(model->GetInChildren<BodyParts>(), GetAvatarItemDescriptions(OutfitType::Casual));
    if (trigger != GameActorAnimationTrigger::Invalid) {
        AnimatorUtils::PlayAnimation(model->GetInChildren<StateAnimator>(), EnumName(trigger));
    }
    return model;
}

bool GameActorItem::SetGender(Gender value) {
    if (value == gender) {
        return false;
    }
    // The gender must be set before the clothes are drawn, since EquipRandomFreeAvatarItems
    // filters by it. The event comes last, so that listeners see the new clothes and size.
    gender = value;
    EquipRandomFreeAvatarItems();
    SetRandomBodySize();
    GenderChangedEvent.Fire();
    return true;
}

// A draw equal to the present gender changes nothing, not even the clothes. From ANY, which is not
// among the choices, either draw counts as a change.
void GameActorItem::SetRandomGender() {
    SetGender(Utils::RandomUtils::PickRandom(std::array{Gender::MALE, Gender::FEMALE}));
}

void GameActorItem::SaveGender() {
    ZarvoAnalyticsEvent event(AnalyticsEventName::setGender, Owner());
    event.AddParam(AnalyticsEventParameter::characterGender, EnumName(gender));
    event.Send();
    // The whole node is sent, because the item's SetGender changes the clothes and body size too.
    // SaveBodySize sends just the one number.
    ValidationManager::Instance()->ChangeGender(Uid(), CreateNode());
}

bool GameActorItem::SetBodySize(int size) {
    // The exchange returns the old size: going from 40 to 60 compares 40 with 60 and gives true,
    // and setting 60 again gives false.
    return std::exchange(bodySize, size) != size;
}

void GameActorItem::SetRandomBodySize() {
    bodySize = Random::Range(0, kMaxBodySize + 1);
}

void GameActorItem::SaveBodySize() {
    ZarvoAnalyticsEvent event(AnalyticsEventName::setCharacterShape, Owner());
    event.AddParam(AnalyticsEventParameter::characterShape, bodySize);
    event.Send();
    ValidationManager::Instance()->ChangeBodySize(Uid(), bodySize);
}

void GameActorItem::SetOutfit(OutfitType value) {
    if (value == outfit) {
        return;
    }
    // Assigned before the reports, which read the field.
    outfit = value;
    ValidationManager::Instance()->SetOutfit(Uid(), static_cast<int>(outfit));

    ZarvoAnalyticsEvent event(AnalyticsEventName::outfitCategorySelected, Owner());
    event.AddParam(AnalyticsEventParameter::outfitCategory, EnumName(outfit));
    event.AddParam(AnalyticsEventParameter::characterGender, EnumName(gender));
    AnalyticsEventUtils::AddOutfitParams(event, *this, outfit);
    event.Send();
}

Ptr<GameActorItemNode> GameActorItem::CreateNode() {
    return As<GameActorItemNode>(WriteSaveData());
}

void GameActorItem::WriteSaveDataImpl(BinaryWriter& writer) {
    SerializerUtils::WriteDummySerializerHeader(writer);
}

// Has to mirror the writer above, so that whatever follows in the stream is read from the right
// place.
void GameActorItem::ReadSaveDataImpl(BinaryReader& reader) {
    SerializerUtils::ReadDummySerializerHeader(reader);
}

Ptr<ItemNode> GameActorItem::WriteSaveDataImpl() {
    const Ptr<GameActorItemNode> node = Make<GameActorItemNode>();
    node->gender = static_cast<int>(gender);
    node->bodySize = bodySize;
    node->outfit = static_cast<int>(outfit);
    node->equippedAvatarItems = {};
    for (const EquippedAvatarItem* entry : equippedAvatarItems) {
        node->equippedAvatarItems.push_back(entry->WriteSaveData());
    }
    return node;
}

void GameActorItem::ReadSaveDataImpl(const ItemNode& record) {
    const auto* node = As<GameActorItemNode>(&record);
    if (!node) {
        return;
    }
    gender = static_cast<Gender>(node->gender);
    bodySize = node->bodySize;
    // A number that names no outfit is dropped, and the item keeps the one it has, which is Casual
    // in a new item.
    if (HasEnumName(static_cast<OutfitType>(node->outfit))) {
        outfit = static_cast<OutfitType>(node->outfit);
    }
    // Entries without a description are left out, because the wardrobe methods dereference it
    // unchecked.
    for (const Ptr<EquippedAvatarItemNode>& entryNode : node->equippedAvatarItems) {
        const Ptr<EquippedAvatarItem> entry = Make<EquippedAvatarItem>();
        entry->ReadSaveData(*entryNode);
        // A newer version of the game may know items that this one does not.
        if (entry->description) {
            equippedAvatarItems.push_back(entry);
        }
    }
}

}  // namespace Item
