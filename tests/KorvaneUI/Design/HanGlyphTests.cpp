#include "KorvaneUI/Design/KorvaneTheme.h"
#include "Support/Qt/QtTesting.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>

namespace korvane {
namespace {

// Characters whose glyphs differ between Japanese, Korean, Simplified and Traditional Chinese.
QImage drawn(const QString& family) {
    QImage image(160, 48, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(family);
    font.setPixelSize(32);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, u"骨门直"_qs);
    return image;
}

TEST(HanGlyphs, FollowTheLanguageOfTheTextsNotTheSystem) {
    const QStringList installed = QFontDatabase::families();
    if (!installed.contains("Noto Sans CJK TC") || !installed.contains("Inter"))
        GTEST_SKIP() << "the CJK fonts are not installed";
    KorvaneTheme theme;
    const std::vector<std::pair<const char*, const char*>> languages{
        {"ja", "Noto Sans CJK JP"}, {"zh-Hans", "Noto Sans CJK SC"}, {"zh-Hant", "Noto Sans CJK TC"}};
    for (const auto& [code, han] : languages) {
        theme.setLanguageTag(code);
        EXPECT_EQ(drawn(theme.fontFamily()), drawn(han)) << code;
        for (const auto& [otherCode, other] : languages) {
            if (other != han) {
                EXPECT_NE(drawn(theme.fontFamily()), drawn(other)) << code << " drawn as " << otherCode;
            }
        }
    }
    for (const char* code : {"en", "ko", "de"}) {
        theme.setLanguageTag(code);
        EXPECT_EQ(theme.fontFamily(), "Inter") << code;
    }
}

} // namespace
} // namespace korvane
