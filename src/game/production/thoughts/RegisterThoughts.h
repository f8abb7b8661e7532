/*
 * Declares the call that makes the thoughts feature's types known by name.
 */
#pragma once

void RegisterThoughts();
