/*
 * Prepares case-folded search texts for record fields and tests raw records against all of them; a
 * record passes only when every field contains its text.
 */
#include "common/core/RecordFilter.h"

#include "platform/core/Cp1252.h"
#include "platform/core/ShortString.h"
#include "platform/core/Text.h"

#include <algorithm>

RecordFilter::RecordFilter(const std::vector<Filter>& filters)
{
    for (const Filter& f : filters) {
        // Filters that are blank after trimming are dropped, so they match every record.
        if (Text::Trim(f.text).isEmpty())
            continue;
        Prepared p;
        p.offset = f.offset;
        p.capacity = f.capacity;
        p.possible = true;
        p.bytes.reserve(f.text.size());
        for (QChar c : f.text) {
            const int code = Cp1252::CodeOf(c);
            // A character outside the code page can never appear in a stored field, so the filter
            // is marked impossible and accepts rejects every record.
            if (code < 0) {
                p.possible = false;
                break;
            }
            p.bytes.append(char(Text::UpperAZOf(static_cast<unsigned char>(Cp1252::ShownByte[size_t(code)]))));
        }
        m_filters.push_back(std::move(p));
    }
}

bool RecordFilter::accepts(const char* record) const
{
    unsigned char folded[256];
    for (const Prepared& p : m_filters) {
        if (!p.possible)
            return false;
        const unsigned char* text = nullptr;
        int length = 0;
        ShortString::TrimmedBytes(record + p.offset, p.capacity, text, length);
        const int need = int(p.bytes.size());
        if (need > length)
            return false;
        // A field is searched as the list shows it, a control character as a blank.
        unsigned suspect = 0;
        for (int i = 0; i < length; ++i) {
            folded[i] = Text::UpperAZOf(text[i]);
            suspect |= unsigned(Cp1252::MaybeControlByte(text[i]));
        }
        // The slower pass through ShownByte runs only when some byte might be a control, so most
        // fields are folded once.
        if (suspect) {
            for (int i = 0; i < length; ++i)
                folded[i] = Text::UpperAZOf(static_cast<unsigned char>(Cp1252::ShownByte[text[i]]));
        }
        const auto* key = reinterpret_cast<const unsigned char*>(p.bytes.constData());
        if (std::search(folded, folded + length, key, key + need) == folded + length)
            return false;
    }
    return true;
}
