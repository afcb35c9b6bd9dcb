// Prints every text the window can show, so that the build cuts the page's font to those
// characters: the layout's texts, the title, the notes, the link labels, the banner's
// name, and the printable ASCII that anyone may type or any result may hold.
#include "events.h"
#include "layout.h"
#include "links.h"

#include <cstdio>
#include <string>

using namespace parvelo;

int main()
{
    std::string texts = window_title;
    for (const ControlSpec &row : window_layout())
        texts += row.text;
    texts += usage_notes;
    texts += shipped_link_list();
    texts += banner_title;
    for (char c = ' '; c <= '~'; ++c)
        texts += c;
    std::fwrite(texts.data(), 1, texts.size(), stdout);
    return 0;
}
