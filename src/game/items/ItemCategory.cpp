/*
 * Compares item categories and subcategories with a filter and lists the values a filter covers,
 * through two templates that both enums share. Any is a wildcard on either side of a comparison.
 * The enums part ways in Expand, where a category None gives an empty list and a subcategory None
 * comes back as itself.
 */
#include "game/items/ItemCategory.h"

namespace {

template <class Category>
bool Matches(Category filter, Category value) {
    return filter == Category::Any || value == Category::Any || filter == value;
}

template <class Category>
std::vector<Category> ValuesOf(Category filter) {
    if (filter != Category::Any) {
        return {filter};
    }
    std::vector<Category> allCategories = EnumValues<Category>();
    std::erase(allCategories, Category::Any);
    return allCategories;
}

}  // namespace

bool ItemCategoryExtensions::CompareEqual(ItemCategory filter, ItemCategory value) {
    return Matches(filter, value);
}

std::vector<ItemCategory> ItemCategoryExtensions::Expand(ItemCategory filter) {
    return filter == ItemCategory::None ? std::vector<ItemCategory>() : ValuesOf(filter);
}

bool ItemSubcategoryExtensions::CompareEqual(ItemSubcategory filter, ItemSubcategory value) {
    return Matches(filter, value);
}

std::vector<ItemSubcategory> ItemSubcategoryExtensions::Expand(ItemSubcategory filter) {
    return ValuesOf(filter);
}
