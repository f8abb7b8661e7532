#pragma once

#include <optional>
#include <vector>

#include "game/gamedata/descriptions/DescriptionDatabase.h"

/// Every description of one class, found on first use and kept even when the game data are reloaded.
template <class T>
class DescriptionCache {
public:
    const std::vector<Ptr<T>>& Descriptions() const {
        if (!descriptions) {
            descriptions = DescriptionDatabase::FindDescriptions<T>();
        }
        return *descriptions;
    }

private:
    mutable std::optional<std::vector<Ptr<T>>> descriptions;
};
