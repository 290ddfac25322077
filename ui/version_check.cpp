#include "ui/version_check.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <memory>

namespace carvex {
namespace {

constexpr qint64 kMaxVersionBytes = 1000;

}  // namespace

std::optional<std::string> FetchLatestVersion(const VersionCheck& check) {
    QNetworkAccessManager manager;
    if (check.proxy) {
        manager.setProxy(*check.proxy);
    }
    QNetworkRequest request{QUrl(check.address)};
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Get Carvex version"));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setRawHeader("Cache-Control", "no-cache");
    request.setTransferTimeout(check.timeoutMilliseconds);

    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QByteArray body;
    bool answered = false;
    QEventLoop loop;
    // The body is read as it comes, and no more than the first 1,000 bytes are kept.
    const auto take = [&] {
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) {
            answered = true;
        }
        body += reply->read(kMaxVersionBytes - body.size());
        if (body.size() >= kMaxVersionBytes) {
            loop.quit();
        }
    };
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, take);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, [&] {
        take();
        loop.quit();
    });
    QTimer::singleShot(check.timeoutMilliseconds, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!reply->isFinished()) {
        reply->abort();
    }
    if (!answered) {
        return std::nullopt;
    }
    return body.toStdString();
}

}  // namespace carvex
