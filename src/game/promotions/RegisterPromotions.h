#pragma once

/// The records, components, menus and managers of the daily wheel, the delayed gifts and the advent calendar.
void RegisterPromotions();
