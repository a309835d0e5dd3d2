#include "KorvaneUI/Design/KorvaneTheme.h"

#include "KorvaneUI/Design/ShownName.h"

#include <QFontDatabase>
#include <QQmlEngine>
#include <QThreadPool>

#include <cmath>
#include <vector>

namespace korvane {
namespace {

KorvaneTheme* sharedTheme = nullptr;
std::vector<KorvaneTheme*> instances;
bool sharedDark = false;
KorvaneTextScale sharedTextScale = KorvaneTextScale::large;
QString sharedHanFamily;

TileRole tileRole(const QString& name) {
    if (name == u"accent")
        return TileRole::accent;
    if (name == u"caution")
        return TileRole::caution;
    if (name == u"depth")
        return TileRole::depth;
    return TileRole::neutral;
}

QString firstInstalled(std::initializer_list<const char*> families) {
    const QStringList installed = QFontDatabase::families();
    for (const char* family : families)
        if (installed.contains(QLatin1String(family)))
            return QString::fromLatin1(family);
    return {};
}

const QString& textFamily() {
    static const QString family = firstInstalled({"Inter", "Noto Sans", "DejaVu Sans"});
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

// Fontconfig reads its configuration and the list of fonts at the first use, which takes some milliseconds.
// The font database keeps them for every thread, behind its own lock.
void KorvaneTheme::readFontsAhead() {
    QThreadPool::globalInstance()->start([] { textFamily(); });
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
    if (family == sharedHanFamily)
        return;
    sharedHanFamily = family;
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
