#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Amounts as documents write them: "ΛΚ1.000,00", "Λ.Κ.600,-", "C£ 1,234.56",
// "-€ 12,50", "1 234,56 EUR", "1'234.56 CYP".
//
// A text is blanks, then a currency mark and a sign in either order (or the
// mark after the number), the number and blanks. Marks: CYP, C£, £, ΛΚ, Λ.Κ.
// for pounds; EUR, EURO, € for euro (Latin letters in either case). The
// number groups its digits by threes with ",", ".", a space, a no-break
// space or "'", may end in a decimal point or comma and digits, or in ",-"
// or ".-" (whole units).
//
// Pounds and mils (1,000 mils to the pound, before 1983): "mils" or "μιλς"
// after the number says so, and the amount is in pounds even without a
// mark. Three decimals are the mils ("£247.500 mils", "£2,997.500 mils"
// are 247.500 and 2997.500 pounds); a whole number counts mils ("250 mils"
// is 0.250 pounds). Mils in euro ("€5 mils"), other decimals ("£5.25 mils")
// and ",-" are not amounts.
//
// One point or comma followed by exactly three digits, and nothing else to
// tell which it is ("1.250", "£15.000"), is ambiguous unless the decimal
// separator is named: the hint settles that case only, and every text that
// tells by itself ("CYP 12.44", "C£ 2,500.50", "1.250,-", "£247.500 mils")
// reads the same with any hint.

enum class DocumentCurrency { None, Pound, Euro };

// Which character is the decimal separator when a text alone cannot tell.
enum class DecimalHint { Unknown, Point, Comma };

struct DocumentAmount
{
    enum Status { Valid, NotAnAmount, Ambiguous };
    Status status = NotAnAmount;
    DocumentCurrency currency = DocumentCurrency::None;
    bool negative = false;
    // The digits, without grouping: integer part (at least one digit) and
    // the decimals as written (possibly none).
    QString integerDigits;
    QString fractionDigits;
    // For Ambiguous: the two readings, written with a point: with the point
    // as the decimal separator ("£15.000": "15.000"; "1,250": "1250") and
    // with the comma ("15000"; "1.250").
    QString pointReading;
    QString commaReading;
    // Written in pounds and mils; the digits above are then in pounds.
    bool mils = false;

    // The plain amount: "-", the integer digits, and when there are
    // decimals, separator and decimals ("1000.00", "600", "-12,50").
    QString plainText(QChar separator) const;
};

DocumentAmount readDocumentAmount(QStringView text, DecimalHint hint = DecimalHint::Unknown);

// A text pasted into an amount field of the given currency: when it reads
// unambiguously as a document amount marked in that currency, the plain
// amount with separator ("ΛΚ1.000,00" in the pound field: "1000.00");
// otherwise nothing, and the text is pasted as it stands.
std::optional<QString> pastedDocumentAmount(QStringView text, DocumentCurrency fieldCurrency, QChar separator);
