#pragma once
#include <chrono>
#include <string>

namespace dealgen {

// Progress of a long run on stderr: a redrawn bar with rate and time left on a terminal,
// a plain line every ten seconds otherwise.
class ProgressBar {
 public:
  ProgressBar(std::string label, int total);
  void update(int done, int tried);
  void finish();

 private:
  std::string label_;
  int total_;
  bool terminal_;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point lastDraw_;
};

}  // namespace dealgen
