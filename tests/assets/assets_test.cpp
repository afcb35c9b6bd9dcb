// The committed banner and icons are what their drawing gives today: drawn again, written
// as the generator writes them and read back, every pixel equals the committed one. An
// antialiased edge may round one step otherwise on another processor, and a JPEG carries
// such a step into its block: each channel may differ by that much, no more.
#include "drawing.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

using namespace parvelo::assets;

namespace {

const QString committed = QStringLiteral(PARVELO_ASSETS_DIR);

// The largest difference of one channel between two pictures of the same size.
int largest_difference(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int largest = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
            largest
                = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                            std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

struct Asset
{
    const char *file;
    // Draws it and writes it as the generator does, to the path given.
    std::function<bool(const QString &)> write;
    int tolerance;
};

bool png(int size, const QString &path)
{
    return draw_icon(size).save(path, "PNG");
}

} // namespace

TEST(Assets, DrawnAgainEqualTheCommittedOnes)
{
    ASSERT_TRUE(title_face_installed()) << title_family << " is not installed";
    const Asset assets[] = {
        {"banner.jpg",
         [](const QString &path) {
             return write_progressive_jpeg(draw_banner(), path.toLocal8Bit());
         },
         8},
        {"icon.ico",
         [](const QString &path) { return write_icon(draw_icon(), path.toLocal8Bit()); }, 2},
        {"icons/16.png", [](const QString &path) { return png(16, path); }, 2},
        {"icons/22.png", [](const QString &path) { return png(22, path); }, 2},
        {"icons/24.png", [](const QString &path) { return png(24, path); }, 2},
        {"icons/32.png", [](const QString &path) { return png(32, path); }, 2},
        {"icons/48.png", [](const QString &path) { return png(48, path); }, 2},
        {"icons/64.png", [](const QString &path) { return png(64, path); }, 2},
        {"icons/128.png", [](const QString &path) { return png(128, path); }, 2},
        {"icons/192.png", [](const QString &path) { return png(192, path); }, 2},
        {"icons/256.png", [](const QString &path) { return png(256, path); }, 2},
        {"icons/512.png", [](const QString &path) { return png(512, path); }, 2},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const Asset &asset : assets) {
        SCOPED_TRACE(asset.file);
        const QString fresh = folder.filePath(QString::number(&asset - assets)
                                              + QString::fromLatin1(asset.file).section('/', -1));
        ASSERT_TRUE(asset.write(fresh));
        const QImage drawn(fresh), kept(committed + u'/' + QString::fromLatin1(asset.file));
        ASSERT_FALSE(kept.isNull());
        ASSERT_FALSE(drawn.isNull());
        ASSERT_EQ(drawn.size(), kept.size());
        EXPECT_LE(largest_difference(drawn, kept), asset.tolerance);
    }
}
