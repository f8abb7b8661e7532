#pragma once

#include <string>

class InteractiveBuilding;

/// Reports what the player has his avatar do.
namespace InteractionAnalytics {

void SendItemInteraction(InteractiveBuilding& building);
void SendPlayerInteraction(const std::string& userId, const std::string& interactionType);

}  // namespace InteractionAnalytics
