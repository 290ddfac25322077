#pragma once

#include <QNetworkProxy>
#include <QString>
#include <optional>
#include <string>

namespace carvex {

// Where and how the about box asks for the latest version.
struct VersionCheck {
    QString address;  // the version file (HTTP)
    // The system's proxy settings unless a test names another (it keeps its traffic local).
    std::optional<QNetworkProxy> proxy;
    int timeoutMilliseconds = 5000;  // a missing network must not freeze the window for long
};

// One GET of the version file with the user agent "Get Carvex version", bypassing any cache.
// Nothing when the server could not be reached in time; otherwise the first 1,000 bytes of
// whatever it answered (also an empty body or an error page), untrimmed.
std::optional<std::string> FetchLatestVersion(const VersionCheck& check);

}  // namespace carvex
