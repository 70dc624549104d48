/*
 * Converts between UTF-8 and code points by bit counting: the leading ones of a first byte give
 * the length of its sequence.
 */
#include "platform/text/Utf8.h"

#include <bit>

namespace qv {

std::u32string DecodeUtf8(std::string_view text)
{
    constexpr char32_t REPLACEMENT = 0xfffd;
    std::u32string characters;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7f >> length);
        int read = 1;
        // Stops before a byte that does not continue the sequence, so a broken one yields one
        // replacement and the next character is still read from its start.
        for (; read < length && at < text.size() && (text[at] & 0xc0) == 0x80; ++read)
            character = character << 6 | (text[at++] & 0x3f);
        const bool sound = length == 0 || (length >= 2 && length <= 4 && read == length && character <= 0x10ffff);
        characters += sound ? character : REPLACEMENT;
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view text)
{
    std::string bytes;
    for (const char32_t character : text) {
        const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        // The cast keeps only the low byte: for € (0x20ac) two bytes follow, and 0xff80 >> 2 ends
        // in 0xe0.
        const int lead = following == 0 ? 0 : 0xff80 >> following;
        bytes += static_cast<char>(lead | character >> (6 * following));
        for (int i = following - 1; i >= 0; --i)
            bytes += static_cast<char>(0x80 | (character >> (6 * i) & 0x3f));
    }
    return bytes;
}

} // namespace qv
