#pragma once

namespace Backend {

/// The log-in, and what one player may learn of another.
void RegisterProcessUserRequest();

}  // namespace Backend
