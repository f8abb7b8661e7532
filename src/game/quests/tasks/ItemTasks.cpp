/*
 * Measures two kinds of quest task against what the player holds. A delivery task follows the
 * stock until the ingredients are handed in or the task is skipped; both ways go through
 * TakeIngredients, which empties the stock and sets the saved flag. An ownership task saves no
 * state of its own and recounts stock and worn items on each query, so it can become incomplete
 * again.
 */
#include "game/quests/tasks/ItemTasks.h"

#include <algorithm>

#include "game/actors/GameActorItem.h"
#include "game/avatars/AvatarItemDescription.h"
#include "game/avatars/shop/AvatarShopMenu.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/LocalPlayer.h"
#include "game/market/shop/ToolTipOpenBuildingShop.h"
#include "game/production/ProductionLinks.h"
#include "game/quests/model/Quest.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/QuestNodes.h"
#include "game/world/catalogue/ShopItemDescription.h"

void ConsumeIngredientTaskDescription::DeclareFields(XmlFields& fields) {
    QuestTaskDescription::DeclareFields(fields);
    fields.Attribute("ingredientId", ingredientId);
    fields.Attribute("skipCash", skipCash);
}

ItemDescription* ConsumeIngredientTaskDescription::GetIngredient() const {
    return DescriptionDatabase::FindDescription<ItemDescription>(ingredientId);
}

SceneObject* ConsumeIngredientTaskDescription::CreateIcon(SceneObject* parent) const {
    // The ingredient is looked up only when no icon is configured. If it isn't found, the base
    // makes the icon.
    ItemDescription* ingredient = iconPrefab.empty() ? GetIngredient() : nullptr;
    return ingredient ? ingredient->CreateIcon(parent) : QuestTaskDescription::CreateIcon(parent);
}

Ptr<QuestTask> ConsumeIngredientTaskDescription::CreateQuestTask(Quest& quest) {
    return Make<ConsumeIngredientTask>(quest, this);
}

int ConsumeIngredientTask::IngredientId() const {
    return DescriptionAs<ConsumeIngredientTaskDescription>().ingredientId;
}

// With a count of 5, a stock of 3 gives 3 and a stock of 8 gives 5. Once complete it stays at 5,
// although the ingredients are gone.
int ConsumeIngredientTask::GetProgress() const {
    return complete ? description->count : std::min(Owner().GetItemCount(IngredientId()), description->count);
}

// False after completion, so that a second request cannot take the ingredients again.
bool ConsumeIngredientTask::CanComplete() const {
    return !complete && GetProgress() >= description->count;
}

bool ConsumeIngredientTask::TryComplete() {
    if (!CanComplete()) {
        return false;
    }
    ValidationManager::Instance()->CompleteQuestTask(GetQuest().Id(), description->id);
    TakeIngredients();
    ReportCompleted();
    // Fired last, so that listeners find the task complete and the stock already reduced.
    CompleteEvent.Fire(this);
    return true;
}

// Returns a price per unit, not the total. A skipCash of 3 gives 3; with 0 the ingredient's cash
// price is used, or 0 if the ingredient is unknown.
int ConsumeIngredientTask::GetSkipCash() const {
    const auto& delivery = DescriptionAs<ConsumeIngredientTaskDescription>();
    if (delivery.skipCash >= 1) {
        return delivery.skipCash;
    }
    const ItemDescription* ingredient = delivery.GetIngredient();
    return ingredient ? ingredient->GetCashCost() : 0;
}

void ConsumeIngredientTask::Skip() {
    ValidationManager::Instance()->SkipConsumeIngredientQuestTask(GetQuest().Id(), description->id);
    TakeIngredients();
    CompleteEvent.Fire(this);
}

void ConsumeIngredientTask::TakeIngredients() {
    // Has to be read before the flag is set. With 3 of 5 units in stock this removes 3; after the
    // flag, GetProgress would answer 5.
    if (const int held = GetProgress(); held > 0) {
        Owner().RemoveItem(IngredientId(), held);
    }
    complete = true;
}

Ptr<ToolTipLink> ConsumeIngredientTask::CreateToolTipLink() const {
    return Make<ToolTipOpenIngredientProducer>(IngredientId());
}

void ConsumeIngredientTask::SetReplacementText() const {
    SetReplacementName("name", IngredientId());
    QuestTask::SetReplacementText();
}

Ptr<QuestTaskNode> ConsumeIngredientTask::CreateQuestTaskNode() const {
    const auto node = Make<ConsumeIngredientTaskNode>();
    node->complete = complete;
    return node;
}

// A record of another type, or none of this task's, counts as not complete.
void ConsumeIngredientTask::ReadSaveData(const Utils::JsonNode& record) {
    const auto* node = As<const ConsumeIngredientTaskNode>(&record);
    complete = node && node->complete;
    QuestTask::ReadSaveData(record);
}

void OwnItemTaskDescription::DeclareFields(XmlFields& fields) {
    QuestTaskDescription::DeclareFields(fields);
    fields.ChildTexts("itemId", itemIds);
}

Ptr<QuestTask> OwnItemTaskDescription::CreateQuestTask(Quest& quest) {
    return Make<OwnItemTask>(quest, this);
}

bool OwnItemTask::ListsItem(int itemId) const {
    // Begin and end come from separate calls, which works only because ItemIds returns a reference
    // to the same vector.
    return std::find(ItemIds().begin(), ItemIds().end(), itemId) != ItemIds().end();
}

// Accepts null, so that GetProgress can pass on a lookup that found no avatar item.
bool OwnItemTask::HasAvatarItemEquipped(const AvatarItemDescription* avatarItem) const {
    const Item::GameActorItem* avatar = avatarItem ? Owner().GetGameActorItem() : nullptr;
    return avatar && avatar->FindEquippedAvatarItem(avatarItem->id);
}

// Adds up all listed items, so different ones can fill the count together. With a count of 3, one
// unit each of two items and one of them also worn make 1 + 1 + 1 = 3. The sum is not capped at
// the count.
int OwnItemTask::GetProgress() const {
    int progress = 0;
    for (int itemId : ItemIds()) {
        progress += Owner().GetItemCount(itemId, description->count);
        if (HasAvatarItemEquipped(DescriptionDatabase::FindDescription<AvatarItemDescription>(itemId))) {
            ++progress;
        }
    }
    return progress;
}

// Leads to the first listed item only. An item that the shop doesn't know has no link.
Ptr<ToolTipLink> OwnItemTask::CreateToolTipLink() const {
    auto* item = DescriptionDatabase::FindDescription<ShopItemDescription>(FirstItemId());
    if (!item) {
        return nullptr;
    }
    // Categories that are placed in the building share one shop; the others go to the avatar shop.
    switch (item->category) {
        case ItemCategory::Workstation:
        case ItemCategory::Indoor:
        case ItemCategory::Outdoor:
        case ItemCategory::Premium:
        case ItemCategory::Construction:
            return Make<ToolTipOpenBuildingShop>(item);
        default:
            return Make<ToolTipOpenAvatarShop>();
    }
}

void OwnItemTask::SetReplacementText() const {
    // The text has room for one name, so the first item stands for the whole list.
    SetReplacementName("name", FirstItemId());
    QuestTask::SetReplacementText();
}

Ptr<QuestTaskNode> OwnItemTask::CreateQuestTaskNode() const {
    return Make<OwnItemTaskNode>();
}
