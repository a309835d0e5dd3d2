#pragma once

#include <QAccessible>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace korvane::testing {

/// What a designer would object to in a drawn window, read from its items' geometry: two texts over one
/// another, a text or control outside the card that holds it, a text wider than its box, a figure, a title or
/// a button's label cut short, a word broken inside itself or a size broken from its unit, and a symbol
/// beside wrapping text that does not sit at its first line, a wrapping text squeezed into a narrow column
/// beside a control, a list whose part in view shows neither two of its rows nor its tallest row whole or, if
/// it scrolls, is shorter than two of them, a control drawn under another control or a scroll bar, a text or
/// symbol drawn under a control it is no part of, a label taller than its button or out of it, a path broken
/// other than after a separator, a menu's entry cut short where the window has room for it whole, and, on a
/// page at its top, a primary button out of what the page shows. Every item counts, scrolled into view or
/// not, so that one look covers a whole page.
class LayoutCheck {
public:
    /// `atTop`: the page stands as it opens, so that its way on must be in sight.
    explicit LayoutCheck(QQuickWindow* window, bool atTop = true) : window_(window), atTop_(atTop) {}

    /// Where every text, symbol and control stands, to be compared with another look at the same window.
    static QStringList arrangement(QQuickWindow* window) {
        QStringList placed;
        const std::function<void(QQuickItem*)> each = [&](QQuickItem* item) {
            if (!item->isVisible() || item->opacity() < 0.05)
                return;
            if (isText(item) || isControl(item) || isA(item, "Symbol_QMLTYPE")) {
                const QRectF rect =
                    isText(item) ? drawnRect(item) : item->mapRectToScene(item->boundingRect());
                placed.append(describe(item) + u' ' + format(rect) +
                              (isText(item)
                                   ? QStringLiteral(" in %1 lines").arg(item->property("lineCount").toInt())
                                   : QString()));
            }
            for (QQuickItem* child : item->childItems())
                each(child);
        };
        each(window->contentItem());
        return placed;
    }

    QStringList faults() {
        texts_.clear();
        symbols_.clear();
        marks_.clear();
        charts_.clear();
        controls_.clear();
        pressables_.clear();
        found_.clear();
        walk(window_->contentItem(), nullptr, {}, 1.0);
        overlaps();
        symbolsAtFirstLine();
        chartsInARow();
        squeezedBesideControls();
        controlsUnderControls();
        marksUnderControls();
        labelsInTheirButtons();
        if (atTop_)
            wayOnInView();
        pathsBrokenInsideWords();
        tipsOverTheirPopups();
        return found_;
    }

private:
    struct Shown {
        QQuickItem* item;
        QQuickItem* layer;
        QRectF rect;
        // The innermost clipping item above, and what of the window it leaves in view.
        QQuickItem* clipper = nullptr;
        QRectF inView;
        // The card that holds it.
        QRectF card;
        // A text's box, of which its lines may fill less.
        QRectF box;
    };

    // Of the QML type, or of one made from it.
    static bool isA(const QQuickItem* item, const char* type) {
        for (const QMetaObject* meta = item->metaObject(); meta; meta = meta->superClass())
            if (QByteArray(meta->className()).startsWith(type))
                return true;
        return false;
    }
    static bool isText(const QQuickItem* item) { return item->inherits("QQuickText"); }
    static void visitUnder(const QQuickItem* item, const std::function<void(const QQuickItem*)>& each) {
        for (const QQuickItem* child : item->childItems())
            if (child->isVisible()) {
                each(child);
                visitUnder(child, each);
            }
    }
    static bool isCardSurface(const QQuickItem* item) {
        return isA(item, "Glass_QMLTYPE") || isA(item, "CardSurface_QMLTYPE");
    }

    static QString describe(const QQuickItem* item) {
        QString text = item->property("text").toString().simplified();
        if (text.size() > 48)
            text = text.left(46) + u'…';
        QString type = QString::fromLatin1(item->metaObject()->className()).section(u'_', 0, 0);
        return QStringLiteral("%1 %2").arg(type,
                                           text.isEmpty() ? QStringLiteral("(no text)") : u'"' + text + u'"');
    }

