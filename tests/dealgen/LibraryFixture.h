#pragma once
#include <filesystem>
#include <string>

#include "storage/AppSettings.h"

namespace dealgen::testing {

// Installs the shipped settings (the file-name key) for the stored library names.
inline void useShippedSettings() {
  VOK::CORE::AppSettings::Install(VOK::CORE::AppSettings::Load(CARDOLIA_SOURCE_DIR "/data/settings.json"));
}

inline std::filesystem::path shippedLibrary() { return CARDOLIA_SOURCE_DIR "/data/StreamingAssets"; }

}  // namespace dealgen::testing
