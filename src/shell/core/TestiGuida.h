#pragma once

#include <QString>
#include <QStringList>

// A help text as the help window shows it: a title and its paragraphs.
struct HelpText {
    QString title;
    QStringList paragraphs;

    // The paragraphs joined by one empty line (CR LF CR LF), nothing before the first
    // or after the last.
    QString text() const;
};

namespace TestiGuida {

// The launcher's help: the whole program at a glance, 31 paragraphs.
HelpText Avvio();

// The work areas' help repeats the launcher's paragraphs about each area.
HelpText Clienti(); // paragraphs 3 to 11
HelpText Modelli(); // paragraphs 12 to 17

} // namespace TestiGuida
