/*
 * Counts the living ActionInProgress objects in per-run state, so when changes nest, Exists stays
 * true until the last ends.
 */
#include "game/server/journal/ActionInProgress.h"

#include "engine/base/PerRun.h"

namespace {

struct OpenActions {
    int count = 0;
};

}  // namespace

ActionInProgress::ActionInProgress() {
    ++PerRun<OpenActions>().count;
}

ActionInProgress::~ActionInProgress() {
    --PerRun<OpenActions>().count;
}

bool ActionInProgress::Exists() {
    return PerRun<OpenActions>().count > 0;
}
