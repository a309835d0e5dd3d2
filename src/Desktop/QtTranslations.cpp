#include "Desktop/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace korvane {

QString QtTranslations::catalogName(const QString& language) {
    if (language == QLatin1String("zh-Hans"))
        return QStringLiteral("zh_CN");
    if (language == QLatin1String("zh-Hant"))
        return QStringLiteral("zh_TW");
    return QString(language).replace(u'-', u'_');
}

bool QtTranslations::follow(const QString& language) {
    static std::unique_ptr<QTranslator> installed;
    static QString followed;
    if (installed && language == followed)
        return true;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    followed = language;
    if (language.isEmpty() || language == QLatin1String("en"))
        return true;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_") + catalogName(language),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    return true;
}

} // namespace korvane
