#pragma once

/// The script steps and finders of the food buildings, the thoughts and the storages.
void RegisterProductionScripts();
