#pragma once

namespace Backend {

/// The log-in, and what one player may learn of another.
void RegisterUserFunctions();

}  // namespace Backend
