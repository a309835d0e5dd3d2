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
/// `current` follow a change of language. Every instance shows the same language, since QML makes its own.
class CopyContext : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Copy)
    QML_SINGLETON
    Q_PROPERTY(korvane::KorvaneCopy current READ current NOTIFY changed)
    Q_PROPERTY(QString locale READ locale NOTIFY changed)

public:
    explicit CopyContext(QObject* parent = nullptr);
    ~CopyContext() override;
    static CopyContext* instance();
    static CopyContext* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    KorvaneCopy current() const { return KorvaneCopy(language()); }
    AppLanguage language() const;
    QString locale() const { return QString::fromLatin1(rawValue(language())); }
    void setLanguage(AppLanguage language);

signals:
    void changed();
};

} // namespace korvane
