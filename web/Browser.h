// The browser build's main loop and store upkeep (web/Browser.cpp).
#pragma once

// Hands the loop to the browser: one turn (events, fixed 60 Hz steps, a drawing) per animation
// frame, and the store copied to IndexedDB after each commit. Does not return.
void RunBrowserMainLoop();
