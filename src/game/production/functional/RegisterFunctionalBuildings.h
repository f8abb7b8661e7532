#pragma once

/// The functional buildings' records, item components and menu parts.
void RegisterFunctionalBuildings();
