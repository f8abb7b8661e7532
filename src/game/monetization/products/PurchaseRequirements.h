#pragma once

/// The requirements on what the player has bought for real money.
void RegisterPurchaseRequirements();
