#pragma once

#include <QString>
#include <QUrl>
#include <functional>

// Hands a document, folder, web address or "mailto:" address to the desktop's default
// application. Callers pass paths and e-mail addresses in double quotes, web addresses
// bare. No shell is involved: the text becomes one URL and nothing in it is run.
class TMisc {
public:
    static void Open(const QString& text);

    // The URL that Open hands to the desktop for a text.
    static QUrl UrlFor(const QString& text);

    // Seam for tests: receives the text exactly as composed by the caller.
    using Handler = std::function<void(const QString&)>;
    static void SetHandler(Handler handler);
};
