#include "KorvaneUI/Copy/Catalog/CopyTranslation.h"
#include "KorvaneUI/State/Tray/KorvaneMenuBarStatus.h"
#include "KorvaneUI/State/Tray/KorvaneMenuBarStrings.h"
#include "Support/Qt/QtTesting.h"

#include <cmath>
#include <limits>

namespace korvane {
namespace {

using Kind = KorvaneMenuBarReminder::Kind;
using Severity = KorvaneMenuBarReminder::Severity;

KorvaneMenuBarStatusSnapshot snapshot(std::int64_t total, std::int64_t free, std::string pressure = "Normal",
                                      std::string thermal = "Nominal") {
    SystemResourceSnapshot system;
    system.physicalMemoryBytes = 100;
    system.usedMemoryBytes = 40;
    system.memoryPressure = std::move(pressure);
    system.thermalState = std::move(thermal);
    return KorvaneMenuBarStatusSnapshot::make(Date{1000}, total, free, system);
}

TEST(MenuBarStatusSnapshot, ClampsSizesAndDerivesFractions) {
    struct Case {
        std::int64_t total, free, storedTotal, storedFree;
        double freeFraction, usedFraction;
    };
    for (const Case& c :
         {Case{100, 150, 100, 100, 1, 0}, Case{100, -5, 100, 0, 0, 1}, Case{-1, 10, 0, 0, 0, 0},
          Case{0, 0, 0, 0, 0, 0}, Case{200, 50, 200, 50, 0.25, 0.75}}) {
        const auto made = snapshot(c.total, c.free);
        EXPECT_EQ(made.diskTotalBytes, c.storedTotal) << c.total << " " << c.free;
        EXPECT_EQ(made.diskFreeBytes, c.storedFree) << c.total << " " << c.free;
        EXPECT_DOUBLE_EQ(made.diskFreeFraction(), c.freeFraction);
        EXPECT_DOUBLE_EQ(made.diskUsedFraction(), c.usedFraction);
    }
    auto memory = snapshot(100, 50);
    memory.systemSnapshot.usedMemoryBytes = 500;
    EXPECT_DOUBLE_EQ(memory.memoryUsedFraction(), 1);
    memory.systemSnapshot.physicalMemoryBytes = 0;
    EXPECT_DOUBLE_EQ(memory.memoryUsedFraction(), 0);
}

TEST(MenuBarReminderPolicy, RaisesDiskMemoryAndHeatInOrder) {
    const auto policy = KorvaneMenuBarReminderPolicy::make();
    EXPECT_EQ(policy.reminders(snapshot(1000, 100)),
              (std::vector<KorvaneMenuBarReminder>{{Kind::lowDiskSpace, Severity::warning}}));
    EXPECT_TRUE(policy.reminders(snapshot(1000, 101)).empty());
    // A volume that could not be read raises nothing.
    EXPECT_TRUE(policy.reminders(snapshot(0, 0)).empty());
    EXPECT_TRUE(policy.reminders(snapshot(1000, 500, "high")).empty());
    EXPECT_TRUE(policy.reminders(snapshot(1000, 500, "Moderate", "Fair")).empty());
    EXPECT_EQ(policy.reminders(snapshot(1000, 500, "Normal", "Serious")),
              (std::vector<KorvaneMenuBarReminder>{{Kind::thermalPressure, Severity::warning}}));
    EXPECT_EQ(policy.reminders(snapshot(1000, 10, "High", "Critical")),
              (std::vector<KorvaneMenuBarReminder>{{Kind::lowDiskSpace, Severity::warning},
                                                   {Kind::highMemoryPressure, Severity::warning},
                                                   {Kind::thermalPressure, Severity::critical}}));
}

TEST(MenuBarReminderPolicy, NormalizesAndGatesByInterval) {
    EXPECT_DOUBLE_EQ(KorvaneMenuBarReminderPolicy::make(1.5).lowDiskFreeFraction, 1);
    EXPECT_DOUBLE_EQ(KorvaneMenuBarReminderPolicy::make(-0.2).lowDiskFreeFraction, 0);
    EXPECT_DOUBLE_EQ(KorvaneMenuBarReminderPolicy::make(std::nan(""), 10).lowDiskFreeFraction, 0);
    EXPECT_DOUBLE_EQ(KorvaneMenuBarReminderPolicy::make(0.1, 10).minimumInterval, 60);
    EXPECT_DOUBLE_EQ(KorvaneMenuBarReminderPolicy::make(0.1, std::nan("")).minimumInterval, 60);

    const auto policy = KorvaneMenuBarReminderPolicy::make();
    const Date now{100'000};
    EXPECT_TRUE(policy.shouldDeliver(std::nullopt, now));
    EXPECT_FALSE(policy.shouldDeliver(now - 21'599, now));
    EXPECT_TRUE(policy.shouldDeliver(now - 21'600, now));
    // A clock set back: the interval counts from the stored date.
    EXPECT_FALSE(policy.shouldDeliver(now + 100, now));
    EXPECT_TRUE(policy.shouldDeliver(now + 100, now + 21'700));

    EXPECT_EQ(KorvaneMenuBarReminder::severityFromRawValue(2), Severity::critical);
    EXPECT_EQ(KorvaneMenuBarReminder::severityFromRawValue(3), std::nullopt);
    EXPECT_EQ(KorvaneMenuBarReminder::severityFromRawValue(-1), std::nullopt);
    EXPECT_LT(Severity::notice, Severity::warning);
    EXPECT_LT(Severity::warning, Severity::critical);
    EXPECT_EQ(fromRawValue<Kind>("lowDiskSpace"), Kind::lowDiskSpace);
    EXPECT_EQ(fromRawValue<Kind>("LowDiskSpace"), std::nullopt);
}

TEST(MenuBarStrings, PercentsThermalStatesAndNotificationTexts) {
    for (const auto& [fraction, text] :
         std::vector<std::pair<double, QString>>{{0.125, "13%"},
                                                 {0.375, "38%"},
                                                 {0.994, "99%"},
                                                 {1.2, "100%"},
                                                 {-0.1, "0%"},
                                                 {std::nan(""), "—"},
                                                 {std::numeric_limits<double>::infinity(), "—"}})
        EXPECT_EQ(menuBarPercentText(fraction), text) << fraction;
    EXPECT_EQ(localizedThermalState("Fair", AppLanguage::korean), "보통");
    EXPECT_EQ(localizedThermalState("Odd", AppLanguage::korean), "알 수 없음");
    EXPECT_EQ(localizedThermalState("Odd", AppLanguage::english), "Odd");
    // A host without thermal zones reports it unknown, which the other languages word too.
    EXPECT_EQ(localizedThermalState("Unknown", AppLanguage::french),
              translateCopy("Unknown", AppLanguage::french));

    const KorvaneMenuBarStrings english{AppLanguage::english};
    const auto low = snapshot(1000, 80, "High", "Critical");
    const std::vector<KorvaneMenuBarReminder> warnings{{Kind::lowDiskSpace, Severity::warning},
                                                       {Kind::highMemoryPressure, Severity::warning}};
    EXPECT_EQ(english.notificationTitle(warnings), "Korvane Needs Review");
    EXPECT_EQ(english.notificationTitle(
                  std::vector<KorvaneMenuBarReminder>{{Kind::thermalPressure, Severity::critical}}),
              "Korvane Critical Status");
    EXPECT_EQ(english.reminderMessage(warnings[0], low), "Free space 8% · 80\u00A0bytes left");
    EXPECT_EQ(
        english.notificationBody(warnings, low),
        "Free space 8% · 80\u00A0bytes left and High memory pressure · review running apps in Memory Analysis"
        " · Review only; Korvane does not clean anything from notifications.");
    EXPECT_EQ(english.reminderMessage({Kind::thermalPressure, Severity::critical}, low),
              "Thermal pressure Critical · pause heavy work");
    const KorvaneMenuBarStrings korean{AppLanguage::korean};
    EXPECT_TRUE(
        korean.notificationBody(warnings, low).endsWith(" · 검토 알림일 뿐이며 정리를 실행하지 않습니다."));
    EXPECT_EQ(korean.freeSpaceText(snapshot(200, 50)).section(QStringLiteral(" · "), 1), "여유 25%");
    EXPECT_TRUE(english.freeSpaceText(snapshot(200, 100)).endsWith(" · 50% free"));
    EXPECT_TRUE(english.usedSpaceText(snapshot(100, 150)).startsWith("0\u00A0bytes / "));
}

} // namespace
} // namespace korvane
