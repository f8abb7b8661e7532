#pragma once

/// What scripts can do with actors.
void RegisterActorSteps();
void RegisterActorFinders();
