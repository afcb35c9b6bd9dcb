#pragma once

#include "board_library.h"
#include "capabilities.h"
#include "json.h"
#include "quote.h"
#include "quote_controls.h"
#include "quote_desk.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace parvelo {

// What a web page can do: the browser's window is not the page's to close or move; no
// program can be started from it; it keeps texts on the device,
// prints and reads a file picked; whether the system takes a picture to send, the browser
// says once the page runs. The quote's tools stand around the window.
inline constexpr Capabilities page_capabilities = {.closes_window = false,
                                                   .moves_window = false,
                                                   .starts_programs = false,
                                                   .keeps_data = true,
                                                   .prints = true,
                                                   .reads_files = true,
                                                   .around_window = quote_tools};

// What the page's script needs beside the window's elements, as JSON: the title, the
// controls by name, the link bar, the keys by name, the engine's fields, the headline
// figures and the page's own texts; the tab order, which the page's suites follow, and the
// tools it goes on to; the quote's controls and dialogs. The build writes it into the page.
std::string page_description();

// A customer's quote for the page to draw, line by line:
// [{"role":"total","label":"工程总价","value":"29280 元"},…].
std::string document_json(std::span<const QuoteLine> document);

// The seller's own view of the quote held, as the page shows it:
// {"state":"current","margin":"16045.6","below":false,"warning":"","line":"毛利 16045.6
// 元","why":"","configuration":[{"label":"分辨率","value":"…","customer":true},…]}.
std::string seller_view_json(const QuoteDesk::SellerView &view);

// The screen's configuration, line by line: [{"label":"分辨率","value":"…","customer":true}].
std::string configuration_json(std::span<const ConfigurationLine> lines);

// The board types beside the presets, for their buttons and the form: the company's (names)
// and the seller's own, each with its texts field by field:
// {"company":["P4 户外"],"own":[{"name":"P2.5","texts":{"width":"320",…}}]}.
std::string boards_json(const BoardLibrary &library);

// A type typed in, kept or refused: {"kept":true,"errors":[{"field":"…","message":"…"}]}.
std::string board_kept_json(const BoardTypeRead &read);

} // namespace parvelo
