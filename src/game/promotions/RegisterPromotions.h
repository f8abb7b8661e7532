#pragma once

/// The records, components, menus and managers of the daily wheel, the delayed gifts, the advent calendar, the prize
/// tent, the boosts and VIP.
void RegisterPromotions();
