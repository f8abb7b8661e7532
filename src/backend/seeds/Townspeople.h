#pragma once

namespace Backend {

/// A few players whom nobody plays, so that a new database has strangers to send round.
void RegisterTownspeople();

}  // namespace Backend
