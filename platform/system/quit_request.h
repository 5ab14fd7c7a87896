#pragma once

namespace orv {

// Asks the application to end. Start-up yields to the window system before
// the main event loop runs, so a window can be closed while no loop is there
// to end; the request is kept, and runUntilQuit returns at once instead of
// running a loop that nothing will end.
void requestQuit();

// Runs the application's event loop until requestQuit, unless a request
// came first. Returns the loop's exit status, 0 for an early request.
int runUntilQuit();

// Whether the application has been asked to end; a long handler that yields
// (an animation) stops when it has.
bool quitRequested();

// Forgets an earlier request; for tests that run several loops.
void clearQuitRequest();

} // namespace orv
