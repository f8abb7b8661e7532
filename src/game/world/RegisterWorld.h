/*
 * Declares the one call that registers the world's types.
 */
#pragma once

void RegisterWorld();
