#pragma once

#include <QString>

namespace korvane {

/// Tells in a window why the program cannot start, for someone who started it from the desktop's menu and
/// sees no terminal. Returns once it is closed.
void showLaunchFailureWindow(const QString& title, const QString& message, const QString& buttonTitle);

} // namespace korvane
