/*
 * Declares the single entry point that registers all monetization types.
 */
#pragma once

void RegisterMonetization();
