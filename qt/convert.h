#pragma once

#include "geometry.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <string_view>

namespace parvelo {

// The core's values in Qt's terms.
inline QString text_of(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline QColor colour_of(int rgb) // 0xRRGGBB
{
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

inline QRect qt_rect(Rect r)
{
    return {r.left, r.top, r.width, r.height};
}

} // namespace parvelo
