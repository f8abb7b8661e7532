/*
 * Declares the single call that registers element names and components.
 */
#pragma once

void RegisterGameData();
