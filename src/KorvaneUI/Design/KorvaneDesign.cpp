#include "KorvaneUI/Design/KorvaneDesign.h"

namespace korvane {
namespace {

QColor rgb(int red, int green, int blue) {
    return QColor::fromRgb(red, green, blue);
}

} // namespace

const Palette& Palette::light() {
    static const Palette palette{
        .background = rgb(244, 247, 246),
        .elevated1 = rgb(255, 255, 255),
        .elevated2 = rgb(248, 250, 250),
        .elevated3 = rgb(232, 237, 235),
        .sidebar = rgb(246, 250, 248),
        .line = rgb(216, 224, 221),
        .lineStrong = rgb(182, 199, 192),
        .lineSoft = rgb(232, 237, 235),
        .ink = rgb(10, 18, 16),
        .ink2 = rgb(53, 69, 64),
        .ink3 = rgb(74, 88, 84),
        .ink4 = rgb(92, 107, 101),
        .accent = rgb(15, 125, 84),
        .accentSoft = rgb(230, 247, 238),
        .accentDeep = rgb(11, 102, 68),
        .accentForeground = rgb(255, 255, 255),
        .safe = rgb(15, 125, 84),
        .safeSoft = rgb(237, 250, 243),
        .caution = rgb(143, 94, 14),
        .cautionSoft = rgb(255, 241, 210),
        .review = rgb(168, 64, 64),
        .reviewSoft = rgb(255, 231, 231),
        .heatmapMid = rgb(45, 109, 184),
        .heatmapText = rgb(45, 109, 184),
        .heatmapInvertedInk = rgb(255, 255, 255),
        .heatmapInvertedInk2 = rgb(242, 244, 248),
        .heatmapInvertedInk3 = rgb(230, 235, 243),
        .tiles = {.accent = rgb(219, 238, 228),
                  .accentInk = rgb(11, 90, 60),
                  .caution = rgb(247, 234, 210),
                  .cautionInk = rgb(109, 71, 8),
                  .depth = rgb(221, 232, 247),
                  .depthInk = rgb(29, 77, 132),
                  .neutral = rgb(231, 236, 234),
                  .neutralInk = rgb(49, 66, 61)},
    };
    return palette;
}

const Palette& Palette::dark() {
    static const Palette palette{
        .background = rgb(8, 13, 11),
        .elevated1 = rgb(14, 21, 18),
        .elevated2 = rgb(20, 28, 25),
        .elevated3 = rgb(26, 47, 40),
        .sidebar = rgb(10, 18, 16),
        .line = rgb(30, 42, 38),
        .lineStrong = rgb(44, 60, 54),
        .lineSoft = rgb(22, 34, 32),
        .ink = rgb(232, 238, 235),
        .ink2 = rgb(196, 208, 203),
        .ink3 = rgb(182, 194, 190),
        .ink4 = rgb(178, 191, 186),
        .accent = rgb(61, 214, 140),
        .accentSoft = rgb(18, 53, 35),
        .accentDeep = rgb(42, 153, 101),
        .accentForeground = rgb(8, 13, 11),
        .safe = rgb(61, 214, 140),
        .safeSoft = rgb(18, 53, 35),
        .caution = rgb(246, 189, 96),
        .cautionSoft = rgb(63, 48, 25),
        .review = rgb(255, 139, 139),
        .reviewSoft = rgb(67, 34, 34),
        .heatmapMid = rgb(93, 156, 229),
        .heatmapText = rgb(143, 189, 240),
        .heatmapInvertedInk = rgb(0, 0, 0),
        .heatmapInvertedInk2 = rgb(8, 8, 8),
        .heatmapInvertedInk3 = rgb(17, 17, 17),
        .tiles = {.accent = rgb(31, 69, 54),
                  .accentInk = rgb(124, 230, 180),
                  .caution = rgb(60, 65, 47),
                  .cautionInk = rgb(246, 189, 96),
                  .depth = rgb(36, 59, 69),
                  .depthInk = rgb(143, 189, 240),
                  .neutral = rgb(27, 37, 34),
                  .neutralInk = rgb(196, 208, 203)},
    };
    return palette;
}

std::pair<QColor, QColor> tileColors(const TilePalette& tiles, TileRole role) {
    switch (role) {
    case TileRole::accent: return {tiles.accent, tiles.accentInk};
    case TileRole::caution: return {tiles.caution, tiles.cautionInk};
    case TileRole::depth: return {tiles.depth, tiles.depthInk};
    case TileRole::neutral: return {tiles.neutral, tiles.neutralInk};
    }
    Q_UNREACHABLE();
}

} // namespace korvane
