#include "KorvaneUI/State/Stores/IOSStorageChecklist.h"

#include "KorvaneUI/Copy/KorvaneCopy.h"

namespace korvane {
namespace {

IOSStorageChecklistStep description(IOSStorageChecklistStepID id, const KorvaneCopy& copy) {
    using Actor = IOSStorageChecklistActor;
    using Source = IOSStorageChecklistActionSource;
    switch (id) {
    case IOSStorageChecklistStepID::iphoneStorageRecommendations:
        return {
            .actor = Actor::appleSettings,
            .actionSource = Source::appleSupported,
            .title = copy.text("iPhone 저장 공간 추천", "iPhone Storage recommendations"),
            .detail = copy.text(
                "삭제하기 전에 Apple의 저장 공간 추천과 앱별 사용량을 직접 확인하세요.",
                "Review Apple's storage recommendations and app-by-app usage before deleting anything."),
            .path = copy.text("설정 > 일반 > iPhone 저장 공간", "Settings > General > iPhone Storage"),
            .supportedAction =
                copy.text("삭제하기 전 Apple의 iPhone 저장 공간 화면에서 추천 항목을 검토하세요.",
                          "Use Apple's iPhone Storage screen to review recommendations before deleting."),
            .safetyNote = copy.text(
                "Korvane은 이 단계로 이동하도록 안내만 하며 임의의 System Data를 삭제할 수 없습니다.",
                "Korvane only guides this step; it cannot delete arbitrary System Data."),
            .systemImage = "internaldrive",
        };
    case IOSStorageChecklistStepID::offloadUnusedApps:
        return {
            .actor = Actor::appleSettings,
            .actionSource = Source::appleSupported,
            .title = copy.text("사용하지 않는 앱 정리", "Offload unused apps"),
            .detail =
                copy.text("문서와 데이터는 유지하고 사용하지 않는 앱 본체만 iOS가 정리하도록 설정합니다.",
                          "Let iOS remove unused app binaries while keeping documents and data."),
            .path = copy.text(
                "설정 > 앱 > App Store > 사용하지 않는 앱 정리(이전 iOS에서는 설정 > App Store)",
                "Settings > Apps > App Store > Offload Unused Apps (or Settings > App Store on older iOS)"),
            .supportedAction =
                copy.text("문서와 데이터는 기기에 유지한 채 iOS의 사용하지 않는 앱 정리를 사용하세요.",
                          "Use iOS Offload Unused Apps; documents and data stay on device."),
            .safetyNote = copy.text("다시 설치할 때 네트워크 연결과 앱 제공 여부가 필요할 수 있습니다.",
                                    "Reinstalling may require a network connection and app availability."),
            .systemImage = "iphone.and.arrow.forward",
        };
    case IOSStorageChecklistStepID::photosReview:
        return {
            .actor = Actor::appleApp,
            .actionSource = Source::appleSupported,
            .title = copy.text("사진 검토", "Photos review"),
            .detail = copy.text("더 이상 필요 없는 대용량 비디오와 최근 삭제된 항목을 직접 확인하세요.",
                                "Review large videos and Recently Deleted items you no longer need."),
            .path = copy.text("사진 앱 > 최근 삭제된 항목 및 큰 비디오",
                              "Photos app > Recently Deleted and large videos"),
            .supportedAction = copy.text("사진 앱의 대용량 비디오와 최근 삭제된 항목 컨트롤을 사용하세요.",
                                         "Use Photos controls for large videos and Recently Deleted."),
            .safetyNote = copy.text(
                "iCloud 사진을 사용 중이면 삭제가 같은 Apple 계정의 다른 기기에도 반영될 수 있습니다.",
                "With iCloud Photos, deletions may affect all devices signed in to the same Apple Account."),
            .systemImage = "photo.on.rectangle.angled",
        };
    case IOSStorageChecklistStepID::messagesAttachments:
        return {
            .actor = Actor::appleApp,
            .actionSource = Source::appleSupported,
            .title = copy.text("메시지 첨부 파일", "Messages attachments"),
            .detail =
                copy.text("메시지 대화 세부 정보에서 큰 사진, 비디오, 파일을 직접 검토하세요.",
                          "Review large photos, videos, or files from conversation details in Messages."),
            .path = copy.text("메시지 앱 > 대화 세부 정보 > 첨부 파일",
                              "Messages app > conversation details > attachments"),
            .supportedAction = copy.text("메시지 대화 세부 정보에서 첨부 파일을 수동으로 검토하세요.",
                                         "Use Messages conversation details to review attachments manually."),
            .safetyNote = copy.text(
                "iCloud 메시지를 사용 중이면 삭제한 메시지나 첨부 파일이 다른 기기에서도 제거될 수 있습니다.",
                "Messages in iCloud may remove deleted messages or attachments from other devices."),
            .systemImage = "message",
        };
    case IOSStorageChecklistStepID::messagesRetentionPolicy:
        return {
            .actor = Actor::appleSettings,
            .actionSource = Source::appleSupported,
            .title = copy.text("메시지 보관 기간", "Messages retention policy"),
            .detail = copy.text("오래된 메시지를 계속 보관할지, 1년 또는 30일로 제한할지 직접 선택하세요.",
                                "Choose whether older messages should be kept forever, 1 year, or 30 days."),
            .path =
                copy.text("설정 > 앱 > 메시지 > 메시지 유지(이전 iOS에서는 설정 > 메시지)",
                          "Settings > Apps > Messages > Keep Messages (or Settings > Messages on older iOS)"),
            .supportedAction = copy.text(
                "Apple의 메시지 유지 설정을 사용하세요. 보관 기간 변경은 오래된 대화를 제거할 수 있습니다.",
                "Use Apple's Keep Messages setting; retention changes can remove old conversations."),
            .safetyNote = copy.text(
                "보관 기간을 바꾸면 선택한 기간이 지난 대화가 제거될 수 있으므로 신중히 선택하세요.",
                "Changing retention can remove conversations after the chosen period; choose deliberately."),
            .systemImage = "clock.arrow.circlepath",
        };
    case IOSStorageChecklistStepID::safariWebsiteData:
        return {
            .actor = Actor::appleSettings,
            .actionSource = Source::appleSupported,
            .title = copy.text("Safari 웹 사이트 데이터", "Safari website data"),
            .detail = copy.text("준비가 되었을 때 Safari 방문 기록과 웹 사이트 데이터를 지우세요.",
                                "Clear Safari history and website data when you are ready."),
            .path = copy.text(
                "설정 > 앱 > Safari > 방문 기록 및 웹 사이트 데이터 지우기(이전 iOS에서는 설정 > Safari)",
                "Settings > Apps > Safari > Clear History and Website Data (or Settings > Safari on older "
                "iOS)"),
            .supportedAction =
                copy.text("준비되었을 때 Safari 설정에서 방문 기록과 웹 사이트 데이터를 지우세요.",
                          "Use Safari Settings to clear history and website data when ready."),
            .safetyNote = copy.text("웹 사이트에서 로그아웃되거나 사이트 데이터가 제거될 수 있습니다.",
                                    "This may sign you out of websites or remove site data."),
            .systemImage = "safari",
        };
    case IOSStorageChecklistStepID::korvaneSandbox:
        return {
            .actor = Actor::korvaneSandbox,
            .actionSource = Source::korvaneSandbox,
            .title = copy.text("Korvane 샌드박스 캐시", "Korvane sandbox cache"),
            .detail = copy.text("Korvane이 만든 캐시와 임시 파일만 스캔한 뒤 직접 확인하세요.",
                                "Scan and review cache or temporary files created by Korvane only."),
            .path = copy.text("Korvane > 이 앱의 샌드박스 > 앱 캐시 스캔",
                              "Korvane > This app sandbox > Scan App Cache"),
            .supportedAction = copy.text("이 앱 샌드박스 안의 캐시 파일에 대해서만 Korvane을 사용하세요.",
                                         "Use Korvane only for cache files inside this app sandbox."),
            .safetyNote = copy.text(
                "iOS에서 삭제는 사용자가 명시적으로 실행하며 되돌릴 수 없습니다. 선택한 항목을 먼저 "
                "확인하세요. 이 앱의 샌드박스는 다른 앱의 비공개 캐시나 임의의 System Data에 접근할 수 "
                "없습니다.",
                "Deleting remains explicit and permanent on iOS; review selected candidates first. This app "
                "sandbox cannot reach other apps' private caches or arbitrary System Data."),
            .systemImage = "app.badge",
        };
    }
    Q_UNREACHABLE();
}

} // namespace

IOSStorageChecklistStep IOSStorageChecklistStep::step(IOSStorageChecklistStepID id,
                                                      IOSStorageChecklistStatus status,
                                                      AppLanguage language) {
    IOSStorageChecklistStep step = description(id, KorvaneCopy(language));
    step.id = id;
    step.status = status;
    return step;
}

std::vector<IOSStorageChecklistStep>
IOSStorageChecklistStep::allSteps(const IOSStorageChecklistStatuses& statuses, AppLanguage language) {
    std::vector<IOSStorageChecklistStep> steps;
    for (const auto id : allCases<IOSStorageChecklistStepID>()) {
        const auto status = statuses.contains(id) ? statuses.at(id) : IOSStorageChecklistStatus::notStarted;
        steps.push_back(step(id, status, language));
    }
    return steps;
}

QString title(IOSStorageChecklistActor actor, AppLanguage language) {
    const KorvaneCopy copy(language);
    switch (actor) {
    case IOSStorageChecklistActor::appleSettings: return copy.text("Apple 설정", "Apple Settings");
    case IOSStorageChecklistActor::appleApp: return copy.text("Apple 앱", "Apple app");
    case IOSStorageChecklistActor::korvaneSandbox: return copy.text("Korvane 샌드박스", "Korvane sandbox");
    }
    Q_UNREACHABLE();
}

QString title(IOSStorageChecklistActionSource source, AppLanguage language) {
    const KorvaneCopy copy(language);
    switch (source) {
    case IOSStorageChecklistActionSource::appleSupported:
        return copy.text("Apple 지원 작업", "Apple-supported action");
    case IOSStorageChecklistActionSource::korvaneSandbox:
        return copy.text("이 앱 샌드박스 작업", "This-app sandbox action");
    }
    Q_UNREACHABLE();
}

QString title(IOSStorageChecklistStatus status, AppLanguage language) {
    const KorvaneCopy copy(language);
    switch (status) {
    case IOSStorageChecklistStatus::notStarted: return copy.text("미시작", "Not started");
    case IOSStorageChecklistStatus::reviewed: return copy.text("검토함", "Reviewed");
    case IOSStorageChecklistStatus::done: return copy.text("완료", "Done");
    }
    Q_UNREACHABLE();
}

QString iosChecklistTitle(AppLanguage language) {
    return KorvaneCopy(language).text("안전한 iOS 저장 공간 체크리스트", "Safe iOS storage checklist");
}

QString iosChecklistSummary(AppLanguage language) {
    return KorvaneCopy(language).text(
        "Apple 설정 앱이나 기본 앱에서 직접 확인할 항목과 Korvane이 처리할 수 있는 이 앱의 샌드박스 내부 "
        "항목을 분리해 보여줍니다. 다른 앱의 비공개 캐시나 임의의 System Data에는 접근할 수 없습니다.",
        "Separate Apple Settings or first-party app steps from the only cleanup Korvane can perform: this "
        "app's own sandbox. It cannot reach other apps' private caches or arbitrary System Data.");
}

QString iosChecklistProgress(int reviewed, int total, AppLanguage language) {
    const QString reviewedText = QString::number(reviewed);
    const QString totalText = QString::number(total);
    return KorvaneCopy(language).text(totalText + "개 중 " + reviewedText + "개 검토됨",
                                      reviewedText + " of " + totalText + " reviewed");
}

QString iosChecklistResetTitle(AppLanguage language) {
    return KorvaneCopy(language).text("체크리스트 초기화", "Reset checklist");
}

QString iosChecklistStatusLabel(const QString& stepTitle, AppLanguage language) {
    return KorvaneCopy(language).text(stepTitle + " 상태", stepTitle + " status");
}

QString iosChecklistStorageNote(AppLanguage language) {
    return KorvaneCopy(language).text(
        "이 안내 단계의 진행 상태만 저장합니다. 파일이나 저장 공간 수치는 저장하지 않습니다.",
        "Stores only this guidance step status. It does not store files or device storage amounts.");
}

} // namespace korvane
