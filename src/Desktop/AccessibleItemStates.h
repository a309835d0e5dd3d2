#pragma once

namespace korvane {

/// Has every Qt Quick item tell a screen reader what the eye sees. Qt 6.4 reports a dimmed control as
/// available and gives a progress bar no value; from now on a disabled item, or one inside a disabled
/// parent, reads as disabled and says so when that changes, and a progress bar reports its value against
/// its range. Costs next to nothing until a screen reader asks.
void installAccessibleItemStates();

} // namespace korvane
