/*
 * Declares the entry point that registers analytics, without arguments or a result.
 */
#pragma once

void RegisterAnalytics();
