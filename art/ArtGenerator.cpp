/*
 * Produces the game's pictures and sounds in two phases: the add methods queue one job per file,
 * then runJobs carries the jobs out on a few threads. Images enter the manifest when they are
 * queued, while a sound enters it from its own job. A job runs after the method that queued it has
 * returned, so it must own copies of whatever it draws with; only the generator itself is shared.
 * The icon writer stands apart: it draws at once and records nothing.
 */
#include "art/ArtGenerator.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>

#include "art/image/AppIconPainter.h"
#include "art/image/BackPainter.h"
#include "art/image/FacePainter.h"
#include "art/image/IconPainter.h"
#include "art/image/LogoPainter.h"
#include "art/image/Rank.h"
#include "art/image/Text.h"
#include "art/image/SlotPainter.h"
#include "art/image/TablePainter.h"
#include "art/image/UiPainter.h"
#include "core/FaceSprite.h"
#include "art/sound/SoundBank.h"

namespace art {

ArtGenerator::ArtGenerator(std::string outDir) : outDir_(std::move(outDir)) {}

// Meant for one call per object: the job list is emptied at the end, but the manifest keeps its
// entries, so a second run would list the files twice. The manifest is written last because the
// sound jobs still add to it while runJobs is working.
void ArtGenerator::run() {
    std::filesystem::create_directories(outDir_);
    addFaces();
    addBacks();
    addBackgrounds();
    addSlots();
    addInterface();
    addSounds();
    runJobs();
    manifest_.write(outDir_ + "/manifest.json");
}

void ArtGenerator::writeAppIcons(const std::string& folder, const std::string& name,
                                 const std::vector<int>& sizes) {
    for (int size : sizes) {
        const std::string side = std::to_string(size);
        const std::string apps = folder + "/" + side + "x" + side + "/apps";
        std::filesystem::create_directories(apps);
        // Each size is painted anew rather than scaled from one picture; size 48 goes to
        // 48x48/apps under the folder.
        Canvas canvas(size, size);
        AppIconPainter().paint(canvas);
        canvas.save(apps + "/" + name + ".png");
    }
}

void ArtGenerator::addImage(const std::string& group, const std::string& name, int width,
                            int height, std::function<void(Canvas&)> draw, bool opaque,
                            nlohmann::json extra) {
    const std::string file = name + ".png";
    // Recording here, not in the job, keeps the order of the images independent of which thread
    // finishes first.
    manifest_.addImage(group, file, width, height, extra);
    // The arguments are copied into the job, as they are gone when it runs. outDir_ is reached
    // through this, so the generator must stay in place until the jobs are done.
    jobs_.push_back([=, this] {
        Canvas canvas(width, height);
        draw(canvas);
        canvas.save(outDir_ + "/" + file, opaque);
    });
}

void ArtGenerator::addFaces() {
    for (const bool fourColour : {false, true}) {
        for (const bool large : {false, true}) {
            // The look goes into the file name and the style into the drawing; both must come from
            // the same two flags, or a name would show the wrong face.
            const VOK::CORE::FaceLook look{fourColour, large};
            const FaceStyle style{fourColour ? Palette::FourColour : Palette::TwoColour, large};
            for (Suit suit : kSuits) {
                // Spades and hearts keep their ink in four colours: they share the plain faces.
                if (fourColour && suitColor(suit, style.palette) == suitColor(suit)) continue;
                for (int rank = kAce; rank <= kKing; ++rank) {
                    addImage("face", VOK::CORE::FaceSpriteName(rankName(rank), suitName(suit), look),
                             FacePainter::kWidth, FacePainter::kHeight,
                             [rank, suit, style](Canvas& c) { FacePainter(style).paint(c, rank, suit); });
                }
            }
        }
    }
}

void ArtGenerator::addBacks() {
    for (int i = 0; i < BackPainter::kCount; ++i) {
        // The number in the name is the index that BackPainter::paint switches on, so back_0 is
        // the lattice. Reordering the cases there changes the picture behind an existing name.
        addImage("back", "back_" + std::to_string(i), FacePainter::kWidth, FacePainter::kHeight,
                 [i](Canvas& c) { BackPainter().paint(c, i); });
    }
}

void ArtGenerator::addBackgrounds() {
    for (int i = 0; i < TablePainter::kCount; ++i) {
        addImage("background", "background_" + std::to_string(i), TablePainter::kSize,
                 TablePainter::kSize, [i](Canvas& c) { TablePainter().paint(c, i); }, true);
    }
}

void ArtGenerator::addSlots() {
    using Mark = SlotPainter::Mark;
    auto slot = [this](const std::string& name, Mark mark, Suit suit) {
        addImage("slot", "slot_" + name, FacePainter::kWidth, FacePainter::kHeight,
                 [mark, suit](Canvas& c) { SlotPainter().paint(c, mark, suit); });
    };
    slot("empty", Mark::None, Suit::Spade);
    slot("foundation", Mark::Ace, Suit::Spade);
    // The suit's name keeps these files apart from the general slot_foundation above, which
    // carries Mark::Ace.
    for (Suit suit : kSuits) slot("foundation_" + suitName(suit), Mark::Suit, suit);
    slot("stock", Mark::Recycle, Suit::Spade);
    slot("stock_none", Mark::Stop, Suit::Spade);
}

void ArtGenerator::addInterface() {
    // This painter is a local that ends with the method, so the jobs below capture it by value; a
    // reference would dangle by the time they run.
    const UiPainter ui;
    for (const std::string& name : IconPainter::names()) {
        addImage("icon", "icon_" + name, 128, 128,
                 [name](Canvas& c) { IconPainter().paint(c.cr(), name, c.width()); });
    }
    for (const UiPainter::Swatch& swatch : UiPainter::buttonColors()) {
        // Copied out of the swatch for the same reason: the job needs the colour after the loop
        // has moved on.
        const Color base = swatch.base;
        // The slice insets are merged into this picture's manifest entry; the round button below
        // is recorded without them.
        addImage("button", "button_" + swatch.name, 240, 96,
                 [ui, base](Canvas& c) { ui.paintButton(c, base, false); }, false,
                 {{"slice", {40, 36, 40, 40}}});
        addImage("button", "button_round_" + swatch.name, 128, 128,
                 [ui, base](Canvas& c) { ui.paintButton(c, base, true); });
    }
    addImage("panel", "panel", 480, 480, [ui](Canvas& c) { ui.paintPanel(c); }, false,
             {{"slice", {72, 72, 72, 72}}});
    addImage("panel", "ribbon", 560, 120, [ui](Canvas& c) { ui.paintRibbon(c); }, false,
             {{"slice", {100, 0, 100, 0}}});
    addImage("bar", "bar_track", 400, 40, [ui](Canvas& c) { ui.paintBarTrack(c); }, false,
             {{"slice", {20, 0, 20, 0}}});
    addImage("bar", "bar_fill", 400, 40, [ui](Canvas& c) { ui.paintBarFill(c); }, false,
             {{"slice", {20, 0, 20, 0}}});
    // The canvas is 120 wider and 120 taller than the card whose size is passed to paintGlow,
    // which leaves room for light around it.
    addImage("glow", "glow", FacePainter::kWidth + 120, FacePainter::kHeight + 120,
             [ui](Canvas& c) {
                 ui.paintGlow(c, FacePainter::kWidth, FacePainter::kHeight, FacePainter::kRadius);
             });
    addImage("logo", "logo", LogoPainter::kWidth, LogoPainter::kHeight,
             [](Canvas& c) { LogoPainter().paint(c); });
    for (const char* shape : {"star", "heart", "square", "circle"}) {
        const std::string name = shape;
        addImage("shape", "shape_" + name, 64, 64, [ui, name](Canvas& c) { ui.paintShape(c, name); });
    }
    addImage("shape", "sparkle", 64, 64, [ui](Canvas& c) { ui.paintSparkle(c); });
    addImage("shape", "confetti", 32, 16, [ui](Canvas& c) { ui.paintConfetti(c); });
}

void ArtGenerator::addSounds() {
    for (int i = 0; i < static_cast<int>(SoundBank::names().size()); ++i) {
        // The effect's name and length are known only once it has been made, so the manifest call
        // sits inside the job. It therefore comes from worker threads and relies on the manifest's
        // lock.
        jobs_.push_back([this, i] {
            SoundBank::Effect effect = SoundBank().make(i);
            const std::string file = effect.name + ".wav";
            effect.wave.save(outDir_ + "/" + file);
            manifest_.addSound(effect.name, effect.index, file, effect.wave.seconds());
        });
    }
}

void ArtGenerator::runJobs() {
    // Load the fonts once before the workers start; first use from many threads at once leaks.
    Canvas warmUp(1, 1);
    text::useFont(warmUp.cr(), text::Font::SansBold, 10);
    text::inkWidth(warmUp.cr(), "A");
    text::useFont(warmUp.cr(), text::Font::SerifBold, 10);
    text::inkWidth(warmUp.cr(), "A");
    std::atomic<size_t> next{0};
    auto worker = [&] {
        // The atomic next++ hands out each index once, so no job runs twice and a free thread
        // simply takes the next one. With 10 jobs, indexes 0 to 9 are run and a thread that draws
        // 10 or more stops. The list must not change meanwhile.
        for (size_t i = next++; i < jobs_.size(); i = next++) jobs_[i]();
    };
    // hardware_concurrency may return 0 when the number is unknown; the clamp still gives one
    // worker then, and 16 cores give four.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < count; ++i) threads.emplace_back(worker);
    // The workers read jobs_, so all of them must have ended before it is cleared. An exception
    // that leaves a job would end the whole process.
    for (std::thread& t : threads) t.join();
    jobs_.clear();
}

}  // namespace art
