// libjpeg reports fatal errors by calling error_exit, which must not return. Ours jumps back
// with longjmp into DecodeInto, a function that holds no C++ objects with destructors, so
// nothing is skipped on the way; the decoded rows go to a plain buffer that the caller owns
// and turns into a QImage afterwards.
#include "shell/gui/jpeg_image.h"

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE declared first
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <jpeglib.h>

namespace pendrix {
namespace {

struct ErrorManager {
    jpeg_error_mgr Base;
    std::jmp_buf Jump;
};

void ExitByJump(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->Jump, 1); }

void Silent(j_common_ptr /*info*/) {}

// The decoded picture as libjpeg delivers it; filled by DecodeInto.
struct Decoded {
    unsigned char* Pixels = nullptr;  // malloc'ed, Width * Height * Components bytes
    unsigned Width = 0;
    unsigned Height = 0;
    int Components = 0;     // 3 RGB, 4 CMYK
    bool Inverted = false;  // Adobe CMYK is stored inverted
};

// Plain C work only: every object the jump may leave is reached through pointers.
bool DecodeInto(const unsigned char* data, unsigned long size, jpeg_decompress_struct* info, ErrorManager* errors,
                Decoded* out)
{
    info->err = jpeg_std_error(&errors->Base);
    errors->Base.error_exit = ExitByJump;
    errors->Base.output_message = Silent;
    if (setjmp(errors->Jump) != 0) {
        jpeg_destroy_decompress(info);
        std::free(out->Pixels);
        out->Pixels = nullptr;
        return false;
    }
    jpeg_create_decompress(info);
    jpeg_mem_src(info, data, size);
    jpeg_read_header(info, TRUE);
    const bool cmyk = info->jpeg_color_space == JCS_CMYK || info->jpeg_color_space == JCS_YCCK;
    info->out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(info);

    out->Width = info->output_width;
    out->Height = info->output_height;
    out->Components = info->output_components;
    out->Inverted = cmyk && info->saw_Adobe_marker;
    const std::size_t rowBytes = static_cast<std::size_t>(out->Width) * static_cast<std::size_t>(out->Components);
    out->Pixels = static_cast<unsigned char*>(std::malloc(rowBytes * out->Height));
    if (out->Pixels == nullptr) {
        jpeg_destroy_decompress(info);
        return false;
    }
    while (info->output_scanline < info->output_height) {
        JSAMPROW row = out->Pixels + rowBytes * info->output_scanline;
        jpeg_read_scanlines(info, &row, 1);
    }
    jpeg_finish_decompress(info);
    jpeg_destroy_decompress(info);
    return true;
}

QImage ToImage(const Decoded& decoded)
{
    const int width = static_cast<int>(decoded.Width);
    const int height = static_cast<int>(decoded.Height);
    QImage image(width, height, QImage::Format_RGB32);
    const unsigned char* source = decoded.Pixels;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x, source += decoded.Components) {
            if (decoded.Components == 3) {
                line[x] = qRgb(source[0], source[1], source[2]);
                continue;
            }
            int c = source[0], m = source[1], yellow = source[2], k = source[3];
            if (!decoded.Inverted) {
                c = 255 - c, m = 255 - m, yellow = 255 - yellow, k = 255 - k;
            }
            line[x] = qRgb(c * k / 255, m * k / 255, yellow * k / 255);
        }
    }
    return image;
}

}  // namespace

QImage DecodeJpeg(const std::string& bytes)
{
    if (bytes.empty()) return {};
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    Decoded decoded;
    if (!DecodeInto(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &info, &errors, &decoded))
        return {};
    QImage image = decoded.Width > 0 && decoded.Height > 0 ? ToImage(decoded) : QImage();
    std::free(decoded.Pixels);
    return image;
}

QImage LoadJpegFile(const std::string& fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    if (!in) return {};
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return DecodeJpeg(bytes);
}

}  // namespace pendrix
