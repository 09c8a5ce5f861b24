/*
 * Converts between PNG bytes and RGBA pixels with libpng's simplified API. Decode reads the header
 * first, checks the size, and only then allocates and fills the pixels. Encode asks for the needed
 * size before it writes into a buffer.
 */
#include "storage/PngCodec.h"

#include <png.h>

#include "engine/platform/Log.h"

namespace VOK::CORE {
namespace {

png_image NewImage() {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  return image;
}

}  // namespace

std::optional<eng::Image> PngCodec::Decode(const eng::Bytes& bytes, const std::string& source) {
  png_image image = NewImage();
  // Reads only the header; the dimensions are known before any pixel memory is taken.
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    eng::log("Image: " + source + " is not a readable PNG: " + image.message);
    return std::nullopt;
  }
  if (image.width > kMaxSide || image.height > kMaxSide) {
    eng::log("Image: " + source + " is too large (" + std::to_string(image.width) + " x " +
             std::to_string(image.height) + ")");
    // The opened image still holds libpng's read state, which an early return must release.
    png_image_free(&image);
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGBA;
  eng::Image result;
  result.width = static_cast<int>(image.width);
  result.height = static_cast<int>(image.height);
  // Four bytes per pixel, so the largest accepted square, 8192 x 8192, takes 268,435,456 bytes.
  result.pixels.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, result.pixels.data(), 0, nullptr)) {
    eng::log("Image: " + source + " is a damaged PNG: " + image.message);
    png_image_free(&image);
    return std::nullopt;
  }
  return result;
}

std::optional<eng::Bytes> PngCodec::Encode(const eng::Image& image) {
  if (!image.valid()) return std::nullopt;
  png_image header = NewImage();
  header.width = static_cast<png_uint_32>(image.width);
  header.height = static_cast<png_uint_32>(image.height);
  header.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // With a null buffer libpng stores no data and only reports the byte count in size.
  if (!png_image_write_to_memory(&header, nullptr, &size, 0, image.pixels.data(), 0, nullptr)) {
    eng::log(std::string("Image: PNG encoding failed: ") + header.message);
    return std::nullopt;
  }
  eng::Bytes bytes(size);
  if (!png_image_write_to_memory(&header, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr)) {
    eng::log(std::string("Image: PNG encoding failed: ") + header.message);
    return std::nullopt;
  }
  // The second call sets size to the bytes actually written, so the buffer is cut to that.
  bytes.resize(size);
  return bytes;
}

}  // namespace VOK::CORE
