#pragma once

#include <string>

#include "game/gamedata/balance/DynamicDescriptionManager.h"
#include "game/items/LocalPlayer.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/ground/GridPosition.h"
#include "game/world/ground/GridRect.h"

class SceneObject;
class UIController;

// What the benches start from, each set up as the game sets it up, so that a bench times what a player would wait
// for. A bench calls RegisterAll first, and ends with FrameLoop::Shutdown.

/// The game data as it ships, or `balance` in its place, read as at start-up. Records loaded after it hold too.
void ReadGameData(const std::string& balance = DynamicDescriptionManager::LoadBuiltInXml());

/// Whether what the player does is journalled, as a new player's story needs once the world starts.
enum class Journal { None, Kept };

/// A new player of the data read so far, handed to a shell that does not start up.
Ptr<LocalPlayer> StartNewPlayer(Journal journal = Journal::None);

/// The main interface without the HUD, which a bench of one menu has no use for.
UIController& StartInterfaceWithoutHud();

/// A ground that holds buildings, without a world around it.
SceneObject* StartGround();

/// A building of that kind facing left from the cell, neither on the map nor the player's yet.
Ptr<Item::BuildingItem> MakeBuilding(int kind, GridPosition cell);

/// A flower bed on each of the cells, the player's, which the world puts up as it starts.
void PlantFlowerBeds(LocalPlayer& player, GridRect cells);
