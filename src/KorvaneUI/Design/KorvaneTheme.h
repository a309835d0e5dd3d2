#pragma once

#include "Host/RawValue.h"
#include "KorvaneUI/Design/KorvaneDesign.h"

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <string_view>

class QQmlEngine;
class QJSEngine;

namespace korvane {

enum class KorvaneTextScale { standard, large, extraLarge };
enum class KorvaneAppearanceMode { system, light, dark };

constexpr auto rawValues(KorvaneTextScale) {
    return rawValueList("standard", "large", "extraLarge");
}
constexpr auto rawValues(KorvaneAppearanceMode) {
    return rawValueList("system", "light", "dark");
}

double factor(KorvaneTextScale scale);
/// Anything but an exact raw value reads as the default: `large`, and `system`.
KorvaneTextScale textScaleFromRawValue(std::string_view raw);
KorvaneAppearanceMode appearanceModeFromRawValue(std::string_view raw);

/// A font token's size once scaled: whole points, at least one.
int scaledFontSize(double size, KorvaneTextScale scale, double systemFactor = 1.0);

/// The scheme and text scale in force, for every view at once. QML knows it as `Theme`. Every instance shows
/// the same state, since QML makes its own.
class KorvaneTheme : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON
    Q_PROPERTY(bool dark READ dark NOTIFY changed)
    Q_PROPERTY(korvane::Palette palette READ palette NOTIFY changed)
    Q_PROPERTY(double textScaleFactor READ textScaleFactor NOTIFY changed)
    Q_PROPERTY(bool reduceTransparency READ reduceTransparency NOTIFY changed)
    Q_PROPERTY(QString fontFamily READ fontFamily NOTIFY changed)
    Q_PROPERTY(QString monoFamily READ monoFamily CONSTANT)

public:
    explicit KorvaneTheme(QObject* parent = nullptr);
    ~KorvaneTheme() override;

    /// The one that QML sees. The application makes it before any QML loads.
    static KorvaneTheme* instance();
    static KorvaneTheme* create(QQmlEngine* engine, QJSEngine* scriptEngine);
    /// Reads the installed fonts on other threads, so that the window's first texts find them read:
    /// fontconfig's configuration and the families the window uses at once, at the start of `main`, and Qt's
    /// font list once the application object exists (`listFontsAhead`).
    static void readFontsAhead();
    static void listFontsAhead();

    bool dark() const;
    const Palette& palette() const { return Palette::forScheme(dark()); }
    double textScaleFactor() const { return factor(textScale()); }
    KorvaneTextScale textScale() const;
    bool reduceTransparency() const { return false; }
    QString fontFamily() const;
    QString monoFamily() const;

    void setDark(bool dark);
    void setTextScale(KorvaneTextScale scale);
    /// The language shown, by its tag ("ja", "zh-Hans" ...): Japanese and both Chinese languages are drawn in
    /// their own Han forms, which a fallback font would not choose by the language.
    void setLanguageTag(std::string_view tag);

    /// The pixel size of a font token of `size` points.
    Q_INVOKABLE int fontSize(double size) const { return scaledFontSize(size, textScale()); }
    /// The height of one line of a font token of `size` points, in whichever script it is drawn: for a size
    /// reckoned before the text that it holds is laid out.
    Q_INVOKABLE qreal lineHeight(double size, bool mono = false) const;
    /// A tile role's fill or ink by its name: "accent", "caution", "depth" or "neutral".
    Q_INVOKABLE QColor tileFill(const QString& role) const;
    Q_INVOKABLE QColor tileInk(const QString& role) const;
    /// A file's or folder's name, or a path, as it is drawn (`shownName`).
    Q_INVOKABLE QString shownName(const QString& name) const;
    /// A shown name as a text component draws it (`drawnName`).
    Q_INVOKABLE QString drawnName(const QString& shown) const;
    /// A drawn name cut to a width with its marks whole (`elidedName`).
    Q_INVOKABLE QString elidedName(const QString& drawn, const QFont& font, qreal width) const;
    /// A name put into a sentence (`isolatedName`).
    Q_INVOKABLE QString isolatedName(const QString& name) const;
    /// A drawn text as it is read out (`spokenText`).
    Q_INVOKABLE QString spokenText(const QString& drawn) const;

signals:
    void changed();

private:
    static void announceChange();
};

} // namespace korvane
