#pragma once

/// The script steps and finders of the food buildings, the thoughts and the storages.
void RegisterProductionScripts();
/// The game guide's suggestion to think up more ideas.
void RegisterThoughtSuggestions();
