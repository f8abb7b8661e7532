#pragma once

/// The behaviours of actors, the managers that bring them into the world, and their menu.
void RegisterCharacters();
