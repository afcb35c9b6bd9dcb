/*
 * Parses a restricted hypertext into lines of runs. Text breaks into lines at '\n' and drops '\r';
 * a link opens at '<a' followed by a blank and closes at '</a>', both matched in any case, and
 * every other character, other tags included, stays text. Each run carries the index of its link
 * in targets, and each target is the link's href value in lower case. document_text and link_label
 * flatten a parsed document back to plain text, as a whole or for one link.
 */
#include "hypertext_content.h"

#include "ascii.h"

namespace parvelo {

using namespace ascii;

namespace {

// The unquoted href value of a tag's attributes: blanks around the '=' are skipped and
// the value ends at the first blank.
std::string href_of(std::string_view attributes)
{
    // This is the first "href" in any case, wherever it stands in the attribute text.
    const std::size_t href = find_nocase(attributes, "href");
    if (href == std::string_view::npos)
        return {};
    std::size_t j = href + 4;
    while (j < attributes.size() && is_blank(attributes[j]))
        ++j;
    // An href without '=' gives an empty target.
    if (j >= attributes.size() || attributes[j] != '=')
        return {};
    ++j;
    while (j < attributes.size() && is_blank(attributes[j]))
        ++j;
    std::string target;
    while (j < attributes.size() && !is_blank(attributes[j]))
        target += ascii_lower(attributes[j++]);
    return target;
}

// Finds each '>' at most once over the whole content, however many tags stay unclosed:
// positions only grow, so a '>' found earlier still serves while it lies ahead, and none
// found from an earlier start means none from here.
class CloseFinder
{
public:
    explicit CloseFinder(std::string_view content)
        : content(content)
    {}
    std::size_t next_from(std::size_t pos)
    {
        if (!searched || (found != std::string_view::npos && found < pos)) {
            found = content.find('>', pos);
            searched = true;
        }
        return found;
    }

private:
    std::string_view content;
    std::size_t found = std::string_view::npos;
    bool searched = false;
};

} // namespace

HyperDocument parse_hypertext(std::string_view content)
{
    HyperDocument doc;
    // Starting with one empty line means lines is never empty: empty content gives one line with
    // no runs.
    doc.lines.emplace_back();
    int open_link = -1;
    std::string run;
    // Runs are flushed before every line break and link change, so no run spans a tag boundary,
    // and an empty run is never stored.
    const auto flush = [&] {
        if (!run.empty())
            doc.lines.back().push_back({run, open_link});
        run.clear();
    };
    CloseFinder closes(content);
    for (std::size_t i = 0; i < content.size();) {
        const char c = content[i];
        const std::string_view rest = content.substr(i);
        if (c == '\n') {
            flush();
            doc.lines.emplace_back();
            ++i;
        } else if (c == '\r') {
            ++i;
        } else if (c == '<' && starts_with_nocase(rest, "</a>")) {
            flush();
            open_link = -1;
            i += 4;
        } else if (c == '<' && open_link < 0 && starts_with_nocase(rest, "<a") && rest.size() > 2
                   && is_blank(rest[2])) {
            const std::size_t close = closes.next_from(i + 2);
            // With no '>' left, the '<' is kept as text and scanning goes on, so every later '<a'
            // also falls back to text.
            if (close == std::string_view::npos) {
                run += c;
                ++i;
                continue;
            }
            flush();
            // Links are numbered in order of appearance: for "x<a href=Go>y</a>", targets is
            // {"go"}, and the runs are "x" with link -1 and "y" with link 0.
            open_link = static_cast<int>(doc.targets.size());
            doc.targets.push_back(href_of(content.substr(i + 2, close - i - 2)));
            i = close + 1;
        } else {
            run += c;
            ++i;
        }
    }
    // The final flush keeps any text after the last tag or newline.
    flush();
    return doc;
}

std::string document_text(const HyperDocument &document)
{
    std::string text;
    for (std::size_t i = 0; i < document.lines.size(); ++i) {
        if (i > 0)
            text += '\n';
        for (const HyperRun &run : document.lines[i])
            text += run.text;
    }
    // The length of the blank that `text` starts (or ends) with: 0 for none.
    constexpr std::string_view ideographic_space = "\u3000";
    const auto blank = [&](bool at_end) -> std::size_t {
        if (text.empty())
            return 0;
        if (std::string_view(" \t\r\n").find(at_end ? text.back() : text.front())
            != std::string_view::npos)
            return 1;
        const bool ideographic
            = at_end ? text.ends_with(ideographic_space) : text.starts_with(ideographic_space);
        return ideographic ? ideographic_space.size() : 0;
    };
    while (const std::size_t n = blank(true))
        text.resize(text.size() - n);
    while (const std::size_t n = blank(false))
        text.erase(0, n);
    return text;
}

std::string link_label(const HyperDocument &document, int link)
{
    std::string label;
    for (const auto &line : document.lines)
        for (const HyperRun &run : line)
            if (run.link == link && link >= 0)
                label += run.text;
    return label;
}

} // namespace parvelo
