/*
 * Declares the single call that makes the item types known to the lookup tables.
 */
#pragma once

void RegisterItems();
