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

// The settings backend for the desktop toolkit's own settings (a desktop
// file dialog keeps its view in them) under the quiet address `address`:
// "memory", which keeps them for the run, when no bus is reached
// ("disabled:"). The desktop's settings store is reached over the session
// bus, and with none every write of a file dialog's view would fail with a
// warning on standard error, whatever the address says; an address that
// names a bus that is not there fails the same way. Empty, to leave the
// choice alone, when there is a bus or the user chose a backend
// (`chosenBackend`, GSETTINGS_BACKEND, not empty).
std::string quietSettingsBackend(const std::string& address, const std::string& chosenBackend);

// Sets DBUS_SESSION_BUS_ADDRESS to the quiet address of the environment's
// own, taking the socket "bus" in XDG_RUNTIME_DIR when it is one, and
// GSETTINGS_BACKEND to the quiet settings backend, if any. Call it before
// the application object is made.
void keepSessionBusFromStartingPrograms();

} // namespace orv
