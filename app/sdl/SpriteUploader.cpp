#include "app/sdl/SpriteUploader.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>

#include "engine/platform/Log.h"
#include "storage/PngCodec.h"

namespace app {
namespace {

std::vector<std::optional<eng::Image>> decodeAll(const eng::AssetStore& store, const std::vector<std::string>& names,
                                                 std::size_t begin, std::size_t end) {
  std::vector<std::optional<eng::Image>> images(end - begin);
  std::atomic<std::size_t> next{begin};
  auto work = [&] {
    for (std::size_t i = next++; i < end; i = next++) {
      if (const eng::Bytes* png = store.sprite(names[i])) images[i - begin] = VOK::CORE::PngCodec::Decode(*png, names[i]);
    }
  };
  const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
  std::vector<std::thread> pool;
  for (std::size_t t = 1; t < std::min(threads, end - begin); ++t) pool.emplace_back(work);
  work();
  for (auto& thread : pool) thread.join();
  return images;
}

}  // namespace

SpriteUploader::SpriteUploader(eng::sdl::SdlRenderer& renderer, eng::AssetStore& store)
    : renderer_(renderer), store_(store) {
  handler_ = store_.onSpritesAdded.add([this](const std::vector<std::string>& names) { upload(names); });
}

SpriteUploader::~SpriteUploader() { store_.onSpritesAdded.remove(handler_); }

void SpriteUploader::upload(const std::vector<std::string>& names) {
  for (std::size_t begin = 0; begin < names.size(); begin += kChunk) {
    const std::size_t end = std::min(names.size(), begin + kChunk);
    auto images = decodeAll(store_, names, begin, end);
    for (std::size_t i = begin; i < end; ++i) {
      const auto& image = images[i - begin];
      if (!image) {
        eng::log("Sprite " + names[i] + " is not a usable picture");
        continue;
      }
      renderer_.addSpriteRgba(names[i], image->width, image->height, image->pixels.data());
    }
  }
}

}  // namespace app
