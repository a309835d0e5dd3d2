#include "KorvaneUI/Copy/Catalog/CopyTranslation.h"

#include <QThreadPool>

#include <array>
#include <memory>
#include <mutex>

namespace korvane {
namespace {

struct LanguageCatalogs {
    CopyCatalog hostWording;
    CopyCatalog translations;
};

LanguageCatalogs load(AppLanguage language) {
    const bool isWrittenInCode = language == AppLanguage::korean || language == AppLanguage::english;
    return {
        CopyCatalog(CopyCatalogTables::read(hostWordingFolder, language)),
        CopyCatalog(isWrittenInCode ? CopyCatalogTables()
                                    : CopyCatalogTables::read(copyCatalogFolder, language),
                    copyTerminologyFixes(language)),
    };
}

const LanguageCatalogs& catalogsOf(AppLanguage language) {
    struct Slot {
        std::once_flag once;
        std::unique_ptr<const LanguageCatalogs> catalogs;
    };
    // Never destroyed: a worker may still be wording a text while the process exits.
    static auto& languages = *new std::array<Slot, allCases<AppLanguage>().size()>;

    Slot& slot = languages[static_cast<std::size_t>(language)];
    std::call_once(slot.once, [&] { slot.catalogs = std::make_unique<LanguageCatalogs>(load(language)); });
    return *slot.catalogs;
}

} // namespace

std::optional<QString> hostWording(const QString& english, AppLanguage language) {
    return catalogsOf(language).hostWording.lookUp(english);
}

QString translateCopy(const QString& english, AppLanguage language) {
    if (const auto wording = hostWording(english, language)) {
        return *wording;
    }
    return catalogsOf(language).translations.lookUp(english).value_or(english);
}

void readCatalogsAhead(AppLanguage language) {
    QThreadPool::globalInstance()->start([language] { catalogsOf(language); });
}

std::vector<TerminologyFix> copyTerminologyFixes(AppLanguage language) {
    switch (language) {
    case AppLanguage::french:
        return {{"Review ", "Examiner "},
                {" Télécharge les éléments par taille", " éléments du dossier Téléchargements par taille"}};
    case AppLanguage::german: return {{"Licht", "Hell"}};
    case AppLanguage::japanese:
        return {{"候補項目はいません", "候補項目はありません"}, {"管理者", "保持するファイル"}};
    default: return {};
    }
}

} // namespace korvane
