/*
 * Declares the one function that registers the community event.
 */
#pragma once

void RegisterCommunity();
