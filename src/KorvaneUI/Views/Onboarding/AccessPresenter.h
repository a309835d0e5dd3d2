#pragma once

#include "KorvaneUI/State/Access/MacAccessPolicy.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace korvane {

class DashboardPresenter;

/// What the access card, the home-folder gate and the skip warning strip say, and their buttons. Where they
/// stand is the router's choice.
class AccessPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by PagePresenters")
    Q_PROPERTY(bool canStartCleanupScan READ canStartCleanupScan NOTIFY changed)

    Q_PROPERTY(QString cardSymbol READ cardSymbol NOTIFY changed)
    Q_PROPERTY(QString cardTitle READ cardTitle NOTIFY changed)
    Q_PROPERTY(QString cardBody READ cardBody NOTIFY changed)
    /// The home-folder store's last failure, as it worded it; empty when there is none.
    Q_PROPERTY(QString cardError READ cardError NOTIFY changed)
    Q_PROPERTY(bool hasCardButton READ hasCardButton NOTIFY changed)
    Q_PROPERTY(QString cardButtonTitle READ cardButtonTitle NOTIFY changed)
    Q_PROPERTY(QString skipNotice READ skipNotice NOTIFY changed)

public:
    explicit AccessPresenter(DashboardPresenter& dashboard, QObject* parent = nullptr);

    MacAccessPolicy accessPolicy() const;

    bool directBuild() const;
    bool hasHomeAccessBookmark() const;
    bool canStartCleanupScan() const { return accessPolicy().canStartScan(); }

    QString cardSymbol() const;
    QString cardTitle() const;
    QString cardBody() const;
    QString cardError() const;
    bool hasCardButton() const { return accessPolicy().showsAccessButton(); }
    QString cardButtonTitle() const;
    QString skipNotice() const;

    /// The card's button, for the kind of access that it offers now.
    Q_INVOKABLE void performPrimaryAccessAction();
    /// The warning strip's "Scan Again". Nothing happens while no scan can start.
    Q_INVOKABLE void scanAgain();

signals:
    void changed();

private:
    DashboardPresenter& dashboard_;
};

} // namespace korvane
