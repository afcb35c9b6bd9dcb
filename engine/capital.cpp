#include "capital.h"

#include "decimal.h"

#include <algorithm>
#include <array>

namespace parvelo {

namespace {

constexpr std::array<std::string_view, 10> digits{"零", "壹", "贰", "叁", "肆",
                                                  "伍", "陆", "柒", "捌", "玖"};
constexpr std::array<std::string_view, 4> places{"", "拾", "佰", "仟"};
constexpr std::array<std::string_view, 3> groups{"", "万", "亿"};
// The yuan digits the units can write: up to 9999亿9999万9999.
constexpr std::size_t most_yuan_digits = 12;

// The yuan digits (no leading zeros, "0" for none) and the 角 and 分 digits, rounded half
// up at the 分 from every digit the amount has.
struct Cents
{
    std::string yuan;
    int jiao = 0;
    int fen = 0;
};

Cents round_to_cents(const Decimal &d)
{
    // Every digit up to the 分, then the one after it, which decides.
    std::string fixed;
    for (long at = std::min(0L, d.point); at < d.point + 3; ++at)
        fixed += at >= 0 && at < static_cast<long>(d.digits.size()) ? d.digits[at] : '0';
    const bool up = fixed.back() >= '5';
    fixed.pop_back();
    if (up) {
        std::size_t at = fixed.size();
        while (at > 0 && fixed[at - 1] == '9')
            fixed[--at] = '0';
        if (at == 0)
            fixed.insert(fixed.begin(), '1');
        else
            ++fixed[at - 1];
    }
    Cents c;
    c.fen = fixed.back() - '0';
    fixed.pop_back();
    c.jiao = fixed.back() - '0';
    fixed.pop_back();
    const std::size_t first = fixed.find_first_not_of('0');
    c.yuan = first == std::string::npos ? "0" : fixed.substr(first);
    return c;
}

// Whole yuan, groups of four digits under 亿 and 万: a run of zeros between digits is one
// 零 and zeros at the end say nothing. A group's unit ends the zeros before it, so a 仟
// right after it needs no 零 (壹拾万柒仟, as payment documents write it).
std::string write_yuan(std::string_view yuan)
{
    std::string out;
    bool zeros = false; // zeros passed since the last digit or unit written
    for (std::size_t i = 0; i < yuan.size(); ++i) {
        const std::size_t power = yuan.size() - 1 - i;
        const int digit = yuan[i] - '0';
        if (digit == 0) {
            zeros = !out.empty();
        } else {
            if (zeros)
                out += digits[0];
            out.append(digits[digit]).append(places[power % 4]);
            zeros = false;
        }
        if (power % 4 == 0 && power > 0) {
            const std::size_t start = i < 3 ? 0 : i - 3;
            if (yuan.substr(start, i - start + 1).find_first_not_of('0')
                != std::string_view::npos) {
                out += groups[power / 4];
                zeros = false;
            }
        }
    }
    return out;
}

} // namespace

std::optional<std::string> capital_amount(std::string_view decimal)
{
    const std::optional<Decimal> d = read_decimal(decimal);
    if (!d || d->point > 64)
        return std::nullopt;
    const Cents c = round_to_cents(*d);
    if (c.yuan.size() > most_yuan_digits)
        return std::nullopt;
    const bool yuan = c.yuan != "0";
    std::string out;
    if (d->negative && (yuan || c.jiao || c.fen))
        out = "负";
    if (yuan)
        out.append(write_yuan(c.yuan)).append("元");
    if (c.jiao == 0 && c.fen == 0)
        return out.append(yuan ? "整" : "零元整");
    // A 零 stands for the zero yuan digit, or the zero 角, between the yuan and what follows.
    if (yuan && (c.yuan.back() == '0' || c.jiao == 0))
        out += digits[0];
    if (c.jiao)
        out.append(digits[c.jiao]).append("角");
    if (c.fen)
        out.append(digits[c.fen]).append("分");
    return out;
}

} // namespace parvelo
