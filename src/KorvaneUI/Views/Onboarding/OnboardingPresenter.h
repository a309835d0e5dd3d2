#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace korvane {

class AccessPresenter;
class DashboardPresenter;

/// The first-run screen: what the application will do, the language, three principles, and the way in.
class OnboardingPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by PagePresenters")

    Q_PROPERTY(bool directBuild READ directBuild CONSTANT)
    Q_PROPERTY(QString primaryTitle READ primaryTitle NOTIFY changed)
    Q_PROPERTY(QString primarySymbol READ primarySymbol NOTIFY changed)
    Q_PROPERTY(bool primaryEnabled READ primaryEnabled NOTIFY changed)
    Q_PROPERTY(QString scanFirstNote READ scanFirstNote NOTIFY changed)
    Q_PROPERTY(QString footnote READ footnote NOTIFY changed)
    /// `id` and `name` of each language, in its own script.
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
    Q_PROPERTY(int languageIndex READ languageIndex NOTIFY changed)

public:
    OnboardingPresenter(DashboardPresenter& dashboard, AccessPresenter& access, QObject* parent = nullptr);

    bool directBuild() const;
    QString primaryTitle() const;
    QString primarySymbol() const;
    /// Off while a scan that could start is held up by other work. Without access, the grant is offered
    /// whatever runs.
    bool primaryEnabled() const;
    QString scanFirstNote() const;
    QString footnote() const;
    QVariantList languages() const;
    int languageIndex() const;

    /// Ends the first run on the cleanup section with a scan running; asks for the home folder first
    /// where the build cannot scan without it.
    Q_INVOKABLE void startScan();
    /// Ends the first run, and nothing more.
    Q_INVOKABLE void setUpLater();
    Q_INVOKABLE void chooseLanguage(int index);

signals:
    void changed();

private:
    DashboardPresenter& dashboard_;
    AccessPresenter& access_;
};

} // namespace korvane
