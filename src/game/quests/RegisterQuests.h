/*
 * Declares the one call that registers the quest features.
 */
#pragma once

void RegisterQuests();
