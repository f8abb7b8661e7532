#pragma once

/// Makes the cameras, renderers and lights known to templates.
void RegisterRender();
