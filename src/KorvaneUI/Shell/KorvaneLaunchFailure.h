#pragma once

#include "Desktop/SingleInstance.h"
#include "Host/HomeLayout.h"
#include "KorvaneUI/Copy/AppLanguage.h"

#include <QString>

#include <functional>

namespace korvane {

/// What a launch that cannot start says: in English on the standard error, and in a window in the user's
/// language, since a launch from the desktop's menu has no terminal.
namespace KorvaneLaunchFailure {

/// The lock is a folder, a link or the like, which no program can hold.
QString unusableLockMessage(SingleInstance::UnusableLock problem, const QString& lockPath,
                            AppLanguage language);
/// Another program holds the lock, and did not answer the request to show its window.
QString unansweredMessage(AppLanguage language);

/// The language that the settings name, read without touching them: they belong to the program that runs.
AppLanguage language(const HomeLayout& layout);

/// Says it both ways, and returns the exit status, 1.
int tell(const HomeLayout& layout, const std::function<QString(AppLanguage)>& message);

} // namespace KorvaneLaunchFailure

} // namespace korvane
