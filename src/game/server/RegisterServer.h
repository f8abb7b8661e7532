#pragma once

void RegisterServer();
