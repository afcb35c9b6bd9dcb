#include "accessible_name.h"

#include "events.h"
#include "layout.h"
#include "link_bar.h"
#include "text.h"

namespace parvelo {

std::vector<std::string_view> caption_lines(std::string_view caption)
{
    std::vector<std::string_view> lines = split_text(caption, line_separator);
    if (lines.empty() || caption.ends_with(line_separator))
        lines.emplace_back();
    return lines;
}

std::string accessible_name(const ControlRow &row)
{
    // A separator only draws a line; a hypertext view's words are its content, read as such.
    if (row.look == Look::Separator || row.kind == Kind::Hypertext)
        return {};
    if (row.kind == Kind::Picture)
        return banner_title;
    if (row.kind == Kind::Edit && row.named_by)
        if (const ControlRow *label = find_control(row.named_by))
            return label->text;
    // The lines, without the breaks that shape them.
    std::string name;
    for (const std::string_view line : caption_lines(row.text))
        if (!line.empty())
            name.append(name.empty() ? "" : " ").append(line);
    return name;
}

} // namespace parvelo
