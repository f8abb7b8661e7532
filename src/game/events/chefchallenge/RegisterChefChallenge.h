#pragma once

/// The chef challenge's game data, scripts, menus, reward and managers.
void RegisterChefChallenge();
