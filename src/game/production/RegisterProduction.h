/*
 * Offers one call that registers the names of the production types.
 */
#pragma once

void RegisterProduction();
