/*
 * Keeps the installed service in one static pointer, null until SetCurrent is called, so callers
 * must test Current.
 */
#include "shell/LeaderBoardService.h"

namespace VOK {
namespace {
LeaderBoardService*& current() {
  static LeaderBoardService* service = nullptr;
  return service;
}
}  // namespace

LeaderBoardService* LeaderBoardService::Current() { return current(); }

void LeaderBoardService::SetCurrent(LeaderBoardService* service) { current() = service; }

}  // namespace VOK
