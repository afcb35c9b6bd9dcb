#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace parvelo {

// The window's edit boxes as the engine sees them: texts by control name, kept
// exactly as written.
class Fields
{
public:
    virtual ~Fields() = default;
    virtual std::string read(std::string_view name) const = 0;
    virtual void write(std::string_view name, std::string_view text) = 0;
};

enum class FieldKind { Input, Result };

// One field: its key (the edit box's name), what it is called in a quote, its unit; for an
// input, its name in a quote's link, and whether it is a price the seller keeps.
struct FieldInfo
{
    std::string_view key;
    std::string_view label;
    std::string_view unit;
    FieldKind kind;
    std::string_view link_key = {};
    bool price = false;
};

// The eight input fields, then the eleven results in the order the estimate writes them.
inline constexpr std::array<FieldInfo, 19> field_table{{
    {"长", "屏长", "米", FieldKind::Input, "length"},
    {"高", "屏高", "米", FieldKind::Input, "height"},
    {"板单价", "单元板单价", "元/张", FieldKind::Input, "board", true},
    {"控制卡", "控制卡", "元", FieldKind::Input, "card", true},
    {"电源单价", "电源单价", "元/块", FieldKind::Input, "power", true},
    {"边框单价", "边框单价", "元/米", FieldKind::Input, "frame", true},
    {"其它费用", "其它成本费用", "元", FieldKind::Input, "other", true},
    {"报价", "整屏报价", "元/平方米", FieldKind::Input, "price", true},
    {"板长", "单元板长", "块", FieldKind::Result},
    {"板高", "单元板高", "块", FieldKind::Result},
    {"整屏长", "整屏长", "米", FieldKind::Result},
    {"整屏高", "整屏高", "米", FieldKind::Result},
    {"整屏面积", "面积", "平方米", FieldKind::Result},
    {"电源块数", "电源", "块", FieldKind::Result},
    {"单元板", "单元板", "张", FieldKind::Result},
    {"边框长", "边框长", "米", FieldKind::Result},
    {"边框高", "边框高", "米", FieldKind::Result},
    {"成本", "成本", "元", FieldKind::Result},
    {"总价", "工程总价", "元", FieldKind::Result},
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

// The two figures a seller reads out first: what the screen costs, and its price.
inline constexpr std::array<std::string_view, 2> headline_fields{"成本", "总价"};
static_assert(std::all_of(headline_fields.begin(), headline_fields.end(),
                          [](std::string_view key) {
                              return std::any_of(
                                  field_table.begin(), field_table.end(), [&](const FieldInfo &f) {
                                      return f.key == key && f.kind == FieldKind::Result;
                                  });
                          }),
              "the headline is of results");

} // namespace parvelo
