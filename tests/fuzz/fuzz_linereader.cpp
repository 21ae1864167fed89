// libFuzzer target: the command line's line reader on a random stream.
// The first bytes pick the longest line (1 to 64 bytes), the chunk asked of
// the stream (1 to 16), the sizes of the stream's short reads and where the
// stream fails, if it does; the rest is the stream. The reader must give
// every line the stream holds, byte for byte, with its CR LF told apart,
// and then the end, the line that is too long or the read error, exactly as
// a plain split of the whole stream at LF says. Every line that is a plain
// amount converts, through the official rule, to the cents worked out here
// in GMP integers from the line's digits.
// The CSV record reader, on the same stream in the same pieces, must give
// the records that the CSV scanner finds in the whole stream at once, with
// the separator given or found from the first record.

#include "cli/streamreader.h"
#include "core/csv.h"
#include "core/official.h"
#include "core/regional.h"

#include <QString>

#include <gmp.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The stream as a read function: in pieces of 1 to 8 bytes, interrupted
// (EINTR) now and then, and ending in EIO where it fails. The same seed
// gives the same pieces.
stream::ReadFunction inPieces(std::string_view delivered, bool fails, std::uint32_t seed)
{
    return [delivered, fails, seed, position = std::size_t{0}](char *buffer, std::size_t wanted) mutable -> long {
        seed = seed * 1103515245u + 12345u;
        if (seed >> 28 == 0) {
            errno = EINTR;
            return -1;
        }
        if (position == delivered.size()) {
            if (fails) {
                errno = EIO;
                return -1;
            }
            return 0;
        }
        const std::size_t piece = std::min({wanted, delivered.size() - position, std::size_t{1 + (seed >> 16) % 8}});
        std::memcpy(buffer, delivered.data() + position, piece);
        position += piece;
        return static_cast<long>(piece);
    };
}

void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_linereader: %s\n", what);
        std::abort();
    }
}

// What the reader must give, from a plain split of the stream.
struct Expected
{
    std::string_view line;
    bool crlf = false;
    stream::LineReader::Result result = stream::LineReader::Line;
};

