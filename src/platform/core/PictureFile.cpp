#include "platform/core/PictureFile.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>

namespace PictureFile {

namespace {

quint32 u32(const QByteArray& b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 u16(const QByteArray& b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }

const int FileHeader = 14;
const int CoreHeader = 12;
const int InfoHeader = 40;
const int InfoHeaderV4 = 108; // holds its colour masks itself

// Qt's limit is process-wide: raised for one reading only, on the one thread that reads.
class RaisedAllocationLimit {
public:
    explicit RaisedAllocationLimit(int mb)
        : m_old(QImageReader::allocationLimit())
    {
        if (m_old != 0 && m_old < mb)
            QImageReader::setAllocationLimit(mb);
    }
    ~RaisedAllocationLimit() { QImageReader::setAllocationLimit(m_old); }

private:
    int m_old;
};

bool indexed(QImage::Format format)
{
    return format == QImage::Format_Mono || format == QImage::Format_MonoLSB || format == QImage::Format_Indexed8;
}

// A palette picture as colours, a pixel whose index lies past the file's table black.
// Kept indexed, it would be drawn differently by each reader, and painting it would read
// past the table.
void takeColours(QImage& image)
{
    if (!indexed(image.format()))
        return;
    QList<QRgb> table = image.colorTable();
    table.resize(1 << image.depth(), qRgb(0, 0, 0));
    image.setColorTable(table);
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

// Transparent pixels over white, in place where the format allows it.
void layOnWhite(QImage& image)
{
    if (!image.hasAlphaChannel())
        return;
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&image);
        p.setCompositionMode(QPainter::CompositionMode_DestinationOver);
        p.fillRect(image.rect(), Qt::white);
    }
    image.convertTo(QImage::Format_RGB32);
}

} // namespace

bool BitmapComplete(const QByteArray& head, qint64 fileSize)
{
    if (!head.startsWith("BM"))
        return true;
    if (head.size() < FileHeader + 4)
        return false;
    const quint32 infoSize = u32(head, FileHeader);
    qint64 width;
    qint64 height;
    int bits;
    quint32 compression = 0;
    quint32 imageSize = 0;
    quint32 colours = 0;
    if (infoSize == CoreHeader) {
        if (head.size() < FileHeader + CoreHeader)
            return false;
        width = u16(head, 18);
        height = u16(head, 20);
        bits = u16(head, 24);
    } else {
        if (infoSize < InfoHeader || head.size() < FileHeader + InfoHeader)
            return false;
        width = qint32(u32(head, 18));
        height = qAbs(qint64(qint32(u32(head, 22))));
        bits = u16(head, 28);
        compression = u32(head, 30);
        imageSize = u32(head, 34);
        colours = u32(head, 46);
    }
    if (width <= 0 || height <= 0 || bits <= 0 || bits > 64 || fileSize < FileHeader + qint64(infoSize))
        return false;
    // The rows are read where the file says, but never before the colour table (or the
    // colour masks) that the reader takes first: an offset pointing inside them moves
    // the rows further on.
    qint64 table = 0;
    if (bits <= 8)
        table = qint64(colours ? colours : 1u << bits) * (infoSize == CoreHeader ? 3 : 4);
    else if (infoSize < InfoHeaderV4 && (bits == 16 || bits == 32) && (compression == 3 || compression == 6))
        table = compression == 6 ? 16 : 12;
    const qint64 start = qMax<qint64>(u32(head, 10), FileHeader + infoSize + table);
    // In floating point: a forged header's product does not fit 64 bits.
    double pixels;
    if (compression == 1 || compression == 2) // run-length coded: only the header knows the size
        pixels = imageSize;
    else
        pixels = double((width * bits + 31) / 32 * 4) * double(height);
    return double(fileSize) >= double(start) + pixels;
}

QImage Read(const QString& path, const QSize& fitWithin)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    // Qt decodes a cut bitmap as if it were whole, from memory it never filled.
    if (!BitmapComplete(file.peek(FileHeader + InfoHeader), file.size()))
        return QImage();
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    // Judged at full size even when read scaled, so that every reader of a file agrees.
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() * 4 > qint64(AllocationLimitMb) * 1024 * 1024)
        return QImage();
    QSize scaled;
    if (fitWithin.isValid() && size.isValid()
        && (size.width() > fitWithin.width() || size.height() > fitWithin.height()))
        scaled = size.scaled(fitWithin, Qt::KeepAspectRatio);
    // A palette picture is scaled once in colours: scaled first, its stray indices would
    // come out other than black. The format is asked only of a header read whole (a size
    // told): a reader that failed on it leaves the format unset (a cut JPEG).
    const bool scaleAfter = scaled.isValid() && indexed(reader.imageFormat());
    if (scaled.isValid() && !scaleAfter)
        reader.setScaledSize(scaled);
    QImage picture;
    {
        RaisedAllocationLimit limit(AllocationLimitMb);
        picture = reader.read();
    }
    takeColours(picture);
    if (scaled.isValid() && scaleAfter && !picture.isNull())
        picture = picture.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    layOnWhite(picture);
    return picture;
}

} // namespace PictureFile
