/*
 * Declares the one call that registers the storage types.
 */
#pragma once

void RegisterStorage();
