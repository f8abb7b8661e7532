#pragma once

class Driver;

/// Runs frames until what the last tap or key began has come to rest: nothing holds the input back, no menu is still
/// coming in, the screen is not fading and the open friend bar has made all its entries. It gives a menu that opens a
/// moment later the time to appear, and waits at most a few seconds.
void WaitUntilAtRest(Driver& game);

/// Whether the game has come into a town, its own or a friend's, and its components have started.
bool IsInTown();
