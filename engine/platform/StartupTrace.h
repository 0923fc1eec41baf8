#pragma once
// Start-up timing marks for the cold-start work: with NITRO_STARTUP_TRACE=1 each mark
// prints `startup step=NAME ns=T` (T on the wall clock, like the first-frame stamp) to
// stderr (also while the window's start quiets it), so a script can place every step
// between launch and the first frame. Without the variable a mark costs one cached test.
namespace eng {

/// Prints one mark when NITRO_STARTUP_TRACE=1; safe from any thread.
void startupMark(const char* step);

} // namespace eng
