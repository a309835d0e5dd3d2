#include "KorvaneUI/Views/Frame/CopyContext.h"

#include <QQmlEngine>

#include <vector>

namespace korvane {
namespace {
CopyContext* sharedContext = nullptr;
std::vector<CopyContext*> instances;
AppLanguage sharedLanguage = AppLanguage::english;
} // namespace

CopyContext::CopyContext(QObject* parent) : QObject(parent) {
    if (!sharedContext)
        sharedContext = this;
    instances.push_back(this);
}

CopyContext::~CopyContext() {
    std::erase(instances, this);
    if (sharedContext == this)
        sharedContext = instances.empty() ? nullptr : instances.front();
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

AppLanguage CopyContext::language() const {
    return sharedLanguage;
}

void CopyContext::setLanguage(AppLanguage language) {
    if (sharedLanguage == language)
        return;
    sharedLanguage = language;
    for (CopyContext* context : instances)
        emit context->changed();
}

} // namespace korvane
