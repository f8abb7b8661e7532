#pragma once

void RegisterAvatars();
