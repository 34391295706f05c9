#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// CercaSchede's test of one record: every non-blank filter must occur in its own
// field, the letters A-Z and a-z counting as one; a filter keeps its blanks. The
// filters are prepared once, the fields are compared as the stored bytes, a control
// character as the blank the list shows.
class RecordFilter {
public:
    struct Filter {
        QString text; // as typed
        int offset;
        int capacity;
    };
    RecordFilter() = default;
    explicit RecordFilter(const std::vector<Filter>& filters);

    // Filters whose trimmed text is not empty.
    int nonBlank() const { return int(m_filters.size()); }
    bool accepts(const char* record) const;

private:
    struct Prepared {
        QByteArray bytes; // windows-1252, a-z folded
        int offset;
        int capacity;
        bool possible; // false when the text holds a character the code page lacks
    };
    std::vector<Prepared> m_filters;
};
