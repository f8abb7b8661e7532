/*
 * Holds the dishes of an order being served and the moment serving began, from which the finish
 * time is worked out. Dishes from an order and dishes from saved ids both enter through AddDish,
 * so one filter covers them. The binary and the record format store the same two things, start
 * time and dish ids, while the duration stays in the description.
 */
#include "game/orders/restaurant/ServingOrderItem.h"

#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/LocalPlayer.h"
#include "game/orders/model/OrderItem.h"
#include "game/server/records/JsonSaveUtils.h"
#include "game/server/records/OrderNodes.h"
#include "game/server/saves/BinarySaveUtils.h"
#include "game/server/saves/SerializerUtils.h"

void ServingOrderItemDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Seconds("servingTime", servingTime);
}

Ptr<Item::BaseItem> ServingOrderItemDescription::CreateItem() {
    return CreateServingOrderItem();
}

Ptr<Item::ServingOrderItem> ServingOrderItemDescription::CreateServingOrderItem() {
    return Make<Item::ServingOrderItem>(this);
}

namespace Item {

void ServingOrderItem::StartServing(const OrderItem& orderItem, DateTime now) {
    // Adds one dish per order line, whatever count the line asks for.
    for (const OrderIngredient* line : orderItem.OrderIngredients()) {
        AddDish(line->ingredientItemDescription);
    }
    startTime = now;
}

// Computed on demand: a start at 12:00:00 with a servingTime of 90 ends at 12:01:30. Changing
// servingTime in the game data also moves the finish of servings already saved.
DateTime ServingOrderItem::GetFinishTime() const {
    return startTime.AddSeconds(As<ServingOrderItemDescription>(description)->servingTime);
}

void ServingOrderItem::Remove() {
    if (Owner()) {
        Owner()->RemoveItem(this);
    }
}

// An ingredient without a dish prefab is dropped, so there may be fewer dishes than order lines.
// Null is skipped too, which covers a saved id whose lookup yields nothing.
void ServingOrderItem::AddDish(IngredientItemDescription* ingredient) {
    if (ingredient && !ingredient->dishPrefab.empty()) {
        ingredients.emplace_back(ingredient);
    }
}

void ServingOrderItem::SetDishes(const std::vector<int>& ingredientIds) {
    ingredients.clear();
    for (const int id : ingredientIds) {
        AddDish(DescriptionDatabase::FindDescription<IngredientItemDescription>(id));
    }
}

std::vector<int> ServingOrderItem::DishIds() const {
    std::vector<int> ids;
    for (const IngredientItemDescription* ingredient : ingredients) {
        // Needs no null test, since AddDish keeps null out of the list.
        ids.push_back(ingredient->id);
    }
    return ids;
}

void ServingOrderItem::WriteSaveDataImpl(BinaryWriter& writer) {
    SerializerUtils::WriteDummySerializerHeader(writer);
    Utils::BinarySaveUtils::WriteDateTime(startTime, writer);
    Utils::BinarySaveUtils::WriteIntList(DishIds(), writer);
}

// Must read header, start time and ids in the order the writer put them.
void ServingOrderItem::ReadSaveDataImpl(BinaryReader& reader) {
    SerializerUtils::ReadDummySerializerHeader(reader);
    startTime = Utils::BinarySaveUtils::ReadDateTime(reader);
    SetDishes(Utils::BinarySaveUtils::ReadIntList(reader));
}

Ptr<ItemNode> ServingOrderItem::WriteSaveDataImpl() {
    const auto node = Make<ServingOrderItemNode>();
    node->startTime = Utils::JsonSaveUtils::WriteDateTime(startTime);
    node->ingredientIds = DishIds();
    return node;
}

void ServingOrderItem::ReadSaveDataImpl(const ItemNode& record) {
    const auto& node = RecordAs<ServingOrderItemNode>(record);
    startTime = Utils::JsonSaveUtils::ReadDateTime(node.startTime);
    SetDishes(node.ingredientIds);
}

}  // namespace Item
