#pragma once

/// Whether this run keeps the developer's tools: `--debug` on the command line. Without it the debug menu, its button,
/// the frame-rate label, the console and the offer tester take themselves away as soon as they are made, and no player
/// ever meets them.
namespace DebugSwitch {

bool IsOn();
void SetOn(bool on);

}  // namespace DebugSwitch
