#pragma once
#include <nlohmann/json.hpp>

#include <mutex>
#include <string>

namespace art {

// Collects every generated file with its size, in the order added, for the content packer.
class Manifest {
public:
    // Records an image; `extra` is merged into its entry (e.g. 9-slice insets).
    void addImage(const std::string& group, const std::string& file, int width, int height,
                  const nlohmann::json& extra = nlohmann::json::object());
    void addSound(const std::string& name, int index, const std::string& file, double seconds);
    void write(const std::string& path) const;

private:
    mutable std::mutex mutex_;
    nlohmann::json images_ = nlohmann::json::array();
    nlohmann::json sounds_ = nlohmann::json::array();
};

}  // namespace art
