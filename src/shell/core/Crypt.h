#pragma once

#include <QString>
#include <optional>

// The password cipher: each character's low byte is XORed with the high byte of a
// 16-bit key that is advanced with the enciphered byte, written as two upper-case
// hexadecimal digits.
class TCrypt {
public:
    static QString Encripta(const QString& s);
    // Reverses Encripta (digits in either case; an odd last digit is ignored).
    // Nothing when a pair of digits is not hexadecimal.
    static std::optional<QString> Desencripta(const QString& h);

private:
    // The password files delivered with the program are enciphered with these:
    // changing them locks every installation out.
    static constexpr quint16 StartKey = 0x4C1B;
    static constexpr quint16 Multiplier = 0x8E35;
    static constexpr quint16 Addend = 0x2F59;

    static quint32 next(quint32 key, quint32 b)
    {
        // Unsigned: the product may exceed 32 bits, and wrapping keeps the low 16 exact.
        return ((b + key) * quint32(Multiplier) + quint32(Addend)) & 0xFFFFu;
    }
};
