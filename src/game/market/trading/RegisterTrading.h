/*
 * Declares the one entry point that registers the trading feature's types by name.
 */
#pragma once

void RegisterTrading();
