#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Handles.h"

class DateTime;
class ItemDescription;

/// One thing that a level brings, or one that stands for several.
struct LevelUnlock {
    /// Whose icon is shown; none for new land.
    Ptr<ItemDescription> item;
    std::string nameId;
    std::string toolTipId;
    /// How many it stands for; 0 for itself alone.
    int count = 0;
};

namespace LevelUnlocks {

/// Premium buildings and decorations are left out once there are this many others.
inline constexpr std::size_t MAX_LEVELUP_ENTRIES = 6;

/// The texts of the entries that stand for new land and for decorations; a suffix gives the count's or the tooltip's.
inline constexpr std::string_view NEW_EXPANSION = "LevelUpNewExpansion";
inline constexpr std::string_view NEW_DECOR = "LevelUpNewDecor";
inline constexpr std::string_view MULTIPLE_SUFFIX = "Multiple";
inline constexpr std::string_view TOOLTIP_SUFFIX = "ToolTip";

/// What is new at exactly this level: land, workstations, ingredients, premium buildings and decorations, in this
/// order.
std::vector<LevelUnlock> At(int level, DateTime now);

}  // namespace LevelUnlocks
