#include "KorvaneUI/Copy/Catalog/CopyResources.h"

#include "Host/JsonCoding.h"

#include <QFile>

namespace korvane {
namespace {

QString decodeText(const Json& json) {
    return QString::fromStdString(decode<std::string>(json));
}

QStringList decodeTexts(const Json& json) {
    QStringList texts;
    for (const std::string& text : decode<std::vector<std::string>>(json)) {
        texts.append(QString::fromStdString(text));
    }
    return texts;
}

template <class Value>
QHash<QString, Value> readObject(const QString& path, Value (*decodeValue)(const Json&)) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const Json object = Json::parse(file.readAll().toStdString(), nullptr, false);
    if (!object.is_object()) {
        return {};
    }
    try {
        QHash<QString, Value> values;
        for (const auto& member : object.items()) {
            values.insert(QString::fromStdString(member.key()), decodeValue(member.value()));
        }
        return values;
    } catch (const DecodingError&) {
        return {};
    }
}

} // namespace

TextTable readTextTable(const QString& path) {
    return readObject(path, decodeText);
}

QHash<QString, QStringList> readTextLists(const QString& path) {
    return readObject(path, decodeTexts);
}

} // namespace korvane
