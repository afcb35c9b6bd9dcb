/*
 * Reads decimal text into a digit string and a point position, and subtracts two such values
 * exactly without a double. Subtraction first aligns both to one count of whole and fraction
 * digits. It then adds or subtracts the magnitudes digit by digit, as the signs require, and trims
 * the result to plain form.
 */
#include "decimal.h"

#include <algorithm>

namespace parvelo {

namespace {

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// The digits of `d` with `whole` digits before the point and `fraction` after, zeros padded.
std::string aligned(const Decimal &d, long whole, long fraction)
{
    std::string out;
    // Positions count from the first digit, and those outside the digits are zeros: "12.5" (125,
    // point 2) with 3 whole and 2 fraction digits gives "01250".
    for (long at = d.point - whole; at < d.point + fraction; ++at)
        out += at >= 0 && at < static_cast<long>(d.digits.size()) ? d.digits[at] : '0';
    return out;
}

// Two digit strings of one length: their sum or, the first not smaller, their difference.
std::string add(const std::string &a, const std::string &b)
{
    std::string out(a.size() + 1, '0');
    int carry = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        const int sum = (a[i] - '0') + (b[i] - '0') + carry;
        out[i + 1] = static_cast<char>('0' + sum % 10);
        carry = sum / 10;
    }
    out[0] = static_cast<char>('0' + carry);
    return out;
}

// a must not be smaller than b, or the final borrow is lost.
std::string subtract(const std::string &a, const std::string &b)
{
    std::string out(a.size(), '0');
    int borrow = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        int digit = (a[i] - '0') - (b[i] - '0') - borrow;
        borrow = digit < 0;
        out[i] = static_cast<char>('0' + digit + (borrow ? 10 : 0));
    }
    return out;
}

} // namespace

std::optional<Decimal> read_decimal(std::string_view text)
{
    Decimal d;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        d.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    bool seen_point = false;
    std::size_t i = 0;
    // Digits and at most one point are taken; leading zeros are kept, so "007" has digits 007.
    for (; i < text.size() && (is_digit(text[i]) || text[i] == '.'); ++i) {
        if (text[i] == '.') {
            if (seen_point)
                return std::nullopt;
            seen_point = true;
            d.point = static_cast<long>(d.digits.size());
        } else {
            d.digits += text[i];
        }
    }
    // Empty text, a lone sign or a lone point has no digits and is refused; ".5" reads with point
    // 0.
    if (d.digits.empty())
        return std::nullopt;
    if (!seen_point)
        d.point = static_cast<long>(d.digits.size());
    if (i < text.size()) {
        if (text[i] != 'e' && text[i] != 'E')
            return std::nullopt;
        ++i;
        bool down = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            down = text[i++] == '-';
        // At most four exponent digits keep it far inside a long; a bare "e" or a sign alone is
        // refused.
        if (i == text.size() || text.size() - i > 4)
            return std::nullopt;
        long exponent = 0;
        for (; i < text.size(); ++i) {
            if (!is_digit(text[i]))
                return std::nullopt;
            exponent = exponent * 10 + (text[i] - '0');
        }
        d.point += down ? -exponent : exponent;
    }
    return d;
}

std::string decimal_difference(const Decimal &a, const Decimal &b)
{
    const auto fraction_of = [](const Decimal &d) {
        return std::max(0L, static_cast<long>(d.digits.size()) - d.point);
    };
    // At least one whole digit, so a result below one still starts with 0.
    const long whole = std::max({1L, a.point, b.point});
    const long fraction = std::max(fraction_of(a), fraction_of(b));
    std::string x = aligned(a, whole, fraction);
    std::string y = aligned(b, whole, fraction);
    bool negative = a.negative;
    std::string digits;
    // Unlike signs add magnitudes under a's sign, as -3 - 1 is -(3 + 1); like signs subtract the
    // smaller from the larger and flip the sign when b is larger.
    if (a.negative != b.negative) {
        digits = add(x, y);
    } else {
        if (x < y) { // of one length: compared as numbers
            std::swap(x, y);
            negative = !negative;
        }
        digits = subtract(x, y);
    }
    // A carry can make digits one longer, so the point counts from the end. 1.2 - 1.36 aligns to
    // 120 and 136, swaps them and gives 016 with a negative sign: "-0.16".
    const long point = static_cast<long>(digits.size()) - fraction;
    std::string whole_part = digits.substr(0, point);
    std::string fraction_part = digits.substr(point);
    // The last whole digit always stays; trailing fraction zeros go, and the point goes with them
    // when none remain.
    whole_part.erase(0, std::min(whole_part.find_first_not_of('0'), whole_part.size() - 1));
    fraction_part.erase(fraction_part.find_last_not_of('0') + 1);
    std::string out = whole_part;
    if (!fraction_part.empty())
        out.append(".").append(fraction_part);
    // A zero result is never written negative.
    return negative && out != "0" ? "-" + out : out;
}

} // namespace parvelo
