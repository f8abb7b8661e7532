#pragma once

namespace Backend {

/// Help with a functional building pays its bonus at the next collection. This reaction drops that building's help
/// once its collection has been accepted, so that a restart does not pay the bonus again.
void RegisterFunctionalBuildingHelp();

}  // namespace Backend
