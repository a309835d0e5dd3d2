#pragma once

#include "KorvaneUI/Copy/KorvaneCopy.h"
#include "KorvaneUI/State/Tray/KorvaneMenuBarStatus.h"

#include <QString>

#include <span>
#include <string_view>

namespace korvane {

/// "42%", from 0 to 100; a dash for a fraction that is not finite.
QString menuBarPercentText(double fraction);

/// A thermal label for display; an unknown label stays as it is, except in Korean.
QString localizedThermalState(std::string_view thermalState, AppLanguage language);

/// Every text of the tray, in one language.
struct KorvaneMenuBarStrings {
    AppLanguage language = AppLanguage::english;

    QString reminderMessage(const KorvaneMenuBarReminder& reminder,
                            const KorvaneMenuBarStatusSnapshot& snapshot) const;
    QString notificationTitle(std::span<const KorvaneMenuBarReminder> reminders) const;
    QString notificationBody(std::span<const KorvaneMenuBarReminder> reminders,
                             const KorvaneMenuBarStatusSnapshot& snapshot) const;

    // The popover's own lines.
    QString updatedText(const KorvaneMenuBarStatusSnapshot& snapshot) const;
    QString freeSpaceText(const KorvaneMenuBarStatusSnapshot& snapshot) const;
    QString usedSpaceText(const KorvaneMenuBarStatusSnapshot& snapshot) const;
    /// The review button of a reminder's row, and the section it opens.
    QString reviewTitle(KorvaneMenuBarReminder::Kind kind) const;

private:
    KorvaneCopy copy() const { return KorvaneCopy(language); }
};

} // namespace korvane
