#include "KorvaneUI/Views/Frame/CopyContext.h"

#include <QQmlEngine>

namespace korvane {
namespace {
CopyContext* sharedContext = nullptr;
}

CopyContext::CopyContext(QObject* parent) : QObject(parent) {
    if (!sharedContext)
        sharedContext = this;
}

CopyContext* CopyContext::instance() {
    return sharedContext;
}

CopyContext* CopyContext::create(QQmlEngine*, QJSEngine*) {
    if (!sharedContext)
        sharedContext = new CopyContext;
    QQmlEngine::setObjectOwnership(sharedContext, QQmlEngine::CppOwnership);
    return sharedContext;
}

void CopyContext::setLanguage(AppLanguage language) {
    if (language_ == language)
        return;
    language_ = language;
    emit changed();
}

} // namespace korvane
