/*
 * Declares the call that registers the shell's components and XML mapping.
 */
#pragma once

void RegisterShell();
