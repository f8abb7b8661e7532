/*
 * Declares the one call that registers the whole foundation layer.
 */
#pragma once

void RegisterFoundation();
