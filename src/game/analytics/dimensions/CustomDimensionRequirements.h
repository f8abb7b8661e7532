#pragma once

/// The requirements that answer from the stored custom dimensions while the player's state is not loaded.
void RegisterCustomDimensionRequirements();
