#pragma once

/// The records, components, menus and managers of the daily wheel, the delayed gifts, the advent calendar and the prize
/// tent.
void RegisterPromotions();
