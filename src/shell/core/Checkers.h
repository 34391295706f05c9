#pragma once

#include <QString>
#include <QStringView>

// Check digits of the Italian fiscal code and VAT number, of payment card numbers
// (Luhn) and of IBANs (MOD 97-10). Pure functions: no window, no allocation per
// character (they run over whole archives).

// True when the text is 16 characters, the first fifteen digits or capital letters
// A-Z, and the 16th is their check letter. Lower case is not folded here.
bool CheckCF(QStringView code);

// True when the text is 11 digits whose last is the check digit of the first ten.
bool CheckPIVA(QStringView code);

// Card number check: the digits among the first 20 characters form the number. 0 when
// the number is not 12 to 19 digits long or its check digit is wrong; otherwise its
// first digit minus 2 (1 for 3, 2 for 4, 3 for 5, 4 for 6; -2, -1, 0, 5, 6, 7 for
// 0, 1, 2, 7, 8, 9).
int Vc(QStringView number);

// The card type named by a Vc result and the first two characters of the trimmed
// number, or an empty text when there is none (the number then counts as wrong).
QString TipoCarta(int vc, QStringView trimmedNumber);

// True when the IBAN, blanks removed and letters a-z taken as A-Z (a leading "IBAN"
// dropped), is at least 15 characters of digits and letters A-Z, its check digits
// are 02 to 98 and its MOD 97-10 remainder is 1.
bool CheckIBAN(QStringView iban);

// The MOD 97-10 remainder (0 to 96) of the IBAN: letters a-z taken as A-Z, a leading
// "IBAN" dropped, the first four characters moved to the end, letters A-Z counted as
// 10 to 35. 0 when it holds any other character (a blank included) or nothing.
int CalculateDigits(QStringView iban);

// The text with every capital letter A-Z replaced by its number 10-35.
QString ChangeAlpha(const QString& s);

// The issuing VAT offices by their three-digit code (characters 8 to 10 of a VAT
// number), in the table's order.
struct UfficioPIVA {
    const char* codice;
    const char* ufficio; // UTF-8
};
extern const UfficioPIVA UfficiPIVA[104];

// The office of a three-digit code, or an empty text when the code has no row.
QString UfficioIVA(QStringView codice);
