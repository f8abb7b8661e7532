/*
 * Declares the one call that makes the actor types known.
 */
#pragma once

void RegisterActors();
