#pragma once

#include "KorvaneUI/Copy/AppLanguage.h"
#include "KorvaneUI/State/Stores/IgnoredCleanupItem.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace korvane {

/// The ignore list's rows. A row's texts are made when it is drawn, so a long list costs only what shows.
class IgnoredItemListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by SettingsPresenter")

public:
    enum Role { NameRole = Qt::UserRole + 1, PathRole, FullPathRole, DetailRole, HiddenUntilRole };

    using QAbstractListModel::QAbstractListModel;

    /// The same entries in the same order only change the rows that differ; others replace the list.
    void setItems(std::vector<IgnoredCleanupItem> items, AppLanguage language, FileURL home);
    const IgnoredCleanupItem* item(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<IgnoredCleanupItem> items_;
    AppLanguage language_ = AppLanguage::english;
    FileURL home_;
};

} // namespace korvane
