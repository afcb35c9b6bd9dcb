// Prints what the engine makes of random cases, one line each, from a seed:
//   parvelo_digit_cases <seed> <cases of each kind>
// Built natively and for WebAssembly; scripts/check-digits runs both and compares. Only
// the generator's raw output is used, which the standard fixes: its distributions are
// each library's own. Texts are whole UTF-8 characters, as a field holds them.
#include "bit_cast.h"
#include "estimate.h"
#include "null_window.h"
#include "presets.h"
#include "text.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <random>
#include <string>

using namespace parvelo;

namespace {

std::mt19937_64 random_bits;

std::uint64_t below(std::uint64_t n)
{
    return random_bits() % n;
}

std::string hex(std::uint64_t bits)
{
    char text[20];
    return std::string(text, std::to_chars(text, text + sizeof text, bits, 16).ptr);
}

std::string bits_of(double value)
{
    return hex(support::bit_cast<std::uint64_t>(value));
}

// A number as a field may hold it: digits around a point, an exponent in e or d, blanks.
std::string number_text()
{
    std::string text;
    if (below(8) == 0)
        text += ' ';
    if (below(3) == 0)
        text += below(2) ? '-' : '+';
    const int digits = 1 + static_cast<int>(below(below(4) == 0 ? 30 : 15));
    const int point = static_cast<int>(below(static_cast<std::uint64_t>(digits) + 2)) - 1;
    for (int i = 0; i < digits; ++i) {
        if (i == point)
            text += '.';
        text += static_cast<char>('0' + below(10));
    }
    if (below(4) == 0) {
        text += "eEdD"[below(4)];
        if (below(2))
            text += below(2) ? '-' : '+';
        text += std::to_string(below(below(3) == 0 ? 400 : 30));
    }
    if (below(8) == 0)
        text += std::array<const char *, 4>{" ", "x", ",", "中"}[below(4)];
    return text;
}

// Any text: bytes that numbers are made of, and some that they are not.
std::string any_text()
{
    static const std::string alphabet = "0123456789.eEdD+- \t,x";
    std::string text;
    for (std::uint64_t n = below(25); n > 0; --n)
        text += below(20) == 0 ? "中" : std::string(1, alphabet[below(alphabet.size())]);
    return text;
}

double any_double()
{
    switch (below(4)) {
    case 0: { // any finite bit pattern
        double value;
        do
            value = support::bit_cast<double>(random_bits());
        while (!std::isfinite(value));
        return value;
    }
    case 1: // a decimal of a few digits, as prices and sizes are
        return static_cast<double>(below(10'000'000)) / static_cast<double>(1ULL << below(12))
               / (below(2) ? 1.0 : 1000.0);
    case 2: // a number of 14 to 17 significant digits, beside the 13-digit rounding
        return static_cast<double>(below(100'000'000'000'000'000ULL)) * (below(2) ? 1e-5 : 1e-12);
    default: // products and sums, as the estimate makes them
        return text_to_number(number_text()) * text_to_number(number_text());
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: parvelo_digit_cases <seed> <cases of each kind>\n";
        return 2;
    }
    random_bits.seed(std::stoull(argv[1]));
    const long cases = std::stol(argv[2]);
    std::string line;
    for (long i = 0; i < cases; ++i) {
        const std::string number = number_text(), text = any_text();
        const double value = any_double();
        line = "text_to_number [" + number + "] " + bits_of(text_to_number(number)) + " [" + text
               + "] " + bits_of(text_to_number(text)) + "\nnumber_to_text " + bits_of(value) + " "
               + number_to_text(value) + " " + number_to_text(-value) + " integer "
               + integer_to_text(number_to_integer(value)) + " "
               + integer_to_text(truncate_to_integer(value)) + "\n";
        std::cout << line;

        null::NullWindow fields;
        for (const char *name :
             {"长", "高", "板单价", "控制卡", "电源单价", "边框单价", "其它费用", "报价"})
            fields.texts[name] = number_text();
        const auto presets = board_presets();
        compute_estimate(presets[below(presets.size())], fields);
        line = "estimate";
        for (const auto &[name, text] : fields.texts)
            line += " " + name + "=" + text;
        std::cout << line << '\n';
    }
    return 0;
}
