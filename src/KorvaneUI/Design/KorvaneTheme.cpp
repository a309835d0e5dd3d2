#include "KorvaneUI/Design/KorvaneTheme.h"

#include "KorvaneUI/Design/ShownName.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QQmlEngine>
#include <QTextLayout>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <future>
#include <vector>

#include <fontconfig/fontconfig.h>

namespace korvane {
namespace {

KorvaneTheme* sharedTheme = nullptr;
std::vector<KorvaneTheme*> instances;
bool sharedDark = false;
KorvaneTextScale sharedTextScale = KorvaneTextScale::large;
QString sharedHanFamily;
// What a line of the language shown holds at its tallest: its own script, and Latin with its accents.
QString sharedLineSample = QStringLiteral("\u00c1g");

TileRole tileRole(const QString& name) {
    if (name == u"accent")
        return TileRole::accent;
    if (name == u"caution")
        return TileRole::caution;
    if (name == u"depth")
        return TileRole::depth;
    return TileRole::neutral;
}

// Asked of fontconfig, which Qt's font list is made from: it answers once it has read its configuration,
// while Qt's list takes longer to make and needs the application object.
QString firstInstalled(std::initializer_list<const char*> families) {
    FcObjectSet* properties = FcObjectSetBuild(FC_FAMILY, nullptr);
    QString found;
    for (const char* family : families) {
        FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr);
        FcFontSet* fonts = FcFontList(nullptr, pattern, properties);
        const bool installed = fonts && fonts->nfont > 0;
        FcFontSetDestroy(fonts);
        FcPatternDestroy(pattern);
        if (installed) {
            found = QString::fromLatin1(family);
            break;
        }
    }
    FcObjectSetDestroy(properties);
    return found;
}

QString firstTextFamily() {
    return firstInstalled({"Inter", "Noto Sans", "DejaVu Sans"});
}

std::shared_future<QString>& textFamilyAhead() {
    static std::shared_future<QString> family;
    return family;
}

const QString& textFamily() {
    static const QString family = textFamilyAhead().valid() ? textFamilyAhead().get() : firstTextFamily();
    return family;
}

} // namespace

double factor(KorvaneTextScale scale) {
    switch (scale) {
    case KorvaneTextScale::standard: return 1.0;
    case KorvaneTextScale::large: return 1.16;
    case KorvaneTextScale::extraLarge: return 1.38;
    }
    Q_UNREACHABLE();
}

KorvaneTextScale textScaleFromRawValue(std::string_view raw) {
    return fromRawValue<KorvaneTextScale>(raw).value_or(KorvaneTextScale::large);
}

KorvaneAppearanceMode appearanceModeFromRawValue(std::string_view raw) {
    return fromRawValue<KorvaneAppearanceMode>(raw).value_or(KorvaneAppearanceMode::system);
}

int scaledFontSize(double size, KorvaneTextScale scale, double systemFactor) {
    const double scaled = size * factor(scale) * systemFactor;
    if (std::isnan(scaled))
        return 1;
    return std::max(1, static_cast<int>(std::round(scaled)));
}

KorvaneTheme::KorvaneTheme(QObject* parent) : QObject(parent) {
    if (!sharedTheme)
        sharedTheme = this;
    instances.push_back(this);
}

KorvaneTheme::~KorvaneTheme() {
    std::erase(instances, this);
    if (sharedTheme == this)
        sharedTheme = instances.empty() ? nullptr : instances.front();
}

bool KorvaneTheme::dark() const {
    return sharedDark;
}

KorvaneTextScale KorvaneTheme::textScale() const {
    return sharedTextScale;
}

void KorvaneTheme::announceChange() {
    for (KorvaneTheme* theme : instances)
        emit theme->changed();
}

KorvaneTheme* KorvaneTheme::instance() {
    return sharedTheme;
}

