#pragma once

#include "KorvaneUI/Copy/KorvaneCopy.h"

#include <QObject>
#include <QtQml/qqml.h>

class QQmlEngine;
class QJSEngine;

namespace korvane {

/// Lets QML call the texts' accessors on the value that `Copy.current` holds.
struct KorvaneCopyForeign {
    Q_GADGET
    QML_FOREIGN(korvane::KorvaneCopy)
    QML_VALUE_TYPE(korvaneCopy)
};

/// The texts in the language in force, for QML: `Copy.current.text(korean, english)`. Bindings that read
/// `current` follow a change of language.
class CopyContext : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Copy)
    QML_SINGLETON
    Q_PROPERTY(korvane::KorvaneCopy current READ current NOTIFY changed)
    Q_PROPERTY(QString locale READ locale NOTIFY changed)

public:
    // Not default-constructible, so that QML takes the shared one through `create`.
    explicit CopyContext(AppLanguage language, QObject* parent = nullptr);
    static CopyContext* instance();
    static CopyContext* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    KorvaneCopy current() const { return KorvaneCopy(language_); }
    AppLanguage language() const { return language_; }
    QString locale() const { return QString::fromLatin1(rawValue(language_)); }
    void setLanguage(AppLanguage language);

signals:
    void changed();

private:
    AppLanguage language_ = AppLanguage::english;
};

} // namespace korvane
