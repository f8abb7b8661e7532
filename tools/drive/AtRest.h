#pragma once

class Driver;

/// Runs frames until what the last tap or key began has come to rest: nothing holds the input back, no menu is still
/// coming in, the screen is not fading and the open friend bar has made all its entries. It gives a menu that opens a
/// moment later the time to appear, and waits at most a few seconds.
void WaitUntilAtRest(Driver& game);

/// What a picture and the layout check are to see: the screen at rest, then still. It runs frames until nothing on the
/// screen moves, scales or fades any more but what loops (a tween that ends, a clip that plays once, and the camera
/// that the badges over the town follow), for two seconds at most, and then shows what loops (a pulse, a bob, a turning
/// ring, the prize tent's wheel of prizes) at its pose at rest until the next frame: a picture taken and a layout
/// judged now see each thing where it rests, and not at the top of its swing.
void WaitUntilStill(Driver& game);

/// Whether the last tap set a box opening on the screen, a box's clip whose name says so: a mystery box's, a prize's, a
/// day of the advent calendar's. If so, it runs frames until the box is about a third of the way open, bursting but
/// not yet showing its prize at rest, and leaves it there for a picture; otherwise, within half a second, it answers
/// false, as for a box that the tap left closed or one that it only brought up.
bool HoldTheBoxOpening(Driver& game);

/// Whether the video site's player shows a film over the game. It holds the game's input back until the film ends, and
/// the screen is at rest meanwhile.
bool IsAFilmShowing();

/// Whether the game has come into a town, its own or a friend's, and its components have started.
bool IsInTown();
