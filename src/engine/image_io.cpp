/*
 * Converts between PNG bytes in memory and RGBA images by driving libpng through callbacks.
 * decodePng and encodePng check their input, build a state object and the libpng structs, then
 * hand over to decodeInto or encodeInto, which hold the setjmp that libpng errors return to. A
 * false result from those becomes an empty return value, and the state's destructor frees the
 * libpng structs on every path. savePng adds only the writing to disk.
 */
#include "engine/image_io.h"

#include <png.h>

#include <csetjmp>
#include <fstream>

namespace engine {

namespace {


// libpng reports errors by longjmp back to the setjmp in decodeInto/encodeInto. Everything those
// functions touch after setjmp lives in these states, owned by the caller, so nothing with a
// destructor is skipped and no local is left indeterminate.
struct ReadState {
    png_structp png = nullptr;
    png_infop info = nullptr;
    const std::vector<uint8_t>* data = nullptr;
    size_t pos = 0;
    Image image;
    std::vector<png_bytep> rows;
    std::string error;  // libpng's message for the failure
    // Also runs when creating either struct failed: libpng ignores a null png pointer, and the
    // info argument is passed only if there is one.
    ~ReadState() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

struct WriteState {
    png_structp png = nullptr;
    png_infop info = nullptr;
    const Image* image = nullptr;
    std::vector<uint8_t> out;
    std::vector<png_bytep> rows;
    ~WriteState() { png_destroy_write_struct(&png, info ? &info : nullptr); }
};

// Must not return, as libpng does not expect to continue after an error. The message is copied
// first because the jump abandons the frames that raised it.
[[noreturn]] void onError(png_structp png, png_const_charp message) {
    // The reader passes its ReadState as the error pointer; the writer passes none.
    if (auto* s = static_cast<ReadState*>(png_get_error_ptr(png))) s->error = message ? message : "error";
    png_longjmp(png, 1);
}
void onWarning(png_structp, png_const_charp) {}

void readFromMemory(png_structp png, png_bytep out, png_size_t len) {
    auto* s = static_cast<ReadState*>(png_get_io_ptr(png));
    // pos never exceeds the size, so the subtraction cannot wrap, while pos + len might. With 100
    // bytes, pos 90 and len 12, only 10 remain and the read fails. decodePng compares this exact
    // message, so change both together.
    if (s->data->size() - s->pos < len) png_error(png, "truncated");
    std::copy_n(s->data->data() + s->pos, len, out);
    s->pos += len;
}

void writeToMemory(png_structp png, png_bytep in, png_size_t len) {
    auto* s = static_cast<WriteState*>(png_get_io_ptr(png));
    s->out.insert(s->out.end(), in, in + len);
}
void flushMemory(png_structp) {}

bool decodeInto(ReadState& s) {
    // setjmp returns 0 on the direct call and nonzero when onError jumps back here, so any libpng
    // failure below ends as false. It has to come before the first call that can raise an error.
    if (setjmp(png_jmpbuf(s.png))) return false;
    // The header is read with a wider limit so that an oversized picture is named with its size.
    png_set_user_limits(s.png, 1u << 20, 1u << 20);
    png_set_read_fn(s.png, &s, readFromMemory);
    png_read_info(s.png, s.info);
    {
        const png_uint_32 w = png_get_image_width(s.png, s.info), h = png_get_image_height(s.png, s.info);
        if (w > png_uint_32(kMaxImageSide) || h > png_uint_32(kMaxImageSide)) {
            s.error = std::to_string(w) + "x" + std::to_string(h) + " is larger than the renderer draws (" +
                      std::to_string(kMaxImageSide) + "x" + std::to_string(kMaxImageSide) + " at most)";
            return false;
        }
    }

    // These describe the stored format and pick the conversions, all of which lead to 8-bit RGBA.
    // They must be requested before png_read_update_info, which applies them to the row layout.
    const int colorType = png_get_color_type(s.png, s.info);
    const int depth = png_get_bit_depth(s.png, s.info);
    const bool hasTrns = png_get_valid(s.png, s.info, PNG_INFO_tRNS) != 0;
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(s.png);
    if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(s.png);
    if (hasTrns) png_set_tRNS_to_alpha(s.png);
    if (depth == 16) png_set_scale_16(s.png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(s.png);
    // Opaque alpha is added only if the file has none of its own. A palette picture without tRNS
    // becomes RGB and then gets 0xFF here; one with tRNS already has its alpha.
    if (!(colorType & PNG_COLOR_MASK_ALPHA) && !hasTrns) png_set_add_alpha(s.png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(s.png);
    png_read_update_info(s.png, s.info);

    const png_uint_32 w = png_get_image_width(s.png, s.info);
    const png_uint_32 h = png_get_image_height(s.png, s.info);
    // The row pointers below assume four bytes per pixel, so a 300-pixel row must be 1200 bytes.
    // Any other layout would make libpng write past or short of each row.
    if (png_get_rowbytes(s.png, s.info) != size_t(w) * 4) png_error(s.png, "unexpected row layout");
    s.image = Image(int(w), int(h));
    s.rows.resize(h);
    // Rows point straight into the image buffer, so libpng decodes in place. The buffer must not
    // be resized until reading ends.
    for (png_uint_32 y = 0; y < h; ++y) s.rows[y] = s.image.pixels.data() + size_t(y) * w * 4;
    png_read_image(s.png, s.rows.data());
    // Reads on to the end chunk, so a file cut off after its last pixel row is still refused.
    png_read_end(s.png, nullptr);
    return true;
}

bool encodeInto(WriteState& s) {
    if (setjmp(png_jmpbuf(s.png))) return false;
    const Image& im = *s.image;
    png_set_write_fn(s.png, &s, writeToMemory, flushMemory);
    png_set_IHDR(s.png, s.info, png_uint_32(im.width), png_uint_32(im.height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Screenshots are written often and read rarely: no row filter and the fastest deflate level
    // cost a sixth of the defaults for files about half as large again (still lossless).
    png_set_filter(s.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(s.png, 1);
    png_write_info(s.png, s.info);
    png_write_image(s.png, s.rows.data());
    png_write_end(s.png, nullptr);
    return true;
}

}  // namespace

std::optional<Image> decodePng(const std::vector<uint8_t>& data, std::string* why) {
    auto fail = [&](const std::string& reason) -> std::optional<Image> {
        if (why) *why = reason;
        return std::nullopt;
    };
    if (data.empty()) return fail("the file is empty");
    // The length test comes first because the signature check reads eight bytes. Those bytes are
    // not consumed: pos stays 0 and libpng reads them again.
    if (data.size() < 8 || png_sig_cmp(data.data(), 0, 8) != 0) return fail("not a PNG file");
    ReadState s;
    s.data = &data;
    s.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &s, onError, onWarning);
    if (!s.png) return fail("out of memory");
    s.info = png_create_info_struct(s.png);
    if (!s.info) return fail("out of memory");
    if (!decodeInto(s)) return fail(s.error == "truncated" ? "the file is cut short" : s.error.empty() ? "bad PNG data" : s.error);
    return std::move(s.image);
}

std::vector<uint8_t> encodePng(const Image& image) {
    // Refuses a pixel buffer shorter than the stated size, since the row pointers would run past
    // its end. The product is taken in size_t so that large sides do not overflow int.
    if (image.empty() || image.pixels.size() < size_t(image.width) * size_t(image.height) * 4) return {};
    WriteState s;
    s.image = &image;
    s.rows.resize(size_t(image.height));
    for (int y = 0; y < image.height; ++y)
        s.rows[size_t(y)] = const_cast<png_bytep>(image.pixels.data()) + size_t(y) * size_t(image.width) * 4;
    s.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    if (!s.png) return {};
    s.info = png_create_info_struct(s.png);
    if (!s.info || !encodeInto(s)) return {};
    return std::move(s.out);
}

bool savePng(const Image& image, const std::string& path) {
    // Encoding comes before opening, so an image that cannot be encoded leaves an existing file at
    // path untouched.
    std::vector<uint8_t> bytes = encodePng(image);
    if (bytes.empty()) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Written bytes may still sit in the stream's buffer; flushing first lets a failed write, such
    // as on a full disk, show in the result.
    return bool(out.flush());
}

}  // namespace engine
