#pragma once

namespace korvane {

/// Gives the program its icon: the installed theme's when there is one, else the one built in. The theme is
/// looked through and the drawing read at the first call only.
void installApplicationIcon();

} // namespace korvane
