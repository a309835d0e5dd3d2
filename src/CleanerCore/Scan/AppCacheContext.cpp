#include "CleanerCore/Scan/AppCacheContext.h"

#include "Host/JsonCoding.h"
#include "Host/Text.h"

#include <algorithm>

namespace korvane {
namespace {

void applicationMembers(auto& application, auto visit) {
    visit("displayName", application.displayName);
    visit("bundleIdentifier", application.bundleIdentifier);
    visit("processIdentifier", application.processIdentifier);
    visit("isFrontmost", application.isFrontmost);
    visit("isTerminated", application.isTerminated);
    visit("isUserVisible", application.isUserVisible);
}

void contextMembers(auto& context, auto visit) {
    visit("containerKind", context.containerKind);
    visit("containerIdentifier", context.containerIdentifier);
    visit("possibleBundleIdentifier", context.possibleBundleIdentifier);
    visit("matchedRunningBundleIdentifier", context.matchedRunningBundleIdentifier);
    visit("matchedRunningDisplayName", context.matchedRunningDisplayName);
    visit("runningState", context.runningState);
    visit("identitySource", context.identitySource);
}

bool consistsOf(std::string_view text, bool (*isAllowed)(char32_t)) {
    const std::u32string scalars = unicodeScalars(text);
    return !scalars.empty() && std::all_of(scalars.begin(), scalars.end(), isAllowed);
}

AppCacheIdentitySource sourceOfFolderName(AppCacheContainerKind kind) {
    return kind == AppCacheContainerKind::appContainer ? AppCacheIdentitySource::appContainerPath
                                                       : AppCacheIdentitySource::groupContainerPossibleMatch;
}

} // namespace

AppCacheRunningApplicationIdentity
AppCacheRunningApplicationIdentity::make(AppCacheRunningApplicationIdentity fields) {
    fields.displayName = AppCacheContext::normalizedOptionalText(fields.displayName);
    fields.bundleIdentifier = AppCacheContext::normalizedOptionalText(fields.bundleIdentifier);
    return fields;
}

AppCacheContext AppCacheContext::make(AppCacheContext fields) {
    fields.possibleBundleIdentifier = normalizedOptionalText(fields.possibleBundleIdentifier);
    fields.matchedRunningBundleIdentifier = normalizedOptionalText(fields.matchedRunningBundleIdentifier);
    fields.matchedRunningDisplayName = normalizedOptionalText(fields.matchedRunningDisplayName);
    return fields;
}

AppCacheContext AppCacheContext::container(AppCacheContainerKind kind, std::string_view identifier) {
    AppCacheContext context{.containerKind = kind, .containerIdentifier = std::string(trimmed(identifier))};
    context.possibleBundleIdentifier =
        kind == AppCacheContainerKind::appContainer
            ? normalizedOptionalText(context.containerIdentifier)
            : possibleBundleIdentifierFromGroupIdentifier(context.containerIdentifier);
    if (context.possibleBundleIdentifier) {
        context.identitySource = sourceOfFolderName(kind);
    }
    return context;
}

std::optional<std::string>
AppCacheContext::possibleBundleIdentifierFromGroupIdentifier(std::string_view identifier) {
    constexpr std::string_view prefix = "group.";
    if (identifier.starts_with(prefix) && isPlausibleBundleIdentifier(identifier.substr(prefix.size()))) {
        return std::string(identifier.substr(prefix.size()));
    }
    return std::nullopt;
}

bool AppCacheContext::isPlausibleBundleIdentifier(std::string_view identifier) {
    const auto startsIdentifier = [](char32_t scalar) {
        return isLowercaseLetter(scalar) || isNumber(scalar);
    };
    const auto isPiece = [](std::string_view piece) {
        return consistsOf(
            piece, [](char32_t scalar) { return isLetter(scalar) || isNumber(scalar) || scalar == U'-'; });
    };
    const auto pieces = split(identifier, '.', EmptyPieces::keep);
    return pieces.size() >= 3 && consistsOf(pieces.front(), startsIdentifier) &&
           std::all_of(pieces.begin(), pieces.end(), isPiece);
}

std::optional<std::string> AppCacheContext::displayName(std::string_view identifier) {
    const auto pieces = split(identifier, '.');
    return pieces.empty() ? std::nullopt : normalizedOptionalText(std::string(pieces.back()));
}

std::optional<std::string> AppCacheContext::normalizedOptionalText(const std::optional<std::string>& text) {
    const std::string_view rest = text ? trimmed(*text) : std::string_view();
    return rest.empty() ? std::nullopt : std::optional<std::string>(rest);
}

std::optional<std::string> AppCacheContext::appContainerDisplayName() const {
    if (containerKind != AppCacheContainerKind::appContainer || !possibleBundleIdentifier) {
        return std::nullopt;
    }
    return displayName(*possibleBundleIdentifier);
}

AppCacheContext
AppCacheContext::resolved(const AppCacheRunningApplicationIdentity* runningApplication) const {
    AppCacheContext context{.containerKind = containerKind,
                            .containerIdentifier = containerIdentifier,
                            .possibleBundleIdentifier = possibleBundleIdentifier};
    if (!possibleBundleIdentifier) {
        return context;
    }
    if (runningApplication) {
        context.matchedRunningBundleIdentifier = runningApplication->bundleIdentifier;
        context.matchedRunningDisplayName = runningApplication->displayName;
        context.runningState = AppCacheRunningState::running;
        context.identitySource = AppCacheIdentitySource::runningAppExactMatch;
    } else {
        // A group's container may serve applications that its name does not point to.
        context.runningState = containerKind == AppCacheContainerKind::appContainer
                                   ? AppCacheRunningState::notRunning
                                   : AppCacheRunningState::unknown;
        context.identitySource = sourceOfFolderName(containerKind);
    }
    return make(std::move(context));
}

void to_json(Json& json, const AppCacheRunningApplicationIdentity& application) {
    applicationMembers(application, memberWriter(json));
}

void from_json(const Json& json, AppCacheRunningApplicationIdentity& application) {
    applicationMembers(application, memberReader(json));
}

void to_json(Json& json, const AppCacheContext& context) {
    contextMembers(context, memberWriter(json));
}

void from_json(const Json& json, AppCacheContext& context) {
    contextMembers(context, memberReader(json));
}

} // namespace korvane
