/*
 * Declares the call that registers the audio components by name.
 */
#pragma once

void RegisterAudio();
