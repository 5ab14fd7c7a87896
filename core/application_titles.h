#pragma once

namespace orv {

// The programs' own names. Each titles every message box of its program that
// has no title of its own.
inline constexpr const char* kEditorTitle = "Orvanta Menu Editor";
inline constexpr const char* kWizardTitle = "Orvanta Setup Wizard";

} // namespace orv
