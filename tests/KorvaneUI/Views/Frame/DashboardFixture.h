#pragma once

#include "CleanerCore/Audit/CleanupAuditStore.h"
#include "Desktop/UserDefaults.h"
#include "KorvaneUI/Design/KorvaneTheme.h"
#include "KorvaneUI/State/Cleaner/CleanerViewModel.h"
#include "KorvaneUI/State/Insights/MacInsightsViewModel.h"
#include "KorvaneUI/Views/Frame/CopyContext.h"
#include "KorvaneUI/Views/Frame/DashboardPresenter.h"
#include "Support/Qt/QtTesting.h"
#include "Support/TemporaryHome.h"

namespace korvane::testing {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// What the presenter asked of the desktop, and what the desktop answers.
struct FakeDesktop {
    std::vector<std::vector<FileURL>> selected;
    std::vector<FileURL> opened;
    std::vector<FilePanelRequest> panels;
    std::vector<QString> announced;
    std::vector<QString> copied;
    bool fileManagerAnswers = true;
    bool folderOpens = true;
    /// The folder is asked for, but nothing opens it: as `xdg-open` on a desktop without a file manager.
    bool folderOpenFailsLater = false;
    std::vector<FileURL> chosenFolders;
    std::optional<FileURL> saveLocation;

    DashboardDesktop desktop() {
        return {.selectItems =
                    [this](const std::vector<FileURL>& items, std::function<void()> failed) {
                        selected.push_back(items);
                        if (!fileManagerAnswers && failed)
                            failed();
                    },
                .openFolder =
                    [this](const FileURL& folder, std::function<void()> failed) {
                        opened.push_back(folder);
                        if (folderOpens && folderOpenFailsLater && failed)
                            QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(failed),
                                                      Qt::QueuedConnection);
                        return folderOpens;
                    },
                .chooseFolders =
                    [this](const FilePanelRequest& request) {
                        panels.push_back(request);
                        return chosenFolders;
                    },
                .chooseSaveLocation =
                    [this](const FilePanelRequest& request) {
                        panels.push_back(request);
                        return saveLocation;
                    },
                .announce = [this](const QString& text) { announced.push_back(text); },
                .copyText = [this](const QString& text) { copied.push_back(text); },
                .openSystemMonitor = [] { return true; }};
    }
};

/// The live engine and stores on a temporary home, and a presenter over them.
struct DashboardTest : ::testing::Test {
    static constexpr MacDistributionRuntime directBuild{};
    static inline const MacDistributionRuntime storeBuild{.isAppSandboxed = true};

    DashboardPresenter& presenter(const MacDistributionRuntime& distribution = directBuild) {
        if (!presenter_) {
            dependencies = MacCleanerDashboardDependencies::live(
                defaults, [this] { return std::make_shared<const FileManager>(home.layout()); },
                [] { return std::vector<AppCacheRunningApplicationIdentity>(); }, auditStore);
            presenter_.emplace(dependencies, theme, copy, distribution, fake.desktop());
        }
        return *presenter_;
    }
    CleanerViewModel& model() { return *dependencies.cleanerViewModel; }

    void onboarded() { defaults->set("korvane.macOnboardingCompleted.v1", "true"); }
    /// The cleanup section, past the first run, as the rail's second button opens it.
    DashboardPresenter& reviewing(const MacDistributionRuntime& distribution = directBuild) {
        onboarded();
        presenter(distribution).select(MacDashboardSection::cleanup);
        return *presenter_;
    }

    void oldFiles(std::initializer_list<const char*> paths) {
        for (const char* path : paths)
            home.file(path, 8192);
        home.makeOld();
    }

    /// A dozen old caches, as a first review lists them.
    void dozenCaches() {
        for (const char* cache : {"thumbnails", "fontconfig", "mesa_shader_cache", "pip", "yarn", "go-build",
                                  "node-gyp", "typescript", "electron", "pnpm", "composer", "gradle"})
            home.file(std::string(".cache/") + cache + "/entry", 40960);
        home.makeOld();
    }

    void settle() {
        ASSERT_TRUE(eventually([this] {
            return model().isSettled() && presenter_->insights().isSettled() && presenter_->isSettled();
        }));
    }

    void scan() {
        presenter().startCleanupScan();
        settle();
    }

    std::vector<std::string> trashed() const { return home.names(".local/share/Trash/files"); }

    TemporaryHome home;
    std::shared_ptr<UserDefaults> defaults =
        std::make_shared<UserDefaults>(home.url(".config/Korvane/Korvane.conf"));
    CleanupAuditStore auditStore{home.url(".local/share/Korvane/cleanup-audit-log.json")};
    KorvaneTheme theme;
    CopyContext copy;
    FakeDesktop fake;
    MacCleanerDashboardDependencies dependencies;
    std::optional<DashboardPresenter> presenter_;
};

} // namespace korvane::testing
