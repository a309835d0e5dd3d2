#pragma once

#include "CleanerCore/Scan/AppCacheContext.h"
#include "CleanerCore/Scan/CleanupCategory.h"
#include "CleanerCore/Scan/CleanupScanMode.h"
#include "KorvaneUI/Copy/AppLanguage.h"

#include <QObject>
#include <QString>

namespace korvane {

/// The interface's texts in one language.
class KorvaneCopy {
    Q_GADGET

public:
    explicit KorvaneCopy(AppLanguage language = AppLanguage::english) : language_(language) {}

    AppLanguage language() const { return language_; }

    /// The other six languages get the catalog's translation of the English text.
    Q_INVOKABLE QString text(const QString& korean, const QString& english) const;

    QString scanModeTitle(CleanupScanMode mode) const;
    QString categoryTitle(CleanupCategory category) const;
    QString categoryRationale(CleanupCategory category) const;
    QString categoryNextStep(CleanupCategory category) const;
    QString safetyTitle(CleanupSafety safety) const;
    std::optional<QString> appCacheContextDetail(const std::optional<AppCacheContext>& context) const;
    Q_INVOKABLE QString ignoreListLoadFailure(const QString& message) const;
    Q_INVOKABLE QString ignoreListSaveFailure(const QString& message) const;
    Q_INVOKABLE QString customFoldersLoadFailure(const QString& message) const;
    Q_INVOKABLE QString customFoldersSaveFailure(const QString& message) const;
    Q_INVOKABLE QString homeAccessLoadFailure(const QString& message) const;
    Q_INVOKABLE QString homeAccessSaveFailure(const QString& message) const;
    Q_INVOKABLE QString homeAccessResolveFailure(const QString& message) const;
    Q_INVOKABLE QString homeAccessExpiredMessage() const;

private:
    /// For names that stay English in the other six languages.
    QString untranslatedText(const QString& korean, const QString& english) const;

    AppLanguage language_;
};

} // namespace korvane
