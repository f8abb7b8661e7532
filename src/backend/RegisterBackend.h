#pragma once

/// Adds every function, reaction and service of the local backend (see Handlers.h).
void RegisterBackend();
