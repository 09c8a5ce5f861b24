/*
 * Turns downloaded bytes into an image, with the cheap checks first: byte count, PNG header,
 * declared size, and only then the decoding. A failure returns null with the reason in problem.
 */
#include "web/WebPicture.h"

#include <algorithm>
#include <array>

#include "storage/PngCodec.h"

namespace VOK::CORE {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// 8 + 4 + 4 + 4 + 4 = 24 bytes.
constexpr std::size_t kHeaderEnd = 24;  // signature, chunk length and type, width, height

// The caller must ensure that at + 3 lies inside bytes. The bytes 00 00 04 00 give 1024.
std::uint32_t BigEndian(const eng::Bytes& bytes, std::size_t at) {
  return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
         (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

bool IsPngHeader(const eng::Bytes& bytes) {
  return bytes.size() >= kHeaderEnd && std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin()) &&
         std::equal(bytes.begin() + 12, bytes.begin() + 16, "IHDR");
}

}  // namespace

std::shared_ptr<const eng::Image> WebPicture::Decode(const eng::Bytes& bytes, const WebLimits& limits,
                                                     const std::string& source, std::string& problem) {
  if (bytes.size() > limits.maxPictureBytes) {
    problem = "the picture is larger than " + std::to_string(limits.maxPictureBytes) + " bytes";
    return nullptr;
  }
  if (!IsPngHeader(bytes)) {
    problem = "the picture is not a PNG file";
    return nullptr;
  }
  const auto side = static_cast<std::uint32_t>(limits.maxPictureSide);
  // Width starts at byte 16 and height at 20, both inside the 24 bytes IsPngHeader() has ensured.
  // With a limit of 1024, a side of 1024 passes and 1025 is refused.
  if (BigEndian(bytes, 16) > side || BigEndian(bytes, 20) > side) {
    problem = "the picture is larger than " + std::to_string(side) + " pixels a side";
    return nullptr;
  }
  auto picture = PngCodec::Decode(bytes, source);
  if (!picture || !picture->valid()) {
    problem = "the picture does not decode";
    return nullptr;
  }
  return std::make_shared<const eng::Image>(std::move(*picture));
}

}  // namespace VOK::CORE
