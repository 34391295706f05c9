#include "platform/Misc.h"

#include <QDesktopServices>
#include <QRegularExpression>

namespace {
TMisc::Handler g_handler;
}

QUrl TMisc::UrlFor(const QString& text)
{
    QString s = text;
    if (s.size() >= 2 && s.startsWith(QLatin1Char('"')) && s.endsWith(QLatin1Char('"')))
        s = s.mid(1, s.size() - 2);
    if (s.isEmpty())
        return QUrl();
    static const QRegularExpression web(QStringLiteral("^(https?|ftp)://"),
                                        QRegularExpression::CaseInsensitiveOption);
    if (s.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive) || web.match(s).hasMatch())
        return QUrl(s, QUrl::TolerantMode);
    if (s.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return QUrl(QStringLiteral("http://") + s, QUrl::TolerantMode);
    return QUrl::fromLocalFile(s);
}

void TMisc::Open(const QString& text)
{
    if (g_handler) {
        g_handler(text);
        return;
    }
    const QUrl url = UrlFor(text);
    if (url.isValid() && !url.isEmpty())
        QDesktopServices::openUrl(url); // no result: failures pass unnoticed
}

void TMisc::SetHandler(Handler handler) { g_handler = std::move(handler); }
