#pragma once

#include <QString>

namespace korvane {

/// Replaces what the desktop's clipboard holds with plain text.
void copyTextToClipboard(const QString& text);

} // namespace korvane
