#pragma once

#include "KorvaneUI/Copy/AppLanguage.h"
#include "KorvaneUI/Copy/Catalog/CopyResources.h"
#include "KorvaneUI/Copy/Catalog/KorvaneCopyTranslationTemplate.h"

#include <optional>
#include <vector>

namespace korvane {

/// What one language's catalog is made of.
struct CopyCatalogTables {
    QStringList primaryKeys;
    QStringList secondaryKeys;
    /// In the order in which they are tried: the sentences, then the fragments.
    QStringList patterns;
    /// By English text.
    TextTable phrases;
    /// By pattern.
    TextTable replacements;

    /// The folder holds keys.json ("primary", "secondary") and patterns.json ("sentences", "fragments"), and
    /// below the language's code phrases.json and replacements.json.
    static CopyCatalogTables read(const QString& folder, AppLanguage language);
};

/// Every `from` in a translation becomes `to`.
struct TerminologyFix {
    QString from;
    QString to;
};

/// One language's translations of whole English texts. Any thread may ask it.
class CopyCatalog {
public:
    /// The fixes are made in the secondary phrases and the replacements, and so never in a user's own names.
    /// A key or pattern that the language has no text for is left out.
    explicit CopyCatalog(const CopyCatalogTables& tables, const std::vector<TerminologyFix>& fixes = {});

    /// The exact phrase, else the first template that matches.
    std::optional<QString> lookUp(const QString& english) const;

private:
    TextTable phrases_;
    std::vector<KorvaneCopyTranslationTemplate> templates_;
};

} // namespace korvane
