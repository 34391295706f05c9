#include "platform/Misc.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QStringList>

namespace {

TMisc::Handler g_handler;

// The header fields of a mailto address (RFC 6068): name=value pairs joined by '&',
// each part percent-encoded as UTF-8 so that blanks and accented letters survive.
QString mailtoQuery(const QString& query)
{
    static const QByteArray keep("!$'()*+,;:@/?");
    QStringList fields;
    for (const QString& field : query.split(QLatin1Char('&'))) {
        const int eq = field.indexOf(QLatin1Char('='));
        const QString name = eq < 0 ? field : field.left(eq);
        QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(name, keep));
        if (eq >= 0)
            encoded += QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(field.mid(eq + 1), keep));
        fields.append(encoded);
    }
    return fields.join(QLatin1Char('&'));
}

} // namespace

QUrl TMisc::UrlFor(const QString& text)
{
    // Callers quote paths and e-mail addresses so that blanks stay inside one argument;
    // the quotes themselves are not part of what is opened.
    QString s = text;
    if (s.size() >= 2 && s.startsWith(QLatin1Char('"')) && s.endsWith(QLatin1Char('"')))
        s = s.mid(1, s.size() - 2);
    if (s.isEmpty())
        return QUrl();

    static const QLatin1String mailto("mailto:");
    if (s.startsWith(mailto, Qt::CaseInsensitive)) {
        // The address is taken literally; only what follows the first '?' is headers.
        const QString rest = s.mid(mailto.size());
        const int q = rest.indexOf(QLatin1Char('?'));
        QUrl url;
        url.setScheme(QStringLiteral("mailto"));
        url.setPath(q < 0 ? rest : rest.left(q), QUrl::DecodedMode);
        if (q >= 0)
            url.setQuery(mailtoQuery(rest.mid(q + 1)), QUrl::StrictMode);
        return url;
    }
    static const QRegularExpression web(QStringLiteral("^(https?|ftp)://"), QRegularExpression::CaseInsensitiveOption);
    if (web.match(s).hasMatch())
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
