/*
 * Reckons a screen's reference configuration from a board type and the counts an estimate wrote.
 * The board counts come from the 板长 and 板高 results, and each figure whose facts the type holds
 * becomes one labelled line, in a fixed order. Counts, power and weight stay in integers, rounded
 * by count_up and round_half_up; only the currents and the frame's length pass through doubles.
 */
#include "configuration.h"

#include "text.h"

#include <cmath>

namespace parvelo {

namespace {

// A count the estimate wrote, as its Integer form reads.
std::int64_t count_of(const Fields &results, std::string_view key)
{
    return number_to_integer(text_to_number(results.read(key)));
}

// num / den, a half up (both positive).
std::int64_t round_half_up(std::int64_t num, std::int64_t den)
{
    // Half a denominator is added before dividing: 1235000 mW to hundredths of a kilowatt is
    // (2470000 + 10000) / 20000 = 124, so 123.5 goes up.
    return (2 * num + den) / (2 * den);
}

} // namespace

std::int64_t count_up(std::int64_t things, std::int64_t per_one)
{
    // Ceiling division for a positive per_one: 17 boards at 8 a supply give (17 + 7) / 8 = 3.
    return (things + per_one - 1) / per_one;
}

std::string kilowatts(std::int64_t milliwatts)
{
    // Ten thousand milliwatts make one hundredth of a kilowatt, hence two places.
    return scaled_text(round_half_up(milliwatts, 10000), 2);
}

std::string kilograms(std::int64_t grams)
{
    return scaled_text(round_half_up(grams, 100), 1);
}

std::string amperes_up(double amperes)
{
    // A hair below a whole tenth is that tenth: 36.8 computed as 36.800000001 stays 36.8.
    return scaled_text(static_cast<std::int64_t>(std::ceil(amperes * 10 - 1e-6)), 1);
}

std::vector<ConfigurationLine> screen_configuration(const BoardType &type, const Fields &results,
                                                    const ConfigurationRules &rules)
{
    std::vector<ConfigurationLine> lines;
    const std::int64_t across = count_of(results, "板长"), down = count_of(results, "板高");
    const std::int64_t boards = across * down;
    // A count of zero or less gives no lines at all.
    if (across <= 0 || down <= 0 || boards > 1000000)
        return lines;
    const auto add = [&](const char *label, std::string value, bool customer = false) {
        lines.push_back({label, std::move(value), customer});
    };

    // A type that does not know its pixels holds 0 here, so pixels is 0 and both the resolution
    // and port lines are left out.
    const std::int64_t pixels_across = across * type.pixels_across;
    const std::int64_t pixels_down = down * type.pixels_down;
    const std::int64_t pixels = pixels_across * pixels_down;
    if (pixels > 0)
        add("分辨率",
            std::to_string(pixels_across) + " × " + std::to_string(pixels_down) + "（共 "
                + std::to_string(pixels) + " 像素）",
            true);

    std::int64_t cards = 0;
    // Boards per card wins; the card's pixel load is used only when that is unknown, and only with
    // a known resolution.
    if (type.boards_per_card)
        cards = count_up(boards, type.boards_per_card);
    else if (type.card_pixels && pixels > 0)
        cards = count_up(pixels, type.card_pixels);
    if (cards)
        add("接收卡", std::to_string(cards + rules.card_spares) + " 张（含备用 "
                          + std::to_string(rules.card_spares) + " 张）");
    if (pixels > 0)
        add("发送端口", std::to_string(count_up(pixels, rules.port_pixels)) + " 个千兆网口");

    const std::int64_t supplies = count_up(boards, type.boards_per_supply);
    // Spares are a share of the supplies needed, rounded up: 24 supplies at 5% give (120 + 99) /
    // 100 = 2 spares, 26 in all.
    const std::int64_t spare = count_up(supplies * rules.supply_spare_percent, 100);
    add("电源",
        std::to_string(supplies + spare) + " 个（含备用 " + std::to_string(spare) + " 个）");

    if (type.power_mw) {
        const std::int64_t most = boards * type.power_mw;
        add("功率",
            "最大 " + kilowatts(most) + " 千瓦，平均 "
                + kilowatts(round_half_up(most * rules.average_power_thirds, 3)) + " 千瓦",
            true);
        // Doubles hold these to far better than the tenth shown (and are what a browser's
        // WebAssembly computes natively).
        const double watts = static_cast<double>(most) / 1000.0;
        // Each phase carries P / (√3 × 380 × power factor): 12 kW at 0.9 is about 20.26 A, shown
        // as 20.3.
        const double phase
            = watts / (std::sqrt(3.0) * 380 * (rules.power_factor_thousandths / 1000.0));
        add("电流", "单相 220 伏 " + amperes_up(watts / 220) + " 安；三相 380 伏每相 "
                        + amperes_up(phase) + " 安");
    }

    if (type.weight_g) {
        std::int64_t grams = boards * type.weight_g;
        if (rules.frame_g_per_m) {
            // The frame's full perimeter in metres, as the estimate prices it.
            const double frame_m = 2
                                   * (text_to_number(results.read("边框长"))
                                      + text_to_number(results.read("边框高")));
            // The frame is rounded to whole grams before it joins the boards' exact weight.
            grams += std::llround(frame_m * static_cast<double>(rules.frame_g_per_m));
        }
        add("重量", "约 " + kilograms(grams) + " 千克", true);
    }

    // About the pitch in millimetres, read as metres: given, or the board's width over its
    // pixels across.
    const std::int64_t pitch_um = type.pitch_um ? type.pitch_um
                                  : type.pixels_across
                                      ? round_half_up(type.width_mm * 1000LL, type.pixels_across)
                                      : 0;
    // A 320 mm board of 32 pixels across gives round_half_up(320000, 32) = 10000 µm, shown as
    // about 10 metres.
    if (pitch_um)
        add("最近观看距离", "约 " + scaled_text(pitch_um, 3) + " 米");
    return lines;
}

} // namespace parvelo
