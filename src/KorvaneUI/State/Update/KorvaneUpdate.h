#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace korvane {

class CleanerViewModel;
class MacInsightsViewModel;

/// What the dashboard may ask of the updater.
class KorvaneUpdateAction {
public:
    virtual ~KorvaneUpdateAction() = default;
    virtual bool isAvailable() const = 0;
    virtual std::optional<std::string> fallbackURL() const = 0;
    virtual void checkForUpdates() = 0;
    /// The user took up the offer to relaunch into the installed version.
    virtual void relaunch() = 0;
};

/// The update action as the dashboard sees it, with the one prompt it shows. Empty in a build without
/// updates: the rail then offers no button.
class KorvaneUpdateActionBox : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool available READ isAvailable CONSTANT)
    /// "", "relaunch" (a newer executable is installed) or "current" (this one is the installed one).
    Q_PROPERTY(QString prompt READ prompt NOTIFY promptChanged)
    /// A relaunch that waits for a cleanup, a restore or the audit log.
    Q_PROPERTY(bool waiting READ isWaiting NOTIFY promptChanged)
    /// The version that runs.
    Q_PROPERTY(QString version READ version CONSTANT)

public:
    explicit KorvaneUpdateActionBox(std::shared_ptr<KorvaneUpdateAction> action = nullptr,
                                    QObject* parent = nullptr);

    const std::shared_ptr<KorvaneUpdateAction>& action() const { return action_; }
    bool isAvailable() const { return action_ && action_->isAvailable(); }
    const QString& prompt() const { return prompt_; }
    bool isWaiting() const { return waiting_; }
    static QString version();

    Q_INVOKABLE void checkForUpdates();
    Q_INVOKABLE void relaunch();
    Q_INVOKABLE void dismissPrompt();
    /// For the updater.
    void showPrompt(const QString& prompt, bool waiting = false);

signals:
    void promptChanged();

private:
    std::shared_ptr<KorvaneUpdateAction> action_;
    QString prompt_;
    bool waiting_ = false;
};

/// Whether the program may be relaunched now, and how to make it ready.
class KorvaneUpdateReadiness {
public:
    virtual ~KorvaneUpdateReadiness() = default;
    virtual bool isReadyForUpdateRelaunch() const = 0;
    /// Stops what may be stopped, when ready; otherwise does nothing.
    virtual void prepareForUpdateRelaunch() = 0;
    bool prepareForUpdateRelaunchIfReady() {
        const bool ready = isReadyForUpdateRelaunch();
        if (ready)
            prepareForUpdateRelaunch();
        return ready;
    }
};

/// Readiness from flags that its owner sets as its work starts and ends.
class KorvaneUpdateReadinessState final : public KorvaneUpdateReadiness {
public:
    explicit KorvaneUpdateReadinessState(std::function<void()> flush) : flush_(std::move(flush)) {}

    bool isCleanupActive = false;
    bool isRestoreActive = false;
    bool isAuditWriteActive = false;
    bool isScanActive = false;
    bool canCancelScan = false;

    bool isReadyForUpdateRelaunch() const override;
    void prepareForUpdateRelaunch() override;

private:
    const std::function<void()> flush_;
};

/// Readiness from the view models: never while files move or their audit entry is still being written. A
/// scan is cancelled instead.
class DeveloperIDUpdateReadiness final : public KorvaneUpdateReadiness {
public:
    DeveloperIDUpdateReadiness(CleanerViewModel& cleaner, MacInsightsViewModel& insights)
        : cleaner_(cleaner), insights_(insights) {}

    bool isReadyForUpdateRelaunch() const override;
    void prepareForUpdateRelaunch() override;

private:
    CleanerViewModel& cleaner_;
    MacInsightsViewModel& insights_;
};

} // namespace korvane
