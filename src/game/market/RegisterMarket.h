/*
 * Declares the one call that registers the market's types.
 */
#pragma once

void RegisterMarket();
