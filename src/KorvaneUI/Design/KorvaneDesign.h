#pragma once

#include <QColor>
#include <QObject>

namespace korvane {

/// The eight tile colours: a fill for each role, and the ink that is drawn on it.
struct TilePalette {
    Q_GADGET
    Q_PROPERTY(QColor accent MEMBER accent CONSTANT)
    Q_PROPERTY(QColor accentInk MEMBER accentInk CONSTANT)
    Q_PROPERTY(QColor caution MEMBER caution CONSTANT)
    Q_PROPERTY(QColor cautionInk MEMBER cautionInk CONSTANT)
    Q_PROPERTY(QColor depth MEMBER depth CONSTANT)
    Q_PROPERTY(QColor depthInk MEMBER depthInk CONSTANT)
    Q_PROPERTY(QColor neutral MEMBER neutral CONSTANT)
    Q_PROPERTY(QColor neutralInk MEMBER neutralInk CONSTANT)

public:
    QColor accent, accentInk, caution, cautionInk, depth, depthInk, neutral, neutralInk;
};

enum class TileRole { accent, caution, depth, neutral };

/// Every colour the views draw with. Nothing is read from the desktop.
struct Palette {
    Q_GADGET
    Q_PROPERTY(QColor background MEMBER background CONSTANT)
    Q_PROPERTY(QColor elevated1 MEMBER elevated1 CONSTANT)
    Q_PROPERTY(QColor elevated2 MEMBER elevated2 CONSTANT)
    Q_PROPERTY(QColor elevated3 MEMBER elevated3 CONSTANT)
    Q_PROPERTY(QColor sidebar MEMBER sidebar CONSTANT)
    Q_PROPERTY(QColor line MEMBER line CONSTANT)
    Q_PROPERTY(QColor lineStrong MEMBER lineStrong CONSTANT)
    Q_PROPERTY(QColor lineSoft MEMBER lineSoft CONSTANT)
    Q_PROPERTY(QColor ink MEMBER ink CONSTANT)
    Q_PROPERTY(QColor ink2 MEMBER ink2 CONSTANT)
    Q_PROPERTY(QColor ink3 MEMBER ink3 CONSTANT)
    Q_PROPERTY(QColor ink4 MEMBER ink4 CONSTANT)
    Q_PROPERTY(QColor accent MEMBER accent CONSTANT)
    Q_PROPERTY(QColor accentSoft MEMBER accentSoft CONSTANT)
    Q_PROPERTY(QColor accentDeep MEMBER accentDeep CONSTANT)
    Q_PROPERTY(QColor accentForeground MEMBER accentForeground CONSTANT)
    Q_PROPERTY(QColor safe MEMBER safe CONSTANT)
    Q_PROPERTY(QColor safeSoft MEMBER safeSoft CONSTANT)
    Q_PROPERTY(QColor caution MEMBER caution CONSTANT)
    Q_PROPERTY(QColor cautionSoft MEMBER cautionSoft CONSTANT)
    Q_PROPERTY(QColor review MEMBER review CONSTANT)
    Q_PROPERTY(QColor reviewSoft MEMBER reviewSoft CONSTANT)
    Q_PROPERTY(QColor heatmapMid MEMBER heatmapMid CONSTANT)
    Q_PROPERTY(QColor heatmapText MEMBER heatmapText CONSTANT)
    Q_PROPERTY(QColor heatmapInvertedInk MEMBER heatmapInvertedInk CONSTANT)
    Q_PROPERTY(QColor heatmapInvertedInk2 MEMBER heatmapInvertedInk2 CONSTANT)
    Q_PROPERTY(QColor heatmapInvertedInk3 MEMBER heatmapInvertedInk3 CONSTANT)
    Q_PROPERTY(korvane::TilePalette tiles MEMBER tiles CONSTANT)

public:
    static const Palette& light();
    static const Palette& dark();
    static const Palette& forScheme(bool dark) { return dark ? Palette::dark() : light(); }

    QColor background, elevated1, elevated2, elevated3, sidebar, line, lineStrong, lineSoft;
    QColor ink, ink2, ink3, ink4;
    QColor accent, accentSoft, accentDeep, accentForeground;
    QColor safe, safeSoft, caution, cautionSoft, review, reviewSoft;
    QColor heatmapMid, heatmapText, heatmapInvertedInk, heatmapInvertedInk2, heatmapInvertedInk3;
    TilePalette tiles;
};

/// The fill and the ink of a tile role.
std::pair<QColor, QColor> tileColors(const TilePalette& tiles, TileRole role);

} // namespace korvane
