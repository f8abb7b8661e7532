/*
 * Declares the one call that registers the layout menus' components.
 */
#pragma once

void RegisterLayoutMenus();
