/*
 * Declares the single call that registers the item menu components.
 */
#pragma once

void RegisterItemMenus();
