#include "KorvaneUI/State/Dashboard/MacDashboardSection.h"

#include "KorvaneUI/Copy/KorvaneCopy.h"

namespace korvane {

std::string_view systemImage(MacDashboardSection section) {
    switch (section) {
    case MacDashboardSection::dashboard: return "rectangle.grid.2x2";
    case MacDashboardSection::cleanup: return "sparkles";
    case MacDashboardSection::reviewEvidence: return "doc.text.magnifyingglass";
    case MacDashboardSection::restoreHistory: return "arrow.uturn.backward.circle";
    case MacDashboardSection::heatmap: return "square.grid.3x3.fill";
    case MacDashboardSection::largeFiles: return "internaldrive";
    case MacDashboardSection::downloads: return "arrow.down.circle";
    case MacDashboardSection::duplicates: return "doc.on.doc";
    case MacDashboardSection::security: return "doc.badge.gearshape";
    case MacDashboardSection::system: return "gauge.with.dots.needle.67percent";
    case MacDashboardSection::cpuAnalysis: return "cpu";
    case MacDashboardSection::memoryAnalysis: return "memorychip";
    case MacDashboardSection::iosGuide: return "iphone";
    case MacDashboardSection::settings: return "gearshape";
    }
    Q_UNREACHABLE();
}

QString sectionTitle(MacDashboardSection section, AppLanguage language) {
    const KorvaneCopy copy(language);
    switch (section) {
    case MacDashboardSection::dashboard: return copy.text("대시보드", "Live Dashboard");
    case MacDashboardSection::cleanup: return copy.text("정리 항목 검토", "Cleanup Review");
    case MacDashboardSection::reviewEvidence: return copy.text("검토 자료", "Review & Evidence");
    case MacDashboardSection::restoreHistory: return copy.text("복원 기록", "Restore History");
    case MacDashboardSection::heatmap: return copy.text("저장 공간 지도", "Storage Map");
    case MacDashboardSection::largeFiles: return copy.text("대용량 파일", "Large Files");
    case MacDashboardSection::downloads: return copy.text("다운로드", "Downloads");
    case MacDashboardSection::duplicates: return copy.text("중복 파일", "Duplicates");
    case MacDashboardSection::security: return copy.text("설치 파일 검토", "Installer Review");
    case MacDashboardSection::system: return copy.text("시스템 상태", "System Pulse");
    case MacDashboardSection::cpuAnalysis: return copy.text("CPU 분석", "CPU Analysis");
    case MacDashboardSection::memoryAnalysis: return copy.text("메모리 분석", "Memory Analysis");
    case MacDashboardSection::iosGuide: return copy.text("iOS 가이드", "iOS Guide");
    case MacDashboardSection::settings: return copy.text("설정", "Settings");
    }
    Q_UNREACHABLE();
}

} // namespace korvane
