#pragma once

#include <string>
#include <vector>

#include "engine/base/EnumNames.h"

NAMED_ENUM(DiffType, Update, Add, Delete);

/// One difference between two versions of a description.
struct DiffToolResult {
    int descriptionId = 0;
    std::string descriptionName;
    std::string category;
    std::string variableName;
    std::string oldValue;
    std::string newValue;
    DiffType diffType = DiffType::Update;
};

using DiffToolResults = std::vector<DiffToolResult>;

/// The texts that stand for missing values in a difference.
namespace DiffToolConstants {

inline constexpr char NO_LOOT[] = "NO LOOT";
inline constexpr char NULL_VALUE[] = "NULL";
inline constexpr char NOT_IN_SHOP[] = "NOT IN SHOP";
inline constexpr char UNSELLABLE[] = "UNSELLABLE";

}  // namespace DiffToolConstants