    // The part of a text that is drawn: its lines, placed by its alignment inside its box.
    static QRectF drawnRect(QQuickItem* text) {
        const qreal width = text->property("contentWidth").toReal();
        const qreal height = text->property("contentHeight").toReal();
        const int horizontal = text->property("effectiveHorizontalAlignment").toInt();
        const int vertical = text->property("verticalAlignment").toInt();
        qreal x = 0;
        if (horizontal & Qt::AlignRight)
            x = text->width() - width;
        else if (horizontal & Qt::AlignHCenter)
            x = (text->width() - width) / 2;
        qreal y = 0;
        if (vertical & Qt::AlignBottom)
            y = text->height() - height;
        else if (vertical & Qt::AlignVCenter)
            y = (text->height() - height) / 2;
        return text->mapRectToScene(QRectF(x, y, width, height));
    }

    // A symbol on a filled tile of its own aligns as the tile does, not as a bare symbol.
    static bool inTile(const QQuickItem* symbol) {
        const QQuickItem* parent = symbol->parentItem();
        return parent && parent->inherits("QQuickRectangle") && parent->width() >= symbol->width() + 8;
    }

    static bool isControl(const QQuickItem* item) {
        return item->inherits("QQuickAbstractButton") || item->inherits("QQuickTextInput") ||
               item->inherits("QQuickTextEdit");
    }

    void walk(QQuickItem* item, QQuickItem* layer, QList<QPair<QRectF, QQuickItem*>> cards, qreal opacity,
              QQuickItem* clipper = nullptr, QRectF inView = QRectF(-1e6, -1e6, 2e6, 2e6)) {
        if (!item->isVisible())
            return;
        opacity *= item->opacity();
        if (opacity < 0.05)
            return;
        const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        if ((isControl(item) || item->inherits("QQuickScrollBar")) && !rect.isEmpty())
            pressables_.append({item, layer, rect, clipper, inView});
        if (isText(item) && !item->property("text").toString().trimmed().isEmpty()) {
            const QRectF drawn = drawnRect(item);
            texts_.append({item, layer, drawn, clipper, inView, {}, rect});
            marks_.append({item, layer, drawn, clipper, inView});
            checkText(item, drawn);
            checkInsideCards(item, drawn, cards);
        } else if (isControl(item)) {
            controls_.append({item, layer, rect, clipper, inView});
            checkInsideCards(item, rect, cards);
        } else if (isA(item, "Symbol_QMLTYPE")) {
            marks_.append({item, layer, rect, clipper, inView});
            if (!inTile(item))
                symbols_.append({item, layer, rect, clipper, inView});
        } else if (item->inherits("korvane::StorageSparklineView") && !cards.isEmpty()) {
            charts_.append({item, layer, rect, clipper, inView, cards.last().first});
        }
        if (isCardSurface(item))
            cards.append({rect, item});
        else
            for (QQuickItem* child : item->childItems()) {
                if (isCardSurface(child) && child->isVisible() &&
                    std::abs(child->width() - item->width()) < 1 &&
                    std::abs(child->height() - item->height()) < 1) {
                    cards.append({rect, item});
                    break;
                }
            }
        if (item->inherits("QQuickItemView"))
            checkBand(item, rect, inView);
        // What scrolls is only clipped by its view, which lies in the card.
        if (item->inherits("QQuickFlickable"))
            cards.clear();
        if (item->clip()) {
            clipper = item;
            inView = inView.intersected(rect);
        }
        // A list lays out its rows out of view again as they come into it: only those in view stand where
        // they will be drawn.
        const QQuickItem* list = item->parentItem();
        const bool listContent = list && list->inherits("QQuickItemView") &&
                                 list->property("contentItem").value<QQuickItem*>() == item;
        for (QQuickItem* child : item->childItems()) {
            if (listContent &&
                !child->mapRectToScene(QRectF(0, 0, child->width(), child->height())).intersects(inView))
                continue;
            walk(child, layer ? layer : child, cards, opacity, clipper, inView);
        }
    }

    void fault(const QString& text) {
        if (!found_.contains(text))
            found_.append(text);
    }

    void checkInsideCards(QQuickItem* item, const QRectF& rect,
                          const QList<QPair<QRectF, QQuickItem*>>& cards) {
        // A text cut down to nothing draws nothing.
        if (rect.isEmpty())
            return;
        for (const auto& [card, owner] : cards) {
            const QRectF grown = card.adjusted(-1, -1, 1, 1);
            if (!grown.contains(rect))
                fault(QStringLiteral("%1 at %2 is drawn outside its card %3 at %4")
                          .arg(describe(item), format(rect), describe(owner), format(card)));
        }
    }

