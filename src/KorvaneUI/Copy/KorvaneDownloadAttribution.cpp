#include "KorvaneUI/Copy/KorvaneDownloadAttribution.h"

#include "Host/ExtendedAttributes.h"
#include "Host/Text.h"

namespace korvane::KorvaneDownloadAttribution {

std::vector<std::string> downloadURLs(const FileURL& executable) {
    std::vector<std::string> urls;
    for (const char* name : {"user.xdg.origin.url", "user.xdg.referrer.url"}) {
        if (auto value = extendedAttribute(name, executable); value && isValidUtf8(*value)) {
            urls.push_back(std::move(*value));
        }
    }
    return urls;
}

} // namespace korvane::KorvaneDownloadAttribution
