// The banner, the window icon and the desktop icons, as parvelo_make_assets draws them.
#include "drawing.h"

#include <QFontDatabase>
#include <QPainter>

#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace parvelo::assets {

namespace {

// Lit cells of a title drawn at one pixel per LED.
QImage title_mask(const QString &title, int pixels)
{
    // Antialiasing is off, so every mask pixel is fully lit or dark. The text is drawn white on
    // black, and draw_banner's red test then reads each pixel as one LED.
    QFont font;
    font.setFamily(QString::fromLatin1(title_family));
    font.setPixelSize(pixels);
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(font);
    // One black pixel is added on every side, and the baseline sits the ascent below y = 1 so the
    // glyphs start inside that margin.
    QImage mask(metrics.horizontalAdvance(title) + 2, metrics.height() + 2, QImage::Format_RGB32);
    mask.fill(Qt::black);
    QPainter painter(&mask);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(1, 1 + metrics.ascent(), title);
    return mask;
}

// Little-endian: 0x1234 gives 0x34 then 0x12. Bits above 16 are lost in the casts.
void put16(std::vector<unsigned char> &out, unsigned value)
{
    out.push_back(static_cast<unsigned char>(value));
    out.push_back(static_cast<unsigned char>(value >> 8));
}

// Two little-endian halves, low first, so 40 becomes 28 00 00 00.
void put32(std::vector<unsigned char> &out, unsigned value)
{
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

} // namespace

bool title_face_installed()
{
    return QFontDatabase::hasFamily(QString::fromLatin1(title_family));
}

QImage draw_banner()
{
    constexpr int width = 440, height = 75, cell = 4;
    const QImage mask = title_mask(QStringLiteral("LED电子屏预算工具"), 12);
    // The grid is 110 columns and 18 rows. Integer division leaves 3 pixels of the height unused.
    const int columns = width / cell, rows = height / cell;
    // Centred in cells. A mask of 100 pixels across starts at column 5. A mask larger than the
    // grid gives a negative origin, and its edges fall outside.
    const int x0 = (columns - mask.width()) / 2, y0 = (rows - mask.height()) / 2;
    // Any cell off the mask counts as unlit, which lets the outline test below look one cell past
    // the grid without bounds checks.
    const auto lit = [&](int c, int r) {
        const int x = c - x0, y = r - y0;
        return x >= 0 && y >= 0 && x < mask.width() && y < mask.height()
               && qRed(mask.pixel(x, y)) > 127;
    };

    QImage banner(width, height, QImage::Format_RGB888);
    banner.fill(QColor(12, 8, 6));
    QPainter painter(&banner);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // The outline: cells beside a lit cell.
            const bool edge = lit(c - 1, r) || lit(c + 1, r) || lit(c, r - 1) || lit(c, r + 1);
            // Lit wins over edge, so a lit cell beside another lit cell stays red-orange; only
            // unlit neighbours become the yellow outline.
            const QColor colour = lit(c, r) ? QColor(255, 69, 0)
                                  : edge    ? QColor(255, 220, 0)
                                            : QColor(48, 26, 18);
            painter.setBrush(colour);
            // Each dot is 3 pixels wide in a 4-pixel cell, leaving a gap. The 3.5 puts the 3
            // leftover rows above the dots.
            painter.drawEllipse(QRectF(c * cell + 0.5, r * cell + 3.5, cell - 1.0, cell - 1.0));
        }
    }
    return banner;
}

// The figure is drawn on a 32-unit grid, at whatever size is asked: each size is drawn,
// none is scaled from another.
QImage draw_icon(int size)
{
    // A transparent fill leaves everything outside the figure at alpha 0, which write_icon turns
    // into set bits of its mask.
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    // The pen width scales too: at size 16 the outline is half a pixel.
    p.scale(size / 32.0, size / 32.0);
    p.setPen(QPen(QColor(120, 20, 0), 1));
    // Legs and arms, body, head.
    p.setBrush(QColor(210, 30, 20));
    // Later shapes paint over earlier ones, so the body covers the inner ends of the legs and
    // arms, and the head covers the top of the body.
    p.drawRoundedRect(QRectF(10.5, 24.5, 4, 6), 1.5, 1.5);
    p.drawRoundedRect(QRectF(17.5, 24.5, 4, 6), 1.5, 1.5);
    p.drawEllipse(QRectF(3.5, 15.5, 6, 5));
    p.drawEllipse(QRectF(22.5, 15.5, 6, 5));
    p.drawEllipse(QRectF(8.5, 13.5, 15, 13));
    p.setBrush(QColor(255, 215, 0));
    p.drawEllipse(QRectF(7.5, 1.5, 17, 15));
    p.setBrush(QColor(255, 215, 0));
    p.drawEllipse(QRectF(12.5, 17.5, 7, 6)); // a yellow badge on the belly
    // Face.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(11.5, 6.5, 3, 3.5));
    p.drawEllipse(QRectF(17.5, 6.5, 3, 3.5));
    p.setPen(QPen(QColor(160, 30, 0), 1.2));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. 200 to 340
    // degrees passes through 270, the bottom, so the arc is a smile.
    p.drawArc(QRectF(12.5, 8.5, 7, 5), 200 * 16, 140 * 16);
    return icon;
}

