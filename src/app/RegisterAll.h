#pragma once

/// Fills the tables of element names, components and managers. Called before the engine first starts; only once counts.
void RegisterAll();
