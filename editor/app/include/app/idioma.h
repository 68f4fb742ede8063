#pragma once
// The whole interface is Spanish: Qt's own dialogs and window menus too.

// Loads Qt's Spanish translations and makes the Spanish locale the default; call once the
// application object exists.
void InstalarIdioma();
