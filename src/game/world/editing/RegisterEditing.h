/*
 * Declares the call that registers the editing types by name.
 */
#pragma once

void RegisterEditing();
