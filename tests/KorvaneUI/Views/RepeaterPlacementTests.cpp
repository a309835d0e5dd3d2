#include "Support/Qt/QtTesting.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

// A Quick Layout can still be arranging a delegate that its Repeater has just destroyed, when the model is
// replaced, and crashes over it. So no Repeater sits directly in a layout, nor in a component whose children
// go into one: each sits in a positioner.

namespace korvane::testing {
namespace {

/// A QML source without its comments, and with its strings emptied, so that neither holds a brace. The lines
/// stay where they were.
QString code(const QString& source) {
    static const QRegularExpression noise(
        R"re(//[^\n]*|/\*[\s\S]*?\*/|"(?:[^"\\\n]|\\.)*"|'(?:[^'\\\n]|\\.)*')re");
    QString code;
    qsizetype from = 0;
    for (const auto& match : noise.globalMatch(source)) {
        code += source.mid(from, match.capturedStart() - from) + QStringLiteral("\"\"") +
                QString(match.captured().count(u'\n'), u'\n');
        from = match.capturedEnd();
    }
    return code + source.mid(from);
}

/// The types that lay their children out in a Quick Layout: the layouts, and the components, by file or
/// inline, whose root is one of them or whose default property puts children into one. The sources are by
/// file name; a file's component is its base name.
QSet<QString> layoutTypes(const QHash<QString, QString>& sources) {
    static const QRegularExpression rootElement(R"(^(?:\w+\.)*([A-Z]\w*)\s*\{)",
                                                QRegularExpression::MultilineOption);
    static const QRegularExpression inlineComponent(R"(component\s+(\w+)\s*:\s*(?:\w+\.)*(\w+)\s*\{)");
    static const QRegularExpression defaultAlias(R"(default\s+property\s+alias\s+\w+\s*:\s*(\w+)\.data)");
    static const QRegularExpression inlineName(R"(component\s+(\w+)\s*:)");
    // A component and what its children go into: its root, or the target of its default property.
    QList<std::pair<QString, QString>> bases;
    for (auto source = sources.cbegin(); source != sources.cend(); ++source) {
        const QString& text = source.value();
        const QString component = QFileInfo(source.key()).baseName();
        if (const auto match = rootElement.match(text); match.hasMatch())
            bases.append({component, match.captured(1)});
        for (const auto& match : inlineComponent.globalMatch(text))
            bases.append({match.captured(1), match.captured(2)});
        for (const auto& alias : defaultAlias.globalMatch(text)) {
            const QRegularExpression target(R"((?:\w+\.)*(\w+)\s*\{\s*id\s*:\s*)" + alias.captured(1) +
                                            R"(\b)");
            QString owner = component;
            for (const auto& name : inlineName.globalMatch(text.left(alias.capturedStart())))
                owner = name.captured(1);
            if (const auto match = target.match(text); match.hasMatch())
                bases.append({owner, match.captured(1)});
        }
    }
    QSet<QString> layouts{QStringLiteral("ColumnLayout"), QStringLiteral("RowLayout"),
                          QStringLiteral("GridLayout")};
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [component, base] : bases) {
            if (layouts.contains(base) && !layouts.contains(component)) {
                layouts.insert(component);
                grew = true;
            }
        }
    }
    return layouts;
}

/// "File:line in Type" for each Repeater whose nearest enclosing element lays its children out in a layout.
QStringList repeatersInLayouts(const QHash<QString, QString>& sources) {
    const QSet<QString> layouts = layoutTypes(sources);
    static const QRegularExpression opener(R"(((?:[A-Za-z_]\w*\.)*[A-Za-z_]\w*)?\s*$)");
    QStringList found;
    for (auto source = sources.cbegin(); source != sources.cend(); ++source) {
        const QString& text = source.value();
        QStringList elements; // An empty entry is a block or an object, not an element.
        for (qsizetype at = 0; at < text.size(); ++at) {
            if (text[at] == u'}' && !elements.isEmpty()) {
                elements.removeLast();
            } else if (text[at] == u'{') {
                const QString word = opener.match(text.left(at).right(120)).captured(1).section(u'.', -1);
                const QString type = !word.isEmpty() && word[0].isUpper() ? word : QString();
                if (type == u"Repeater") {
                    QString parent;
                    for (auto element = elements.crbegin(); element != elements.crend() && parent.isEmpty();
                         ++element)
                        parent = *element;
                    if (layouts.contains(parent))
                        found << QStringLiteral("%1:%2 in %3")
                                     .arg(source.key())
                                     .arg(text.left(at).count(u'\n') + 1)
                                     .arg(parent);
                }
                elements << type;
            }
        }
    }
    found.sort();
    return found;
}

TEST(RepeaterPlacement, FindsARepeaterInALayoutOrInAComponentThatHoldsOne) {
    const QHash<QString, QString> sources{{QStringLiteral("Card.qml"), code(R"(import QtQuick
import QtQuick.Layouts
Item {
    default property alias content: body.data
    ColumnLayout {
        id: body
    }
})")},
                                          {QStringLiteral("Rows.qml"), code(R"(import QtQuick
import QtQuick.Layouts
RowLayout {
})")},
                                          {QStringLiteral("Page.qml"), code(R"(import QtQuick
import QtQuick.Layouts
ColumnLayout {
    // Repeater {
    Repeater { model: ["{"]; delegate: Item { } }
    Column {
        Repeater { model: 3; Item { } }
    }
    Card {
        Repeater { model: 3; Item { property var a: { return 1; } } }
    }
    Rows {
        Item {
            Repeater { model: 3; Item { } }
        }
        Repeater { model: 3; Item { } }
    }
})")}};
    EXPECT_THAT(repeatersInLayouts(sources),
                ::testing::UnorderedElementsAre(u"Page.qml:5 in ColumnLayout", u"Page.qml:10 in Card",
                                                u"Page.qml:16 in Rows"));
}

TEST(RepeaterPlacement, NoRepeaterOfTheViewsSitsInALayout) {
    const QDir root(QStringLiteral(KORVANE_UI_SOURCE));
    QHash<QString, QString> sources;
    QDirIterator files(root.path(), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        sources.insert(root.relativeFilePath(file.fileName()), code(QString::fromUtf8(file.readAll())));
    }
    ASSERT_GT(sources.size(), 50);
    EXPECT_THAT(repeatersInLayouts(sources), ::testing::IsEmpty());
}

} // namespace
} // namespace korvane::testing
