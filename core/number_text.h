#pragma once

// How the text in a conversion window's box becomes a Number and back.
// Both rules are locale-free (the decimal point is always ".") and keep no state.
//
// ReadNumber, lenient reading; every text is accepted:
//   1. Blanks, tabs and line feeds are dropped wherever they stand:
//      " 42 " -> 42, "4 2" -> 42, "12 . 5" -> 12.5.
//   2. "&H" or "&O" (either case) starts a hexadecimal or octal integer. Its
//      value is taken as two's complement in the narrowest of 16, 32 or 64 bits
//      that holds it: "&H10" -> 16, "&HFFFF" -> -1, "&H10000" -> 65536,
//      "&HFFFFFFFF" -> -1, "&O177777" -> -1. Wider values are read as plain
//      unsigned integers, rounded to nearest: "&H1" followed by 16 zeros -> 2^64.
//      The prefix with no digit after it reads as 0: "&H" -> 0, "&HG" -> 0.
//   3. Otherwise the longest leading decimal form is read: an optional sign,
//      digits, optionally "." and digits, optionally "E" or "e" with an optional
//      sign and digits. ".25" -> 0.25, "5." -> 5, "1e2" -> 100, "1E" -> 1.
//      "D" is not an exponent letter: "1D2" -> 1.
//   4. Reading stops at the first character that cannot continue the form:
//      "3.5kg" -> 3.5, "2,5" -> 2, "kg3.5" -> 0, "$5" -> 0.
//   5. No digit read gives 0: "" -> 0, "-" -> 0, "." -> 0, "word" -> 0.
//   6. The decimal text becomes the nearest Number, however many digits it has.
//      A value too small for a Number becomes zero of its sign: "1E-400" -> 0.
//   7. UTF-16 text, as the UI holds it, reads the same as its UTF-8 form:
//      a character outside ASCII ends the number like any other character no
//      form can hold: u"5\u20AC" -> 5, u"1\u00A02" -> 1 (a no-break space
//      is not a blank).
//   The one failure: a value beyond the range of a Number gives no result
//   ("1E400", "-1E400").
//   Reading looks no further than the number's form reaches, so a number
//   followed by a long text costs no more than the number.
//
// WriteNumber:
//   1. Rounds to 15 significant digits, to nearest (ties to even on the exact
//      binary value): 1/3 -> "0.333333333333333", 0.1 * 3 -> "0.3".
//   2. Plain notation when the rounded value's decimal exponent e is in
//      -5 <= e < 15: "-7", "5280", "0.25", "0.00001", "999999999999999".
//      No plus sign, no grouping, no trailing zeros, no point for whole values,
//      a 0 before the point below 1.
//   3. Exponent notation outside that range: one digit before the point, "E",
//      a sign and at least two digits: "1E+15", "5E-07", "1.5E+300".
//   4. Zero is written "0" whatever its sign: -0 -> "0".
//   5. A value whose 15-digit rounding would lie beyond the largest Number is
//      rounded toward zero instead, so that every written text reads back:
//      1.7976931348623157E+308 -> "1.79769313486231E+308".
//   Infinity and NaN have no text: no result.
//
// Every text WriteNumber gives reads back with ReadNumber to a Number that
// WriteNumber writes as the same text.

#include <optional>
#include <string>
#include <string_view>

namespace pondrel {

// The value of the text, or nothing when it lies beyond the range of a Number.
std::optional<double> ReadNumber(std::string_view text);
std::optional<double> ReadNumber(std::u16string_view text);

// The text of a finite value, or nothing for infinity and NaN.
std::optional<std::string> WriteNumber(double value);

}  // namespace pondrel
