#pragma once

#include <string>

namespace orv {

// The toolkit connects to the desktop's session bus at start-up. When no bus
// address is known, the bus library starts a helper program to find or make
// one; and an address may itself name a program to start. A menu's test run
// must start nothing, so these are kept out before the toolkit starts.

// The session bus address to use in place of `address` (empty when none is
// set) so that connecting starts no program: the entries that would start one
// ("autolaunch:", "unixexec:") are left out. With nothing left, the user's
// bus socket `socketPath` when there is one (empty when not), else
// "disabled:", which connects to nothing.
std::string quietSessionBusAddress(const std::string& address, const std::string& socketPath);

// Sets DBUS_SESSION_BUS_ADDRESS to the quiet address of the environment's
// own, taking the socket "bus" in XDG_RUNTIME_DIR when it is one. Call it
// before the application object is made.
void keepSessionBusFromStartingPrograms();

} // namespace orv
