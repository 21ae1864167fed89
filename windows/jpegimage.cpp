#include "jpegimage.h"

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE and size_t declared first

#include <jpeglib.h>

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not
// return. It jumps back to decodeInto(), the only function that calls
// setjmp; that function keeps no object with a destructor alive, so
// nothing is skipped by the jump.
struct JpegErrorManager
{
    jpeg_error_mgr pub; // first member: libjpeg sees only this part
    std::jmp_buf escape;
};

[[noreturn]] void leaveOnError(j_common_ptr cinfo)
{
    auto *errors = reinterpret_cast<JpegErrorManager *>(cinfo->err);
    std::longjmp(errors->escape, 1);
}

// Level -1 is a warning: corrupt entropy data, or the end of the data
// reached early, where libjpeg would go on and fill the rest of the picture
// with grey. Either way the picture is damaged. Trace messages (level > 0)
// are ignored.
void leaveOnWarning(j_common_ptr cinfo, int level)
{
    if (level < 0)
        leaveOnError(cinfo);
}

void discardMessage(j_common_ptr)
{
}

bool decodeInto(const unsigned char *bytes, unsigned long size, QImage *image)
{
    jpeg_decompress_struct cinfo = {}; // zeroed, so destroying it early is harmless
    JpegErrorManager errors;
    cinfo.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = leaveOnError;
    errors.pub.emit_message = leaveOnWarning;
    errors.pub.output_message = discardMessage;

    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }

    jpeg_create_decompress(&cinfo);
    // jpeg_mem_src takes a non-const pointer in older libjpeg; it never writes.
    jpeg_mem_src(&cinfo, const_cast<unsigned char *>(bytes), size);
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }

    const bool grey = cinfo.jpeg_color_space == JCS_GRAYSCALE;
    cinfo.out_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    if (qint64(cinfo.image_width) * cinfo.image_height > kMaxJpegPixels) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }

    jpeg_start_decompress(&cinfo);
    *image = QImage(int(cinfo.output_width), int(cinfo.output_height),
                    grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    if (image->isNull() || cinfo.output_components != (grey ? 1 : 3)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = image->scanLine(int(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

} // namespace

QImage decodeJpeg(const QByteArray &data)
{
    QImage image;
    if (!decodeInto(reinterpret_cast<const unsigned char *>(data.constData()),
                    static_cast<unsigned long>(data.size()), &image))
        return QImage();
    return image;
}
