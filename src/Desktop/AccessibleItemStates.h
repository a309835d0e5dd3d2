#pragma once

namespace korvane {

/// Has every Qt Quick item tell a screen reader what the eye sees. Qt 6.4 reports a dimmed control as
/// available, gives a progress bar no value and every popup the same nameless role; from now on a disabled
/// item, or one inside a disabled parent, reads as disabled and says so when that changes; a progress bar
/// reports its value against its range and cannot be moved; a combo box says its choice, a list gives its
/// entries in the order drawn, and the entry its highlight is on reads as focused; a popup reads as the role
/// and name that it declares, modal where it is. Costs next to nothing until a screen reader asks.
void installAccessibleItemStates();

} // namespace korvane
