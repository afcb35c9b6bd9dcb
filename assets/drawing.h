#pragma once

#include <QImage>

namespace parvelo::assets {

// The face the banner's title is drawn in. Without it the generator draws nothing, so that
// no other face ever stands in for it.
inline constexpr const char *title_family = "WenQuanYi Zen Hei";
bool title_face_installed();

// The banner, 440 x 75: the title in LED cells.
QImage draw_banner();
// The figure, drawn on a 32-unit grid at the size asked: each size drawn, none scaled.
QImage draw_icon(int size = 32);

bool write_progressive_jpeg(const QImage &image, const char *path);
// A Windows icon file with one 32-bit image (alpha, plus the AND mask older systems use).
bool write_icon(const QImage &image, const char *path);

} // namespace parvelo::assets
