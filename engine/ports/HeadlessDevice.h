/*
 * Stands in for a device in memory: info() returns the description given at construction, and
 * openUrl() appends the address to a list, repeats included, instead of opening it.
 */
#pragma once
#include <vector>

#include "engine/ports/Device.h"

namespace eng {

// Device for tests: a fixed description; records the addresses opened.
class HeadlessDevice : public Device {
 public:
  explicit HeadlessDevice(PlatformInfo info = defaultInfo()) : info_(std::move(info)) {}
  const PlatformInfo& info() const override { return info_; }
  void openUrl(const std::string& url) override { opened_.push_back(url); }
  const std::vector<std::string>& openedUrls() const { return opened_; }

  // The package id and version keep the defaults of PlatformInfo.
  static PlatformInfo defaultInfo() {
    PlatformInfo info;
    info.deviceId = "headless-device";
    info.deviceModel = "Headless";
    info.operatingSystem = "Headless";
    return info;
  }

 private:
  PlatformInfo info_;
  std::vector<std::string> opened_;
};

}  // namespace eng
