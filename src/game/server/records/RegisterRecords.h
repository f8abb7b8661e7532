/*
 * Declares the one call that registers the record classes.
 */
#pragma once

void RegisterRecords();
