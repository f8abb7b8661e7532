#pragma once

/// The cells of the layout edit menu are kinds of the shop's cells, so only their source file knows them.
void RegisterLayoutEditEntries();
