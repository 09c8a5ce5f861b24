#pragma once
#include <functional>
#include <string>
#include <vector>

#include "art/Manifest.h"
#include "art/image/Canvas.h"

namespace art {

// Renders every image and sound of the game into one folder and writes manifest.json there.
class ArtGenerator {
public:
    explicit ArtGenerator(std::string outDir);
    void run();
    // Writes the application's icon at each size as <folder>/<N>x<N>/apps/<name>.png, the
    // layout of a desktop icon theme.
    static void writeAppIcons(const std::string& folder, const std::string& name,
                              const std::vector<int>& sizes);

private:
    using Job = std::function<void()>;

    void addFaces();
    void addBacks();
    void addBackgrounds();
    void addSlots();
    void addInterface();
    void addSounds();
    // Queues a job that draws a canvas of the given size and saves it as <name>.png.
    void addImage(const std::string& group, const std::string& name, int width, int height,
                  std::function<void(Canvas&)> draw, bool opaque = false,
                  nlohmann::json extra = nlohmann::json::object());
    void runJobs();

    std::string outDir_;
    Manifest manifest_;
    std::vector<Job> jobs_;
};

}  // namespace art
