#pragma once

/// Makes the colliders and bodies known to templates.
void RegisterPhysics();
