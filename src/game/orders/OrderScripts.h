#pragma once

/// Adds the script steps and the finders that work on the orders' menus.
void RegisterOrderScripts();
