#pragma once

namespace Backend {

/// "ProcessChefChallengeRequest": the chef challenge's live group and its frozen final standings, in which the
/// neighbours cook along.
void RegisterProcessChefChallengeRequest();

}  // namespace Backend
