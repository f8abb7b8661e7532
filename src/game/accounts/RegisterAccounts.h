/*
 * Declares the one call that registers the accounts' types by name.
 */
#pragma once

void RegisterAccounts();