KorvaneTheme* KorvaneTheme::create(QQmlEngine*, QJSEngine*) {
    if (!sharedTheme)
        sharedTheme = new KorvaneTheme;
    QQmlEngine::setObjectOwnership(sharedTheme, QQmlEngine::CppOwnership);
    return sharedTheme;
}

QString KorvaneTheme::fontFamily() const {
    return sharedHanFamily.isEmpty() ? textFamily() : sharedHanFamily;
}

// DejaVu's, which every desktop has, first: a monospaced font of taller lines, where one is installed too,
// would make each page differ by what else the machine holds.
QString KorvaneTheme::monoFamily() const {
    static const QString family = firstInstalled({"DejaVu Sans Mono", "Noto Sans Mono"});
    return family.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::FixedFont).family() : family;
}

qreal KorvaneTheme::lineHeight(double size, bool mono) const {
    QFont font(mono ? monoFamily() : fontFamily());
    font.setPixelSize(fontSize(size));
    // A script that another font draws takes that font's height.
    QTextLayout layout(sharedLineSample, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    qreal height = QFontMetricsF(font).height();
    if (line.isValid()) {
        line.setLineWidth(1e6);
        height = std::max(height, line.height());
    }
    layout.endLayout();
    return std::ceil(height);
}

// Fontconfig reads its configuration at the first use, and Qt's font database then lists every font: each
// takes some milliseconds. The database keeps the list for every thread, behind its own lock.
void KorvaneTheme::readFontsAhead() {
    textFamilyAhead() = std::async(std::launch::async, firstTextFamily).share();
}

void KorvaneTheme::listFontsAhead() {
    QThreadPool::globalInstance()->start([] {
        if (textFamilyAhead().valid())
            textFamilyAhead().wait();
        QFontDatabase::families();
    });
}

void KorvaneTheme::setDark(bool dark) {
    if (sharedDark == dark)
        return;
    sharedDark = dark;
    announceChange();
}

void KorvaneTheme::setLanguageTag(std::string_view tag) {
    // Qt picks the fallback for Han text by the system's locale, and keeps it once picked.
    const char* han = tag == "ja"        ? "Noto Sans CJK JP"
                      : tag == "zh-Hans" ? "Noto Sans CJK SC"
                      : tag == "zh-Hant" ? "Noto Sans CJK TC"
                                         : nullptr;
    const QString family = han ? firstInstalled({han}) : QString();
    const QString sample = tag == "ko"                            ? QStringLiteral("\u00c1g\ud55c")
                           : tag == "ja"                          ? QStringLiteral("\u00c1g\u3042\u6f22")
                           : tag == "zh-Hans" || tag == "zh-Hant" ? QStringLiteral("\u00c1g\u6f22")
                                                                  : QStringLiteral("\u00c1g");
    if (family == sharedHanFamily && sample == sharedLineSample)
        return;
    sharedHanFamily = family;
    sharedLineSample = sample;
    announceChange();
}

void KorvaneTheme::setTextScale(KorvaneTextScale scale) {
    if (sharedTextScale == scale)
        return;
    sharedTextScale = scale;
    announceChange();
}

QColor KorvaneTheme::tileFill(const QString& role) const {
    return tileColors(palette().tiles, tileRole(role)).first;
}
QColor KorvaneTheme::tileInk(const QString& role) const {
    return tileColors(palette().tiles, tileRole(role)).second;
}

QString KorvaneTheme::shownName(const QString& name) const {
    return korvane::shownName(name);
}

QString KorvaneTheme::drawnName(const QString& shown) const {
    return korvane::drawnName(shown);
}

QString KorvaneTheme::elidedName(const QString& drawn, const QFont& font, qreal width) const {
    return korvane::elidedName(drawn, font, width);
}

QString KorvaneTheme::isolatedName(const QString& name) const {
    return korvane::isolatedName(name);
}

QString KorvaneTheme::spokenText(const QString& drawn) const {
    return korvane::spokenText(drawn);
}

} // namespace korvane
