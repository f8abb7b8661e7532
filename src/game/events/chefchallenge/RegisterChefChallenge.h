#pragma once

/// The chef challenge's manager.
void RegisterChefChallenge();
