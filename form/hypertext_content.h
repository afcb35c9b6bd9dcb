#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace parvelo {

// A piece of one line: plain text, or the label of link `link`.
struct HyperRun
{
    std::string text;
    int link = -1;
};

struct HyperDocument
{
    std::vector<std::vector<HyperRun>> lines;
    std::vector<std::string> targets; // by link index; ASCII letters in lower case
};

// Reads the content: LF breaks a line, CR does nothing, blanks stay as they are, and
// <a href=target>label</a> (tags in any case, target unquoted) makes a link.
HyperDocument parse_hypertext(std::string_view content);

// What a screen reader reads of a view: its lines joined by line breaks, without the blanks
// around the whole (ideographic ones included); and the label of link `link`, all its runs.
std::string document_text(const HyperDocument &document);
std::string link_label(const HyperDocument &document, int link);

} // namespace parvelo
