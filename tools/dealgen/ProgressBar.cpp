/*
 * Prints throttled progress to stderr, in a form chosen once at construction by whether stderr is
 * a terminal. Callers pass running totals to update(), which derives rate and time left from the
 * whole run so far, and call finish() at the end to move off the redrawn line.
 */
#include "tools/dealgen/ProgressBar.h"

#include <unistd.h>

#include <cstdio>

namespace dealgen {

ProgressBar::ProgressBar(std::string label, int total)
    : label_(std::move(label)),
      total_(total),
      terminal_(isatty(STDERR_FILENO) != 0),
      start_(std::chrono::steady_clock::now()),
      lastDraw_(start_) {}

void ProgressBar::update(int done, int tried) {
  auto now = std::chrono::steady_clock::now();
  double sinceDraw = std::chrono::duration<double>(now - lastDraw_).count();
  // Reaching the total bypasses the throttle, so the final state is shown even right after another
  // draw.
  if (sinceDraw < (terminal_ ? 0.2 : 10.0) && done < total_) return;
  lastDraw_ = now;
  double elapsed = std::chrono::duration<double>(now - start_).count();
  double rate = elapsed > 0 ? done / elapsed : 0;
  int left = rate > 0 ? static_cast<int>((total_ - done) / rate) : 0;
  int width = 30;
  // Integer division rounds down: 50 of 200 gives 30 * 50 / 200 = 7 filled cells, then padded with
  // 23 dots.
  int filled = total_ ? width * done / total_ : width;
  if (terminal_) {
    std::string bar(static_cast<std::size_t>(filled), '#');
    bar.resize(static_cast<std::size_t>(width), '.');
    std::fprintf(stderr, "\r%s [%s] %d/%d solved (%d tried), %.1f/s, %dm%02ds left ", label_.c_str(), bar.c_str(), done,
                 total_, tried, rate, left / 60, left % 60);
  } else {
    std::fprintf(stderr, "%s: %d/%d solved (%d tried), %.1f/s, %dm%02ds left\n", label_.c_str(), done, total_, tried,
                 rate, left / 60, left % 60);
  }
  std::fflush(stderr);
}

void ProgressBar::finish() {
  if (terminal_) std::fprintf(stderr, "\n");
}

}  // namespace dealgen
