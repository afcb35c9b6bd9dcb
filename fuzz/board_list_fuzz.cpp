// read_board_list over any file: it takes every board or none, says why when it takes none,
// and what it takes is written and read back as the same list.
#include "board_list.h"
#include "check.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size)
{
    const std::string_view file = text_of(data, size);
    const parvelo::BoardListRead read = parvelo::read_board_list(file);
    check(read.error.empty() || (read.types.empty() && read.prices.empty()),
          "none taken when refused", file);
    if (!read.error.empty())
        return 0;
    const std::string again = parvelo::write_board_list(read.types);
    const parvelo::BoardListRead back = parvelo::read_board_list(again);
    check(back.error.empty() && back.types.size() == read.types.size(), "read back whole", file);
    for (std::size_t i = 0; i < read.types.size(); ++i)
        check(back.types[i].name == read.types[i].name
                  && back.types[i].pitch_um == read.types[i].pitch_um
                  && back.types[i].price == read.types[i].price,
              "each board the same", file);
    check(parvelo::write_board_list(back.types) == again, "written the same twice", file);
    return 0;
}
