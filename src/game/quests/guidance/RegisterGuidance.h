#pragma once

/// The nudges, the game guide and its suggestions of the core, and the groups that experience starts.
void RegisterGuidance();
