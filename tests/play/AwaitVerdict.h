#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/headless/HeadlessDriver.h"

namespace VOK::PLAY::test {

// Runs frames until a screen's winnability dot shows an answer and returns what it shows (see
// PLAY::VerdictDotState). The worker runs in real time, the frames in virtual time: frames and
// short sleeps by turns.
template <class State>
std::string AwaitVerdict(eng::HeadlessDriver& driver, State state, float frame = 1.0f / 60.0f) {
  for (int i = 0; i < 20000; ++i) {
    driver.step(frame);
    const std::string shown = state();
    if (shown != "deciding" && shown != "hidden") return shown;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ADD_FAILURE() << "no verdict arrived";
  return "";
}

}  // namespace VOK::PLAY::test