// "digits" or "digits.digits": the official pounds-to-euro result, rounded
// half away from zero, worked out in GMP integers from the digits alone;
// nothing for any other line.
std::optional<std::string> referenceEuro(std::string_view line)
{
    std::string digits;
    std::size_t decimals = 0;
    bool point = false;
    for (const char c : line) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            digits.push_back(c);
            decimals += point ? 1 : 0;
        } else {
            return std::nullopt;
        }
    }
    if (digits.empty() || digits.size() > 40)
        return std::nullopt;
    // amount / 0.585274 in cents = digits x 10^8 / (585274 x 10^decimals).
    mpz_t numerator;
    mpz_t denominator;
    mpz_t quotient;
    mpz_t remainder;
    mpz_inits(numerator, denominator, quotient, remainder, nullptr);
    mpz_set_str(numerator, digits.c_str(), 10);
    mpz_mul_ui(numerator, numerator, 100'000'000);
    mpz_ui_pow_ui(denominator, 10, decimals);
    mpz_mul_ui(denominator, denominator, 585274);
    mpz_tdiv_qr(quotient, remainder, numerator, denominator);
    mpz_mul_2exp(remainder, remainder, 1);
    if (mpz_cmp(remainder, denominator) >= 0)
        mpz_add_ui(quotient, quotient, 1);
    char *text = mpz_get_str(nullptr, 10, quotient);
    std::string cents = text;
    void (*release)(void *, std::size_t) = nullptr;
    mp_get_memory_functions(nullptr, nullptr, &release);
    release(text, std::strlen(text) + 1);
    mpz_clears(numerator, denominator, quotient, remainder, nullptr);
    if (cents.size() < 3)
        cents.insert(0, 3 - cents.size(), '0');
    cents.insert(cents.size() - 2, 1, '.');
    return cents;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 4)
        return 0;
    static const bool pointSet = [] {
        RegionalSettings settings = regionalSettings();
        settings.decimalSeparator = u'.';
        setRegionalSettings(settings);
        return true;
    }();
    static_cast<void>(pointSet);

    const std::size_t maxLine = 1 + data[0] % 64;
    const std::size_t chunk = 1 + data[1] % 16;
    const std::uint32_t seed = data[2] * 2654435761u + 1;
    const std::string_view whole(reinterpret_cast<const char *>(data) + 4, size - 4);
    // An odd fourth byte: the stream fails after that many bytes of it.
    const bool fails = data[3] % 2 == 1;
    const std::size_t failAt = fails ? std::min<std::size_t>(data[3] / 2 * 3, whole.size()) : whole.size();
    const std::string_view delivered = whole.substr(0, failAt);

    stream::LineReader reader(inPieces(delivered, fails, seed), maxLine, chunk);

    std::string_view rest = delivered;
    for (;;) {
        Expected expected;
        const std::size_t newline = rest.find('\n');
        if (newline != std::string_view::npos) {
            expected.crlf = newline > 0 && rest[newline - 1] == '\r';
            expected.line = rest.substr(0, newline - (expected.crlf ? 1 : 0));
            if (expected.line.size() > maxLine)
                expected.result = stream::LineReader::TooLong;
            rest.remove_prefix(newline + 1);
        } else if (fails) {
            expected.result = rest.size() > maxLine + 1 ? stream::LineReader::TooLong : stream::LineReader::ReadError;
        } else if (rest.empty()) {
            expected.result = stream::LineReader::End;
        } else {
            expected.crlf = rest.back() == '\r';
            expected.line = rest.substr(0, rest.size() - (expected.crlf ? 1 : 0));
            if (expected.line.size() > maxLine)
                expected.result = stream::LineReader::TooLong;
            rest = std::string_view();
        }

        std::string_view line;
        bool crlf = false;
        const stream::LineReader::Result result = reader.next(line, crlf);
        check(result == expected.result, "the reader ended otherwise than the stream says");
        if (result == stream::LineReader::ReadError)
            check(reader.error() == EIO, "the read error is not the stream's");
        if (result != stream::LineReader::Line)
            break;
        check(line == expected.line, "a line's bytes are not the stream's");
        check(crlf == expected.crlf, "a line's CR LF is not the stream's");

        if (const std::optional<std::string> euro = referenceEuro(line)) {
            const QString text = QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
            check(officialCypToEuroCents(text).toStdString() == *euro,
                  "a line converted to another amount than its digits give");
        }
    }

    // The CSV record reader on the same stream, read in the same pieces,
    // against the records of the whole stream found at once.
    stream::RecordReader records(inPieces(delivered, fails, seed), maxLine, chunk);
    // The separator given, or (by the first byte) found from the first
    // record as the command line does without --separator.
    const bool detect = data[0] / 64 >= 2;
    char separator = detect ? 0 : ',';
    char wholeSeparator = separator;
    std::vector<csv::Field> fields;
    std::vector<csv::Field> wholeFields;
    rest = delivered;
    bool atStart = true;
    for (;;) {
        std::string_view record;
        std::string_view lineBreak;
        std::size_t lines = 0;
        const stream::RecordReader::Result result = records.next(separator, record, lineBreak, lines, fields);
        const csv::Record end = wholeSeparator != 0
                                    ? csv::scanRecord(rest, wholeSeparator, !fails, atStart, wholeFields)
                                    : csv::scanFirstRecord(rest, !fails, atStart, wholeFields, wholeSeparator);
        if (atStart && end.status != csv::Record::NeedMore) {
            // A record too long or cut short by a read error may be given
            // up before its start is read.
            if (result != stream::RecordReader::ReadError && result != stream::RecordReader::TooLong)
                check(records.byteOrderMark() == end.byteOrderMark, "a byte order mark the stream has not");
            rest.remove_prefix(end.begin);
        }
        const std::size_t begin = atStart ? end.begin : 0;
        atStart = false;
        if (result == stream::RecordReader::ReadError) {
            check(fails, "a read error that the stream never gave");
            // Only a record the stream does not end within its bytes.
            check(end.status != csv::Record::Complete || end.contentEnd - begin > maxLine || end.next == begin,
                  "a read error where a whole record stood");
            return 0;
        }
        if (rest.empty() && !fails) {
            check(result == stream::RecordReader::End, "no end where the stream ends");
            return 0;
        }
        if (result == stream::RecordReader::End)
            check(false, "an end before the stream's");
        if (result == stream::RecordReader::UnclosedQuote) {
            check(!fails && end.status == csv::Record::UnclosedQuote, "an unclosed quote the stream has not");
            return 0;
        }
        if (result == stream::RecordReader::TooLong) {
            check(end.status != csv::Record::Complete || end.contentEnd - begin > maxLine
                      || rest.size() > maxLine + 1,
                  "a record called too long that is not");
            return 0;
        }
        check(end.status == csv::Record::Complete, "a record the stream does not hold");
        check(separator == wholeSeparator, "a separator the first record does not give");
        check(record == rest.substr(0, end.contentEnd - begin), "a record's bytes are not the stream's");
        check(lineBreak == rest.substr(end.contentEnd - begin, end.next - end.contentEnd), "a record's line break");
        check(lines == end.lines, "a record's line count");
        check(fields.size() == wholeFields.size(), "a record's fields");
        rest.remove_prefix(end.next - begin);
    }
}
