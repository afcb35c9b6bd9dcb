// read_board_type over any texts, then the estimate and the configuration of whatever type
// it makes: a type is made exactly when nothing is refused, every refusal names a field of
// the table, and what is made is within every range.
#include "board_type.h"
#include "check.h"
#include "configuration.h"
#include "estimate.h"
#include "null_fields.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size)
{
    // The fields' texts in the table's order, separated by NUL bytes; then the screen's
    // length and height.
    std::string_view rest = text_of(data, size);
    const auto next = [&] {
        const std::size_t end = rest.find('\0');
        const std::string_view text = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        return std::string(text);
    };
    parvelo::BoardTexts texts;
    for (const parvelo::BoardField &field : parvelo::board_fields)
        texts.emplace_back(field.name, next());
    const parvelo::BoardTypeRead read = parvelo::read_board_type(texts);
    check(read.type.has_value() == read.errors.empty(), "a type exactly when nothing is refused");
    for (const parvelo::BoardFieldError &error : read.errors) {
        bool known = false;
        for (const parvelo::BoardField &field : parvelo::board_fields)
            known = known || field.name == error.field;
        check(known && !error.message.empty(), "a refusal names a field and says why");
    }
    if (!read.type)
        return 0;
    const parvelo::BoardType &type = *read.type;
    check(type.width_mm >= 10 && type.width_mm <= 2000 && type.height_mm >= 10
              && type.height_mm <= 2000 && type.allowance_mm >= 0 && type.allowance_mm <= 500
              && type.boards_per_supply >= 1 && type.pixels_across >= 0
              && type.pixels_across <= 4096 * 1000,
          "what is made is within every range");
    parvelo::null::NullFields fields;
    fields.write("长", next());
    fields.write("高", next());
    parvelo::compute_estimate(parvelo::preset_of(type), fields);
    for (const parvelo::ConfigurationLine &line : parvelo::screen_configuration(type, fields))
        check(!line.label.empty() && !line.value.empty(), "every line says something");
    return 0;
}
