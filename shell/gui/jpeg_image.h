// Decoding a JPEG picture with libjpeg. A file that libjpeg cannot decode yields a null
// image; libjpeg's errors never end the program and its warnings are not printed.
#pragma once

#include <QImage>

#include <string>

namespace pendrix {

// fileName in the file system's encoding.
QImage LoadJpegFile(const std::string& fileName);
QImage DecodeJpeg(const std::string& bytes);

}  // namespace pendrix