    static QString format(const QRectF& rect) {
        return QStringLiteral("(%1,%2 %3×%4)")
            .arg(qRound(rect.x()))
            .arg(qRound(rect.y()))
            .arg(qRound(rect.width()))
            .arg(qRound(rect.height()));
    }

    // Where a text's lines end, laid out as the text lays them out.
    static QList<int> lineEnds(QQuickItem* item, QString text) {
        const QFont font = item->property("font").value<QFont>();
        text.replace(u'\n', QChar::LineSeparator);
        QTextLayout layout(text, font);
        QTextOption option;
        option.setWrapMode(static_cast<QTextOption::WrapMode>(item->property("wrapMode").toInt()));
        layout.setTextOption(option);
        layout.beginLayout();
        QList<int> ends;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(item->width());
            ends.append(line.textStart() + line.textLength());
        }
        layout.endLayout();
        if (!ends.isEmpty())
            ends.removeLast();
        return ends;
    }

    // A button's or a segment's label; a name in a row that is pressed as a whole may be cut short.
    static bool inButton(const QQuickItem* item) {
        for (const QQuickItem* above = item->parentItem(); above; above = above->parentItem())
            if (isA(above, "KButton_QMLTYPE") || isA(above, "SegmentedPicker_QMLTYPE"))
                return true;
        return false;
    }

    static bool isHeading(const QQuickItem* item) {
        for (const QObject* child : item->children())
            if (QByteArray(child->metaObject()->className()) == "QQuickAccessibleAttached")
                return child->property("role").toInt() == QAccessible::Heading;
        return false;
    }

    // A heading in all but its role: a phrase drawn bold on a line of its own, not a name, which may be cut.
    static bool isPhraseHeading(const QQuickItem* item) {
        if (item->property("font").value<QFont>().weight() < QFont::DemiBold ||
            !item->property("text").toString().trimmed().contains(u' ') || inButton(item))
            return false;
        for (const QQuickItem* above = item; above; above = above->parentItem())
            if (isA(above, "NameText_QMLTYPE") || isA(above, "PathText_QMLTYPE") || isControl(above) ||
                above->inherits("QQuickItemView"))
                return false;
        const QQuickItem* parent = item->parentItem();
        if (!parent)
            return false;
        // Alone on its line: nothing else of its parent beside it.
        const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        for (const QQuickItem* sibling : parent->childItems()) {
            if (sibling == item || !sibling->isVisible() || sibling->width() <= 0 || sibling->height() <= 0)
                continue;
            const QRectF other = sibling->mapRectToScene(QRectF(0, 0, sibling->width(), sibling->height()));
            if (other.top() < rect.bottom() - 1 && other.bottom() > rect.top() + 1)
                return false;
        }
        return true;
    }

    // What a choice's value, cut short, could have had beside its box: the room to the right of the box, in
    // the row that holds it, less what else stands there; zero when that would not have held the whole value.
    static qreal roomBesideValue(const QQuickItem* text) {
        const QQuickItem* box = text->parentItem();
        while (box && !box->inherits("QQuickComboBox"))
            box = box->parentItem();
        if (!box)
            return 0;
        const QRectF own = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
        const QQuickItem* row = box->parentItem();
        while (row &&
               row->mapRectToScene(QRectF(0, 0, row->width(), row->height())).right() <= own.right() + 1)
            row = row->parentItem();
        if (!row)
            return 0;
        qreal taken = own.right();
        const std::function<void(const QQuickItem*)> each = [&](const QQuickItem* item) {
            for (const QQuickItem* child : item->childItems()) {
                if (!child->isVisible() || child == box)
                    continue;
                const QRectF rect = child->mapRectToScene(QRectF(0, 0, child->width(), child->height()));
                if (rect.isEmpty())
                    continue;
                if (rect.left() >= own.right() - 1 && rect.top() < own.bottom() - 1 &&
                    rect.bottom() > own.top() + 1)
                    taken = std::max(taken, rect.right());
                else if (rect.right() > own.right() + 1)
                    each(child);
            }
        };
        each(row);
        const qreal free = row->mapRectToScene(QRectF(0, 0, row->width(), row->height())).right() - taken;
        const qreal missing = text->property("implicitWidth").toReal() - text->width();
        return free >= missing ? free : 0;
    }

    // The popup, a menu or a list of choices, that shows `item`; none for a tool tip, which says a sentence.
    static const QQuickItem* popupOf(const QQuickItem* item) {
        for (const QQuickItem* above = item->parentItem(); above; above = above->parentItem())
            if (above->inherits("QQuickPopupItem")) {
                const QObject* popup = above->parent();
                return popup && popup->inherits("QQuickToolTip") ? nullptr : above;
            }
        return nullptr;
    }

    // A tool tip shown while its control's popup is open lies over that popup or over what is beside it.
    void tipsOverTheirPopups() {
        QList<QObject*> tips;
        QList<QObject*> popups;
        // A list's rows are not the QObject children of the list: the items are walked, and their own.
        const std::function<void(QQuickItem*)> each = [&](QQuickItem* item) {
            for (QObject* object : item->children()) {
                if (object->inherits("QQuickPopup") && object->property("visible").toBool() &&
                    !tips.contains(object) && !popups.contains(object))
                    (object->inherits("QQuickToolTip") ? tips : popups).append(object);
            }
            for (QQuickItem* child : item->childItems())
                each(child);
        };
        each(window_->contentItem());
        const auto rectOf = [](QObject* popup) {
            const auto* parent = popup->property("parent").value<QQuickItem*>();
            const QRectF rect(popup->property("x").toReal(), popup->property("y").toReal(),
                              popup->property("width").toReal(), popup->property("height").toReal());
            return parent ? parent->mapRectToScene(rect) : rect;
        };
        for (QObject* tip : tips) {
            const auto* owner = tip->property("parent").value<QQuickItem*>();
            const QString said = tip->property("text").toString();
            for (QObject* popup : popups) {
                const auto* opener = popup->property("parent").value<QQuickItem*>();
                bool ownersPopup = false;
                for (const QQuickItem* above = opener; above && owner; above = above->parentItem())
                    ownersPopup = ownersPopup || above == owner;
                if (ownersPopup)
                    fault(
                        QStringLiteral("the tool tip \"%1\" shows while the popup its control opened is open")
                            .arg(said));
                else if (rectOf(tip).intersects(rectOf(popup)))
                    fault(QStringLiteral("the tool tip \"%1\" at %2 lies over a popup at %3")
                              .arg(said, format(rectOf(tip)), format(rectOf(popup))));
            }
        }
    }

    static bool breaksWithinWords(QChar character) {
        // Hangul and the Chinese and Japanese scripts break between syllables and characters.
        const QChar::Script script = character.script();
        return script == QChar::Script_Hangul || script == QChar::Script_Han ||
               script == QChar::Script_Hiragana || script == QChar::Script_Katakana;
    }

    void checkText(QQuickItem* item, const QRectF& drawn) {
        const QString text = item->property("text").toString();
        const int wrapMode = item->property("wrapMode").toInt();
        const bool elides = item->property("elide").toInt() != 0;
        const qreal box = item->width();
        if (!elides && item->property("contentWidth").toReal() > box + 1.5)
            fault(QStringLiteral("%1 is %2 wide in a box of %3")
                      .arg(describe(item))
                      .arg(qRound(drawn.width()))
                      .arg(qRound(box)));
        // A name may be cut short, even one that starts with digits, as a hash shard does; a figure that is
        // no longer says something else. A figure's first word is all digits.
        static const QRegularExpression figure(QStringLiteral("^[0-9][0-9.,:%]*([\\s\\x{00a0}\\x{202f}]|$)"));
        if (elides && item->property("truncated").toBool() && figure.match(text).hasMatch())
            fault(QStringLiteral("%1 is a figure cut short").arg(describe(item)));
        // A title says what the card is; cut short, it says something else.
        if (elides && item->property("truncated").toBool() && isHeading(item))
            fault(QStringLiteral("%1 is a title cut short").arg(describe(item)));
        if (elides && item->property("truncated").toBool() && inButton(item))
            fault(QStringLiteral("%1 is a button's label cut short").arg(describe(item)));
        // A sentence that wraps says all it has to say, and a heading of a few words keeps them all.
        if (wrapMode != 0 && item->property("truncated").toBool())
            fault(QStringLiteral("%1 is cut short after %2 lines")
                      .arg(describe(item))
                      .arg(item->property("lineCount").toInt()));
        if (elides && item->property("truncated").toBool() && isPhraseHeading(item))
            fault(QStringLiteral("%1 is a heading cut short").arg(describe(item)));
        if (elides && item->property("truncated").toBool())
            if (const qreal free = roomBesideValue(item); free > 0)
                fault(QStringLiteral("%1 is a value cut short with %2 px free beside it")
                          .arg(describe(item))
                          .arg(qRound(free)));
        if (elides && item->property("truncated").toBool())
            if (const QQuickItem* menu = popupOf(item)) {
                // The menu could have been wider by what the entry lacks, within the window's margins.
                const qreal missing = item->property("implicitWidth").toReal() - item->width();
                if (menu->width() + missing <= window_->width() - 16)
                    fault(
                        QStringLiteral("%1 is a menu's entry cut short, in a menu %2 wide in a window of %3")
                            .arg(describe(item))
                            .arg(qRound(menu->width()))
                            .arg(window_->width()));
            }
        if (wrapMode == 0 || item->property("lineCount").toInt() < 2)
            return;
        static const QRegularExpression unit(QStringLiteral("^(B|kB|KB|MB|GB|TB|bytes|Byte)\\b"));
        static const QRegularExpression number(QStringLiteral("[0-9][0-9.,]*\\s*$"));
        for (const int end : lineEnds(item, text)) {
            if (end <= 0 || end >= text.size())
                continue;
            const QChar before = text.at(end - 1);
            const QChar after = text.at(end);
            if (before.isLetterOrNumber() && after.isLetterOrNumber() && !breaksWithinWords(before) &&
                !breaksWithinWords(after)) {
                fault(QStringLiteral("%1 breaks a word: \"%2|%3\"")
                          .arg(describe(item), text.mid(std::max(0, end - 8), std::min(8, end)),
                               text.mid(end, 8)));
            }
            if (number.match(text.left(end)).hasMatch() && unit.match(text.mid(end).trimmed()).hasMatch())
                fault(QStringLiteral("%1 breaks a size from its unit: \"%2|%3\"")
                          .arg(describe(item), text.mid(std::max(0, end - 8), std::min(8, end)),
                               text.mid(end, 4)));
        }
    }

    // A list shows two of its rows whole, or holds its tallest row whole, an opened row's reasons or a
    // duplicate group's card and all; anything less is a row read through a slit. A list in a page that
    // scrolls is read where the page brings it whole into view, or, where it is taller than the page's view,
    // through that view.
    void checkBand(QQuickItem* view, const QRectF& rect, const QRectF& inView) {
        const auto* content = view->property("contentItem").value<QQuickItem*>();
        if (!content)
            return;
        const QObject* header = view->property("headerItem").value<QObject*>();
        const QObject* footer = view->property("footerItem").value<QObject*>();
        const qreal viewport = inView.intersected(QRectF(0, 0, window_->width(), window_->height())).height();
        const bool fits = rect.height() <= viewport + 0.5;
        const QRectF seen = fits ? rect : rect.intersected(inView);
        if (seen.height() < 1)
            return;
        const qreal band = fits ? rect.height() - view->property("topMargin").toReal() -
                                      view->property("bottomMargin").toReal()
                                : seen.height();
        std::vector<qreal> heights;
        std::vector<qreal> plain;
        std::vector<std::pair<qreal, bool>> reasons;
        int whole = 0;
        for (const QQuickItem* row : content->childItems()) {
            if (row == header || row == footer || !row->isVisible())
                continue;
            const QRectF at = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
            if (at.top() >= seen.top() - 1 && at.bottom() <= seen.bottom() + 1)
                ++whole;
            // What of the row is read at once: an opened row's reasons, or a duplicate group's card, whose
            // copies are weighed against one another.
            qreal opened = 0;
            bool card = false;
            visitUnder(row, [&](const QQuickItem* item) {
                if (isA(item, "CandidateRowDetails_QMLTYPE"))
                    opened = std::max(opened, item->height());
                if (isA(item, "DuplicateGroupCard_QMLTYPE")) {
                    opened = std::max(opened, item->height());
                    card = true;
                }
            });
            heights.push_back(row->height());
            if (opened > 0 && row->height() > band + 1)
                reasons.push_back({opened, card});
            else
                plain.push_back(row->height());
        }
        std::sort(heights.begin(), heights.end());
        // A row past the band is read by scrolling the list, which shows its reasons or its card whole, or
        // two rows at once where they are scrolled past.
        for (const auto& [height, card] : reasons) {
            if (height <= band + 1 || whole >= 2)
                continue;
            fault(
                QStringLiteral("a list at %1 shows %2 px: neither two of its rows nor the %3 px of %4 whole")
                    .arg(format(seen))
                    .arg(qRound(band))
                    .arg(qRound(height))
                    .arg(card ? QStringLiteral("a group's card") : QStringLiteral("a row's reasons")));
            return;
        }
        // Any other row shows at least its half at once; one taller than most of the window is read by
        // scrolling a list that holds two of its shortest rows.
        const bool holdsTwo = heights.size() >= 2 && heights[0] + heights[1] <= band + 1;
        for (const qreal height : plain) {
            if (height / 2 <= band + 1 || (holdsTwo && height > window_->height() * 0.6))
                continue;
            fault(QStringLiteral("a list at %1 shows %2 px, less than half of its row of %3 px")
                      .arg(format(seen))
                      .arg(qRound(band))
                      .arg(qRound(height)));
            return;
        }
        // A list that scrolls shows two of its rows at once where they take no more than half of the window,
        // so that they are read one after the other, not seen through it one by one.
        if (heights.size() < 2 || view->property("count").toInt() < 2 ||
            view->property("contentHeight").toReal() <= band + 1)
            return;
        const qreal two = heights[0] + heights[1] + view->property("spacing").toReal();
        if (band + 1 < two && two <= window_->height() / 2.0)
            fault(QStringLiteral("a list at %1 scrolls in %2 px, less than two of its rows, %3 px")
                      .arg(format(rect))
                      .arg(qRound(band))
                      .arg(qRound(two)));
    }

    // A wrapping text keeps a readable measure beside a control: under about sixteen of its font's average
    // characters a line, the control belongs under it.
    void squeezedBesideControls() {
        for (const Shown& text : texts_) {
            // The measure is for prose beside a control; a control's own label may take its lines.
            if (text.item->property("wrapMode").toInt() == 0 ||
                text.item->property("lineCount").toInt() < 2 || inButton(text.item))
                continue;
            const QFontMetricsF metrics(text.item->property("font").value<QFont>());
            const qreal readable = 16 * metrics.averageCharWidth();
            if (text.box.width() >= readable)
                continue;
            for (const Shown& control : controls_) {
                if (control.layer != text.layer || control.clipper != text.clipper ||
                    control.rect.bottom() <= text.box.top() + 1 ||
                    control.rect.top() >= text.box.bottom() - 1)
                    continue;
                const qreal gap =
                    std::max(control.rect.left() - text.box.right(), text.box.left() - control.rect.right());
                if (gap < -1 || gap > 48)
                    continue;
                fault(QStringLiteral("%1 wraps in a column of %2 px beside %3, under %4 px for sixteen "
                                     "characters")
                          .arg(describe(text.item))
                          .arg(qRound(text.box.width()))
                          .arg(describe(control.item))
                          .arg(qRound(readable)));
                break;
            }
        }
    }

    // Two items that scroll together meet wherever they are; others only where both show.
    static QRectF commonArea(const Shown& a, const Shown& b) {
        return a.clipper == b.clipper
                   ? a.rect.intersected(b.rect)
                   : a.rect.intersected(a.inView).intersected(b.rect.intersected(b.inView));
    }

    // Each two of one layer that share more than `least` each way, unless `apart` lets them.
    template <typename Apart>
    void meetings(const QList<Shown>& shown, qreal least, Apart apart, const QString& what) {
        for (qsizetype first = 0; first < shown.size(); ++first) {
            for (qsizetype second = first + 1; second < shown.size(); ++second) {
                const Shown& a = shown[first];
                const Shown& b = shown[second];
                if (a.layer != b.layer || apart(a, b))
                    continue;
                const QRectF common = commonArea(a, b);
                if (common.width() > least && common.height() > least)
                    fault(QStringLiteral("%1 at %2 and %3 at %4 %5")
                              .arg(describe(a.item), format(a.rect), describe(b.item), format(b.rect), what));
            }
        }
    }

    void overlaps() {
        meetings(
            texts_, 2, [](const Shown&, const Shown&) { return false; }, QStringLiteral("overlap"));
    }

    // A symbol that leads a text: the text just to its right, starting within its height.
    void symbolsAtFirstLine() {
        for (const Shown& symbol : symbols_) {
            const Shown* led = nullptr;
            for (const Shown& text : texts_) {
                // What scrolls under a symbol that stays is not beside it.
                if (text.layer != symbol.layer || text.clipper != symbol.clipper ||
                    text.item->property("wrapMode").toInt() == 0)
                    continue;
                const qreal gap = text.rect.left() - symbol.rect.right();
                if (gap < 0 || gap > 20 || text.rect.bottom() < symbol.rect.top() ||
                    text.rect.top() > symbol.rect.center().y())
                    continue;
                if (!led || text.rect.top() < led->rect.top())
                    led = &text;
            }
            if (!led)
                continue;
            const qreal lineHeight =
                led->rect.height() / std::max(1, led->item->property("lineCount").toInt());
            const qreal centre = symbol.rect.center().y();
            const qreal firstLineCentre = led->rect.top() + lineHeight / 2;
            if (std::abs(centre - firstLineCentre) > std::max(2.0, lineHeight * 0.15))
                fault(QStringLiteral("a symbol at %1 sits %2 px off the first line of %3 at %4")
                          .arg(format(symbol.rect))
                          .arg(qRound(centre - firstLineCentre))
                          .arg(describe(led->item), format(led->rect)));
        }
    }

    // Cards side by side, their tops level, draw their charts at one height.
    void chartsInARow() {
        for (const Shown& chart : charts_)
            for (const Shown& other : charts_)
                if (chart.item != other.item && std::abs(chart.card.top() - other.card.top()) < 1 &&
                    chart.rect.top() > other.rect.top() + 1)
                    fault(QStringLiteral(
                              "a chart at %1 stands %2 px below the chart of the card beside it at %3")
                              .arg(format(chart.rect))
                              .arg(qRound(chart.rect.top() - other.rect.top()))
                              .arg(format(other.rect)));
    }

    static bool inside(const QQuickItem* item, const QQuickItem* other) {
        for (const QQuickItem* parent = item->parentItem(); parent; parent = parent->parentItem())
            if (parent == other)
                return true;
        return false;
    }

    // A control partly under another control, or under a scroll bar drawn over it: one of the two cannot be
    // pressed where it is drawn. A control inside another is part of it.
    void controlsUnderControls() {
        meetings(
            pressables_, 1,
            [&](const Shown& a, const Shown& b) { return inside(a.item, b.item) || inside(b.item, a.item); },
            QStringLiteral("are drawn over one another"));
    }

    // A text or a symbol that meets a control it is no part of: covered by the control, or covering it, it
    // is read and pressed in the wrong place.
    void marksUnderControls() {
        for (const Shown& mark : std::as_const(marks_))
            for (const Shown& control : std::as_const(pressables_)) {
                if (mark.layer != control.layer || inside(mark.item, control.item))
                    continue;
                const QRectF common = commonArea(mark, control);
                if (common.width() > 1 && common.height() > 1)
                    fault(QStringLiteral("%1 at %2 is drawn under %3 at %4")
                              .arg(describe(mark.item), format(mark.rect), describe(control.item),
                                   format(control.rect)));
            }
    }

    static const QQuickItem* buttonAround(const QQuickItem* item) {
        for (const QQuickItem* above = item->parentItem(); above; above = above->parentItem())
            if (above->inherits("QQuickAbstractButton"))
                return above;
        return nullptr;
    }

    // A control's label stands inside its outline: taller than the button, it runs over its edges.
    void labelsInTheirButtons() {
        for (const Shown& text : std::as_const(texts_)) {
            const QQuickItem* button = buttonAround(text.item);
            if (!button || text.rect.isEmpty())
                continue;
            const QRectF outline = button->mapRectToScene(button->boundingRect());
            if (text.rect.height() > outline.height() + 1)
                fault(QStringLiteral("%1 is %2 high in its button %3 of %4")
                          .arg(describe(text.item))
                          .arg(qRound(text.rect.height()))
                          .arg(describe(button))
                          .arg(qRound(outline.height())));
            else if (!outline.adjusted(-1, -1, 1, 1).contains(text.rect))
                fault(QStringLiteral("%1 at %2 runs out of its control %3 at %4")
                          .arg(describe(text.item), format(text.rect), describe(button), format(outline)));
        }
    }

    // A page's primary buttons that may be pressed, its way on, are in sight as it opens: inside every
    // clipping area around them and inside the window.
    void wayOnInView() {
        const QRectF window(0, 0, window_->width(), window_->height());
        for (const Shown& control : std::as_const(controls_)) {
            if (!isA(control.item, "KButton_QMLTYPE") || !control.item->property("primary").toBool() ||
                !control.item->isEnabled())
                continue;
            const QRectF shown = control.inView.intersected(window);
            if (!shown.adjusted(-1, -1, 1, 1).contains(control.rect))
                fault(QStringLiteral("%1 at %2 is out of the page's sight %3")
                          .arg(describe(control.item), format(control.rect), format(shown)));
        }
    }

    // A path breaks after a separator, so that each line ends where a folder's name does, or within a name
    // too wide for a line after one of its own separators or marks; never inside a word or a mark, nor at a
    // space within a name.
    void pathsBrokenInsideWords() {
        static const QRegularExpression path(QStringLiteral("^(~|\\.{1,2})?/[^/\\n]+/"));
        static const QString separators = QStringLiteral("/-_.");
        for (const Shown& shown : std::as_const(texts_)) {
            QQuickItem* item = shown.item;
            const QString text = item->property("text").toString();
            QString plain = text;
            plain.remove(QChar(0x200B));
            if (item->property("wrapMode").toInt() == 0 || item->property("lineCount").toInt() < 2 ||
                !path.match(plain).hasMatch())
                continue;
            const QFontMetricsF metrics(item->property("font").value<QFont>());
            for (const int end : lineEnds(item, text)) {
                if (end <= 0 || end >= text.size())
                    continue;
                int before = end - 1;
                while (before > 0 && (text.at(before) == QChar(0x200B) || text.at(before) == QChar(0x2060)))
                    --before;
                const QString around =
                    QStringLiteral("\"%1|%2\"")
                        .arg(text.mid(std::max(0, end - 10), std::min(10, end)).remove(QChar(0x200B)),
                             text.mid(end, 10).remove(QChar(0x200B)));
                // A mark, as a name's characters show, is whole before the break.
                static const QRegularExpression mark(
                    QStringLiteral("\\\\(?:x[0-9A-F]{2}|u\\{[0-9A-F]+\\}|u[0-9A-F]{4}|[ntr\\\\])"));
                const QString drawnBefore = text.left(before + 1).remove(QChar(0x200B)).remove(QChar(0x2060));
                bool afterMark = false;
                for (auto found = mark.globalMatch(drawnBefore); found.hasNext();)
                    afterMark = found.next().capturedEnd() == drawnBefore.size();
                if (!separators.contains(text.at(before)) && !afterMark) {
                    fault(QStringLiteral("%1 breaks a path after \"%2\", not after a separator: %3")
                              .arg(describe(item), text.at(before), around));
                    continue;
                }
                if (text.at(before) == u'/')
                    continue;
                // Within a name: only one that a line cannot hold.
                const qsizetype start = text.lastIndexOf(u'/', before) + 1;
                qsizetype stop = text.indexOf(u'/', before);
                if (stop < 0)
                    stop = text.size();
                QString name = text.mid(start, stop - start + 1);
                name.remove(QChar(0x200B)).remove(QChar(0x2060));
                if (metrics.horizontalAdvance(name) <= item->width())
                    fault(QStringLiteral("%1 breaks \"%2\" within, which fits on a line: %3")
                              .arg(describe(item), name, around));
            }
        }
    }

    QQuickWindow* window_;
    bool atTop_;
    QList<Shown> charts_;
    QList<Shown> controls_;
    // Controls and scroll bars, whatever else they are.
    QList<Shown> pressables_;
    QList<Shown> texts_;
    QList<Shown> symbols_;
    // Texts and every symbol, on a tile or not.
    QList<Shown> marks_;
    QStringList found_;
};

} // namespace korvane::testing
