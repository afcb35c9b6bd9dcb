/*
 * Makes GDI fonts and measures text with them on a memory DC compatible with the screen.
 * GdiTextMeasure keeps one font per face, pixel size, boldness and underline, made on first
 * request. Each of width, ascent and height selects that font into the DC only for the call and
 * then restores the previous one.
 */
#include "fonts.h"

#include "layout.h"
#include "wide.h"

namespace parvelo::win32 {

// A negative height asks for the character height in pixels instead of the cell height. Sizes for
// which drawn_from_bitmaps holds are drawn without antialiasing; all others use proof quality.
Font make_font(int pixels, bool bold, bool underline, const std::wstring &face)
{
    const DWORD quality = drawn_from_bitmaps(pixels) ? NONANTIALIASED_QUALITY : PROOF_QUALITY;
    return Font(CreateFontW(-pixels, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, underline, FALSE,
                            DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, quality,
                            DEFAULT_PITCH, face.c_str()));
}

GdiTextMeasure::GdiTextMeasure()
    : dc(CreateCompatibleDC(nullptr))
{}

HFONT GdiTextMeasure::font(const TextStyle &style) const
{
    // The first family is the one asked for; GDI finds a substitute for it if it must.
    const std::string face = style.families.empty() ? "宋体" : style.families.front();
    // Style fields other than face, size, bold and underline do not change the font, so styles
    // that differ only elsewhere share one cache entry.
    auto key = std::make_tuple(face, style.pixels, style.bold, style.underline);
    auto it = fonts.find(key);
    if (it == fonts.end())
        it = fonts.emplace(key, make_font(style.pixels, style.bold, style.underline, widen(face)))
                 .first;
    return it->second.get();
}

int GdiTextMeasure::width(std::string_view text, const TextStyle &style) const
{
    const std::wstring wide = widen(text);
    const Selection selected(dc.get(), font(style));
    SIZE size = {};
    // The width is measured over the UTF-16 text, so the count passed is in UTF-16 units rather
    // than UTF-8 bytes.
    GetTextExtentPoint32W(dc.get(), wide.c_str(), static_cast<int>(wide.size()), &size);
    return static_cast<int>(size.cx);
}

int GdiTextMeasure::ascent(const TextStyle &style) const
{
    const Selection selected(dc.get(), font(style));
    TEXTMETRICW metrics = {};
    GetTextMetricsW(dc.get(), &metrics);
    return static_cast<int>(metrics.tmAscent);
}

int GdiTextMeasure::height(const TextStyle &style) const
{
    const Selection selected(dc.get(), font(style));
    TEXTMETRICW metrics = {};
    GetTextMetricsW(dc.get(), &metrics);
    return static_cast<int>(metrics.tmHeight);
}

} // namespace parvelo::win32
