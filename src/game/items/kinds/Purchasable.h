#pragma once

#include "engine/base/Handles.h"

class CostGroupDescription;

namespace Item {

/// Something with a price.
struct Purchasable {
    Ptr<CostGroupDescription> cost;
};

}  // namespace Item
