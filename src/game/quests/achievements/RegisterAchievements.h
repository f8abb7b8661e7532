/*
 * Declares the one call that registers the achievement classes by name.
 */
#pragma once

void RegisterAchievements();
