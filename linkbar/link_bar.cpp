/*
 * Builds a scrolling link bar and drives it through a ControlHost; the only state it keeps is in
 * the host's rectangles and timer periods. build_link_bar turns the link list into anchors, sizes
 * the bar from its labels, parks it at the right edge and starts both timers. Each scroll tick,
 * scroll_step moves the bar left and wraps it back to the right edge. Each hover tick, hover_check
 * holds scrolling while the pointer is over the bar's band. fit_link_bar and link_bar_in_sight
 * re-place the bar after a resize and switch ticking on visibility.
 */
#include "link_bar.h"

#include "text.h"

namespace parvelo {

std::vector<std::string_view> split_text(std::string_view text, std::string_view separator)
{
    std::vector<std::string_view> segments;
    // Empty text gives no segments; an empty separator gives the whole text as one segment, since
    // pos could never advance past it.
    if (text.empty() || separator.empty())
        return text.empty() ? segments : std::vector<std::string_view>{text};
    std::size_t start = 0;
    std::size_t pos = 0;
    // Matching is tried only at character starts, because pos steps by utf8_char_length. A leading
    // separator gives an empty first segment ("\r\nx" gives "", "x"). A trailing one gives no
    // empty last segment ("a\r\n" gives only "a").
    while (text.size() - pos >= separator.size()) {
        if (text.compare(pos, separator.size(), separator) == 0) {
            segments.push_back(text.substr(start, pos - start));
            pos += separator.size();
            start = pos;
        } else {
            pos += utf8_char_length(text, pos);
        }
    }
    if (start < text.size())
        segments.push_back(text.substr(start));
    return segments;
}

namespace {

int bar_top(Size client)
{
    // The bar sits 20 pixels above the client's bottom: a client height of 466 gives a top of 446.
    return truncate_to_integer(client.height - 20.0);
}

} // namespace

void build_link_bar(ControlHost &host, std::string_view link_list)
{
    Rect bar = host.control_rect(link_bar);
    const Size client = host.client_size();
    bar.left = client.width;
    bar.top = bar_top(client);

    std::string html;
    int width = 0;
    for (const std::string_view line : split_text(link_list, line_separator)) {
        const std::vector<std::string_view> parts = split_text(line, link_separator);
        // A line needs exactly one link separator. "a··" splits into one part and is skipped,
        // while "··b" gives an empty label and is kept.
        if (parts.size() != 2)
            continue;
        const std::string_view label = parts[0];
        const std::string_view target = parts[1];
        // Label and target go in as they are: no quotes, no escaping, no trimming.
        html.append("  <a href=").append(target).append(">").append(label).append("</a>  ");
        // Each link adds (text_length + 4) * 6 pixels, so a label of length 4 adds 48.
        width = truncate_to_integer(width + (text_length(label) + 4) * 6.0);
    }
    bar.width = width; // placed and sized in one step
    // The left edge was set to the client width, so the bar starts just beyond the right edge.
    host.set_control_rect(link_bar, bar);
    host.set_content(link_bar, html);
    host.set_timer_period(scroll_timer, tick_period);
    host.set_timer_period(hover_timer, tick_period);
}

void fit_link_bar(ControlHost &host)
{
    Rect bar = host.control_rect(link_bar);
    const Size client = host.client_size();
    bar.top = bar_top(client);
    // The left edge is only clamped when it lies beyond the right edge, so a bar mid-scroll keeps
    // its place.
    if (bar.left > client.width)
        bar.left = client.width;
    host.set_control_rect(link_bar, bar);
}

void scroll_step(ControlHost &host)
{
    Rect bar = host.control_rect(link_bar);
    // The bar keeps moving while its right end is at or past 0. With width 300, a left of -300
    // still moves to -305; on the next tick the sum is -5, so the bar wraps.
    if (static_cast<long long>(bar.left) + bar.width >= 0)
        bar.left = truncate_to_integer(bar.left - static_cast<double>(scroll_distance));
    else
        bar.left = host.client_size().width;
    host.set_control_rect(link_bar, bar);
}

void hover_check(ControlHost &host)
{
    const std::optional<Point> p = host.pointer();
    if (!p) {
        // With no pointer nothing can hold the bar, so scrolling resumes.
        host.set_timer_period(scroll_timer, tick_period);
        return;
    }
    const Rect window = host.window_frame();
    const Rect bar = host.control_rect(link_bar);
    // The band is measured from the window's outer top, moved down by the bar's height;
    // the sum is formed in 64 bits, where it cannot overflow.
    const long long bottom = static_cast<long long>(window.top) + bar.top + 2LL * bar.height;
    const long long x = p->x, y = p->y;
    const bool in_band = x > window.left && x < static_cast<long long>(window.left) + window.width
                         && y < bottom && y > bottom - bar.height;
    // A period of 0 pauses the scroll timer until a later check restores 180.
    host.set_timer_period(scroll_timer, in_band ? 0 : tick_period);
}

void link_bar_in_sight(ControlHost &host, bool in_sight)
{
    // Back in sight, hover_check decides whether scrolling restarts; out of sight, both timers get
    // period 0.
    host.set_timer_period(hover_timer, in_sight ? tick_period : 0);
    if (in_sight)
        hover_check(host);
    else
        host.set_timer_period(scroll_timer, 0);
}

} // namespace parvelo
