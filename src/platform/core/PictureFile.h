#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Picture files chosen by the user or stored by the program ("Logo.bmp").
namespace PictureFile {

// The largest picture read, in megabytes of decoded pixels (above Qt's default of 128,
// so that a photograph of 64 megapixels and more loads).
constexpr int AllocationLimitMb = 512;

// Reads a picture whatever its file's extension says, laid on white: transparent parts
// become white, as a bitmap stores and a sheet prints them. With `fitWithin` a larger
// picture is read scaled down to fit it, proportions kept. A null picture when the file is
// missing, is not a picture, is larger than the limit, or is a bitmap shorter than its
// header declares.
QImage Read(const QString& path, const QSize& fitWithin = QSize());

// Whether a bitmap file's bytes hold everything its header declares (true for other formats).
bool BitmapComplete(const QByteArray& head, qint64 fileSize);

} // namespace PictureFile
