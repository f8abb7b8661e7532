#pragma once

namespace Backend {

/// "ProcessCommunityEventRequest": the community event's global score and its contributors, the town's neighbours
/// among them, for a running or a past event.
void RegisterProcessCommunityEventRequest();

}  // namespace Backend
