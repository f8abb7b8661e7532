/*
 * Declares the one call that registers the shop's types.
 */
#pragma once

void RegisterShop();
