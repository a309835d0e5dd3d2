#include "KorvaneUI/Design/KorvaneTheme.h"
#include "Support/Qt/QtTesting.h"

#include <QFile>
#include <QGlyphRun>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextLayout>

#include <map>
#include <set>

namespace korvane {
namespace {

const QString project = QStringLiteral(KORVANE_UI_SOURCE "/../..");

QString read(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

/// The packages that the program needs to run, as the build lists them.
QStringList runPackages() {
    QStringList packages;
    bool inRun = false;
    for (const QString& line : read(project + QStringLiteral("/packages.txt")).split(u'\n')) {
        if (line.startsWith(u'['))
            inRun = line == QStringLiteral("[run]");
        else if (inRun && !line.isEmpty() && !line.startsWith(u'#'))
            packages.append(line.trimmed());
    }
    return packages;
}

/// The packages that the Debian package depends on.
QStringList packageDependencies() {
    static const QRegularExpression depends(QStringLiteral("CPACK_DEBIAN_PACKAGE_DEPENDS\\s+\"([^\"]*)\""));
    const auto match = depends.match(read(project + QStringLiteral("/cmake/Package.cmake")));
    EXPECT_TRUE(match.hasMatch());
    QStringList packages = match.captured(1).split(u',');
    for (QString& package : packages)
        package = package.trimmed();
    return packages;
}

QString output(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished()) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

/// The Debian package that holds the font of a family.
QString packageOf(const QString& family) {
    static std::map<QString, QString> known;
    if (const auto found = known.find(family); found != known.end())
        return found->second;
    const QString file =
        output(QStringLiteral("fc-list"), {QStringLiteral(":family=") + family, QStringLiteral("file")})
            .section(u'\n', 0, 0)
            .section(u':', 0, 0);
    const QString package =
        file.isEmpty()
            ? QString()
            : output(QStringLiteral("dpkg-query"), {QStringLiteral("-S"), file}).section(u':', 0, 0);
    known.emplace(family, package);
    return package;
}

// A name in any script that a desktop's usual fonts cover is drawn with its own letters, in every language's
// interface font, by a font that the package brings.
TEST(FontCoverage, NamesInTheScriptsOfDesktopsAreDrawnByFontsThePackageBrings) {
    if (QStandardPaths::findExecutable(QStringLiteral("dpkg-query")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("fc-list")).isEmpty())
        GTEST_SKIP() << "not a Debian system";
    const std::pair<const char*, const char*> samples[] = {
        {"Latin", "Résumé cache"},        {"Devanagari", "हिन्दी कैश फ़ोल्डर"}, {"Bengali", "বাংলা ক্যাশ"},
        {"Tamil", "தமிழ் கோப்புறை"},        {"Telugu", "తెలుగు ఫోల్డర్"},         {"Kannada", "ಕನ್ನಡ ಫೋಲ್ಡರ್"},
        {"Malayalam", "മലയാളം ഫോൾഡർ"},    {"Gujarati", "ગુજરાતી ફોલ્ડર"},     {"Gurmukhi", "ਪੰਜਾਬੀ ਫੋਲਡਰ"},
        {"Sinhala", "සිංහල ෆෝල්ඩරය"},       {"Thai", "โฟลเดอร์ภาษาไทย"},       {"Lao", "ໂຟນເດີພາສາລາວ"},
        {"Khmer", "ថតភាសាខ្មែរ"},          {"Myanmar", "မြန်မာ ဖိုင်တွဲ"},         {"Hebrew", "גיבוי (ישן)"},
        {"Arabic", "صورة العطلة"},        {"Han", "缓存 キャッシュ"},       {"Hangul", "캐시 폴더"},
        {"Emoji", "👩‍💻 🇫🇷"}};
    const QStringList listed = runPackages();
    const QStringList depended = packageDependencies();
    KorvaneTheme theme;
    for (const char* language : {"en", "ko", "ja", "zh-Hans", "zh-Hant", "es", "fr", "de"}) {
        theme.setLanguageTag(language);
        QFont font(theme.fontFamily());
        font.setPixelSize(13);
        std::set<QString> families;
        for (const auto& [script, sample] : samples) {
            QTextLayout layout(QString::fromUtf8(sample), font);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            for (const QGlyphRun& run : layout.glyphRuns()) {
                EXPECT_FALSE(run.glyphIndexes().contains(0U))
                    << language << ": " << script << " is drawn with boxes in "
                    << run.rawFont().familyName().toStdString();
                families.insert(run.rawFont().familyName());
            }
        }
        for (const QString& family : families) {
            const QString package = packageOf(family);
            EXPECT_FALSE(package.isEmpty()) << family.toStdString() << " is in no package";
            EXPECT_TRUE(listed.contains(package))
                << language << ": " << family.toStdString() << " comes from " << package.toStdString()
                << ", which packages.txt does not list to run";
            EXPECT_TRUE(depended.contains(package))
                << language << ": " << family.toStdString() << " comes from " << package.toStdString()
                << ", which the package does not depend on";
        }
    }
}

} // namespace
} // namespace korvane
