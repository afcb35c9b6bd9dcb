#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace parvelo {

// An amount of yuan as payment documents write it in capital numerals (人民币大写):
// 壹仟肆佰零玖元伍角, 叁佰贰拾伍元零肆分, 零元整, 负伍元整. `decimal` is the text a result
// field holds ("8131.8912", "1.5e-005", "-500"); it is rounded to the 分 half up from its
// own digits, never through a double. Nothing when it holds no amount (1.#INF, -1.#IND, a
// word) or one of a 万亿 yuan or more, past the units that write it.
std::optional<std::string> capital_amount(std::string_view decimal);

} // namespace parvelo
