/*
 * Declares the call that registers the animation components by name.
 */
#pragma once

void RegisterAnimation();
