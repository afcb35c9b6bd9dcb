#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace parvelo {

enum class FieldKind { Input, Result };

// Who may see a field: the customer sees the screen and its price; the seller alone the
// material prices, the cost and what follows from them.
enum class Audience { Customer, Seller };

// One field: its key (the edit box's name), what a quote calls it (the window's caption
// beside its box may say more), its unit, who may see it; for an input, its name in a link
// (the customer's link carries only those the customer may see; the seller's own record of
// a quote all); whether it is a price the seller keeps on the device.
struct FieldInfo
{
    std::string_view key;
    std::string_view quote_label;
    std::string_view unit;
    FieldKind kind;
    Audience audience;
    std::string_view link_key = {};
    bool price = false;
};

// The eight input fields, then the eleven results in the order the estimate writes them.
inline constexpr std::array<FieldInfo, 19> field_table{{
    {"长", "屏长", "米", FieldKind::Input, Audience::Customer, "length"},
    {"高", "屏高", "米", FieldKind::Input, Audience::Customer, "height"},
    {"板单价", "单元板单价", "元/张", FieldKind::Input, Audience::Seller, "board", true},
    {"控制卡", "控制卡", "元", FieldKind::Input, Audience::Seller, "card", true},
    {"电源单价", "电源单价", "元/块", FieldKind::Input, Audience::Seller, "power", true},
    {"边框单价", "边框单价", "元/米", FieldKind::Input, Audience::Seller, "frame", true},
    {"其它费用", "其它成本费用", "元", FieldKind::Input, Audience::Seller, "other", true},
    {"报价", "整屏报价", "元/平方米", FieldKind::Input, Audience::Customer, "price", true},
    {"板长", "单元板长", "块", FieldKind::Result, Audience::Customer},
    {"板高", "单元板高", "块", FieldKind::Result, Audience::Customer},
    {"整屏长", "整屏长", "米", FieldKind::Result, Audience::Customer},
    {"整屏高", "整屏高", "米", FieldKind::Result, Audience::Customer},
    {"整屏面积", "面积", "平方米", FieldKind::Result, Audience::Customer},
    {"电源块数", "电源", "块", FieldKind::Result, Audience::Seller},
    {"单元板", "单元板", "张", FieldKind::Result, Audience::Customer},
    {"边框长", "边框长", "米", FieldKind::Result, Audience::Seller},
    {"边框高", "边框高", "米", FieldKind::Result, Audience::Seller},
    {"成本", "成本", "元", FieldKind::Result, Audience::Seller},
    {"总价", "工程总价", "元", FieldKind::Result, Audience::Customer},
}};
static_assert(std::count_if(field_table.begin(), field_table.end(),
                            [](const FieldInfo &f) { return f.kind == FieldKind::Input; })
                  == 8,
              "eight inputs, eleven results");
static_assert(std::all_of(field_table.begin(), field_table.end(),
                          [](const FieldInfo &f) {
                              return (f.kind == FieldKind::Input) == !f.link_key.empty();
                          }),
              "every input, and only an input, has its name in a link");

// Whether `key` names one of the estimate's results, which are read, not typed.
constexpr bool is_result_field(std::string_view key)
{
    return std::any_of(field_table.begin(), field_table.end(), [&](const FieldInfo &f) {
        return f.key == key && f.kind == FieldKind::Result;
    });
}

// The two figures a seller reads out first: what the screen costs, and its price.
inline constexpr std::array<std::string_view, 2> headline_fields{"成本", "总价"};
static_assert(std::all_of(headline_fields.begin(), headline_fields.end(), is_result_field),
              "the headline is of results");

} // namespace parvelo
