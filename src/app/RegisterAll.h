#pragma once

/// Fills the tables of element names, components and managers. Called once, before the engine first starts.
void RegisterAll();
