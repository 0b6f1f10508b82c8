/*
 * Hands an address to the desktop's default handler and reports whether it started.
 */
#include "adapters/desktop_url_opener.h"

#include <QDesktopServices>
#include <QUrl>

bool DesktopUrlOpener::Open(const std::string& url) {
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}
