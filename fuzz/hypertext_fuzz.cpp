// The hypertext reader and its layout over any content: every link run names a target,
// and the pointer and a press anywhere find at most that link.
#include "check.h"
#include "events.h"
#include "hypertext.h"
#include "null_window.h"
#include "text.h"

namespace {

// Widths are fixed by character count, so the layout depends only on the content: at 9 pixels a
// length of 4 gives 4 * 9 / 2 = 18.
class Measure final : public parvelo::TextMeasure
{
public:
    int width(std::string_view text, const parvelo::TextStyle &style) const override
    {
        return parvelo::text_length(text) * style.pixels / 2;
    }
    // The ascent is two pixels short of the line height.
    int ascent(const parvelo::TextStyle &style) const override { return style.pixels - 2; }
    int height(const parvelo::TextStyle &style) const override { return style.pixels; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size)
{
    const std::string_view content = text_of(data, size);
    const parvelo::HyperDocument doc = parvelo::parse_hypertext(content);
    for (const auto &line : doc.lines)
        for (const parvelo::HyperRun &run : line)
            check(run.link < static_cast<int>(doc.targets.size()), "a link run names a target");

    Measure measure;
    // The flag is taken from the input's size parity, so both of its values get exercised.
    parvelo::HypertextModel model(measure, size % 2 == 0);
    model.set_style_sheet("body {font-size:9pt}");
    model.set_content(content);
    parvelo::null::NullWindow window;
    // The pointer visits x = 0, 7, …, 196, which is 29 positions; one press per position bounds
    // the opened links by 200 / 7 + 1 = 29.
    for (int x = 0; x < 200; x += 7) {
        model.pointer_moved(x, 8);
        // Moving the pointer must leave the hover state matching a direct hit test at the same
        // point.
        check(model.hovered_link() == model.link_at(x, 8), "the hovered link is the one there");
        parvelo::press_link(window, parvelo::link_bar, model.document(), model.link_at(x, 8));
    }
    check(window.desktop.links.size() <= 200 / 7 + 1, "a press opens at most one target");
    return 0;
}
