#pragma once

#include <QString>
#include <optional>
#include <string>

namespace carvex {

// Where and how the about box asks for the latest version.
struct VersionCheck {
    QString address;                 // the version file (HTTP or HTTPS)
    bool systemProxy = true;         // the proxy of the environment; tests keep their traffic local
    int timeoutMilliseconds = 5000;  // a missing network must not keep the box waiting long
};

// One GET of the version file with the user agent "Get Carvex version", bypassing any cache.
// Nothing when the server could not be reached in time; otherwise the first 1,000 bytes of
// whatever it answered (also an empty body or an error page), untrimmed. The whole answer is
// bounded: an answer whose status line and headers pass a few KiB is given up on, and the body
// is not read past its first 1,000 bytes. Redirects are followed only to the same scheme, host
// and port (a few of them); an answer that redirects elsewhere counts as none. The window's
// events are handled while the request runs, except the user's input.
std::optional<std::string> FetchLatestVersion(const VersionCheck& check);

}  // namespace carvex