bool write_progressive_jpeg(const QImage &image, const char *path)
{
    // A failed open returns before any libjpeg state exists.
    FILE *out = std::fopen(path, "wb");
    if (!out)
        return false;
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // libjpeg's standard error manager ends the process on a fatal error instead of returning
    // here.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = static_cast<JDIMENSION>(image.width());
    info.image_height = static_cast<JDIMENSION>(image.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // jpeg_set_defaults reads in_color_space, so the colour space must be set before it.
    jpeg_set_defaults(&info);
    // TRUE limits the quantisation tables to baseline values.
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    // RGB888 rows are packed R, G, B bytes, matching the 3 components and JCS_RGB declared above.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    while (info.next_scanline < info.image_height) {
        // JSAMPROW is not const; compression only reads the row.
        JSAMPROW row
            = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(out) == 0;
}

// A Windows icon file with one 32-bit image (alpha, plus the AND mask older systems use).
bool write_icon(const QImage &image, const char *path)
{
    // The width alone sets the size, so the image is taken as square.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const unsigned size = static_cast<unsigned>(argb.width());
    // Mask rows are one bit per pixel, padded to 4 bytes: size 32 gives 4 bytes, and 48 gives 8.
    const unsigned mask_stride = (size + 31) / 32 * 4;
    // The bitmap's size: at 32 it is 40 + 4096 + 128 = 4264 bytes.
    const unsigned bytes = 40 + size * size * 4 + mask_stride * size;
    std::vector<unsigned char> out;
    put16(out, 0), put16(out, 1), put16(out, 1); // an icon directory of one entry
    // The entry holds width and height in one byte each, so 256 is written as 0.
    out.push_back(static_cast<unsigned char>(size == 256 ? 0 : size));
    out.push_back(static_cast<unsigned char>(size == 256 ? 0 : size));
    out.push_back(0), out.push_back(0);
    // Offset 22 is the 6-byte directory plus the 16-byte entry, where the bitmap header starts.
    put16(out, 1), put16(out, 32), put32(out, bytes), put32(out, 22);
    // The height is doubled because the colour rows and the mask rows are counted together.
    put32(out, 40), put32(out, size), put32(out, size * 2); // colour and mask stacked
    put16(out, 1), put16(out, 32), put32(out, 0), put32(out, size * size * 4);
    put32(out, 0), put32(out, 0), put32(out, 0), put32(out, 0);
    // Rows go bottom-up, as bitmaps store them, with bytes in B, G, R, A order.
    for (int y = static_cast<int>(size) - 1; y >= 0; --y)
        for (unsigned x = 0; x < size; ++x) {
            const QRgb p = argb.pixel(static_cast<int>(x), y);
            out.push_back(static_cast<unsigned char>(qBlue(p)));
            out.push_back(static_cast<unsigned char>(qGreen(p)));
            out.push_back(static_cast<unsigned char>(qRed(p)));
            out.push_back(static_cast<unsigned char>(qAlpha(p)));
        }
    // A bit is set only where alpha is 0; the most significant bit comes first, so x = 9 sets 0x40
    // in row[1].
    for (int y = static_cast<int>(size) - 1; y >= 0; --y) {
        std::vector<unsigned char> row(mask_stride, 0);
        for (unsigned x = 0; x < size; ++x)
            if (qAlpha(argb.pixel(static_cast<int>(x), y)) == 0)
                row[x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
    // The whole file is built in memory first, so a failed open writes nothing.
    FILE *file = std::fopen(path, "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    // Both the full write and the close must succeed.
    return std::fclose(file) == 0 && written;
}

} // namespace parvelo::assets
