// split_text and build_link_bar over any link list, then a few scroll and hover steps:
// the segments come from the text in order, the timers always start, the bar's width is
// what its links claim.
#include "check.h"
#include "link_bar.h"
#include "null_control_host.h"
#include "text.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size)
{
    const std::string_view text = text_of(data, size);
    for (const std::string_view separator : {parvelo::line_separator, parvelo::link_separator}) {
        const char *at = text.data();
        for (const std::string_view segment : parvelo::split_text(text, separator)) {
            check(segment.data() >= at && segment.data() + segment.size() <= text.data() + size,
                  "segments lie in order inside the text");
            at = segment.data() + segment.size();
        }
    }

    parvelo::null::NullControlHost host;
    parvelo::build_link_bar(host, text);
    const std::vector<std::pair<std::string, int>> started = {{"时钟1", 180}, {"时钟2", 180}};
    check(host.periods == started, "both timers start");
    long long width = 0;
    for (const std::string_view line : parvelo::split_text(text, parvelo::line_separator)) {
        const auto parts = parvelo::split_text(line, parvelo::link_separator);
        if (parts.size() == 2)
            width += (parvelo::text_length(parts[0]) + 4) * 6LL;
    }
    check(static_cast<int>(width) == host.bar().width || width > 0x7FFFFFFF,
          "the width is the sum of the links' shares");
    for (int i = 0; i < 8; ++i) {
        host.cursor = parvelo::Point{54 + 100 * i, 600 + i};
        parvelo::scroll_step(host);
        parvelo::hover_check(host);
    }
    return 0;
}
