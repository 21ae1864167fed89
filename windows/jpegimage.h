#pragma once

#include <QByteArray>
#include <QImage>

// Decodes a JPEG picture held in memory with libjpeg.
//
//   a greyscale JPEG          -> QImage::Format_Grayscale8 of the picture's size
//   a colour (YCbCr/RGB) JPEG -> QImage::Format_RGB888 of the picture's size
//   empty or damaged data, a truncated file (even one that lacks only its
//   end marker), a colour model libjpeg cannot turn into RGB (CMYK), or a
//   picture of more than kMaxJpegPixels pixels -> an empty QImage
//
// Never ends the program and writes nothing to the terminal.
QImage decodeJpeg(const QByteArray &data);

// The largest picture decodeJpeg() accepts, so that a damaged header cannot
// ask for gigabytes.
inline constexpr qint64 kMaxJpegPixels = qint64(64) * 1024 * 1024;
