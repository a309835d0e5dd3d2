#pragma once

namespace korvane::testing {

/// Keeps a test program off the desktop that it was started from, whatever its terminal had set: windows are
/// drawn offscreen, the only buses are those that a test starts itself, and the folders that follow HOME are
/// named from it. Every test program's `main` calls this first, so that a test program run by hand, by ctest
/// or to list its tests is the same as in CI.
void leaveTheDesktopAlone();

} // namespace korvane::testing
