/*
 * Asks a building's pathing modifier about a step, with opposite answers where there is none: the
 * negated test lets a walker standing inside get out, the plain one keeps others from stepping in.
 */
#include "game/world/buildings/IBuilding.h"

namespace IBuildingExtension {

bool IsPassableFromSelf(const IBuilding& building, int fromSelfGridX, int fromSelfGridY, int toGridX, int toGridY) {
    const IPathingModifier* modifier = building.PathingModifier();
    return !modifier || modifier->IsPassableFromSelf(fromSelfGridX, fromSelfGridY, toGridX, toGridY);
}

bool IsPassableToSelf(const IBuilding& building, int fromGridX, int fromGridY, int toSelfGridX, int toSelfGridY) {
    const IPathingModifier* modifier = building.PathingModifier();
    return modifier && modifier->IsPassableToSelf(fromGridX, fromGridY, toSelfGridX, toSelfGridY);
}

}  // namespace IBuildingExtension
