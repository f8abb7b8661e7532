#pragma once

/// The news, their states and links, and the newsstand.
void RegisterNews();
