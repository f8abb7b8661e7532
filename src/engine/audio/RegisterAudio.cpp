/*
 * Registers the listener and source components under the names that stand for them.
 */
#include "engine/audio/RegisterAudio.h"

#include "engine/audio/SoundSource.h"
#include "engine/templates/ComponentRegistry.h"

void RegisterAudio() {
    RegisterComponent<SoundListener>("SoundListener");
    RegisterComponent<SoundSource>("SoundSource");
}
