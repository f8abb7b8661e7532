#pragma once

class Sound;

/// The sound device. Until it is opened, and when there is none, the game plays on in silence.
namespace Speakers {

/// For the program with a window. Without a device it logs one warning and gives false.
bool Open();
void Close();
bool IsOpen();

/// Starts a sound so many seconds in, and gives a number for it; 0 when it cannot be heard, or not yet, as a long
/// piece that is still being synthesised. One that loops starts at its beginning.
int Start(Sound& sound, float seconds, bool loops, float volume);
void SetVolume(int voice, float volume);
void Stop(int voice);

}  // namespace Speakers
