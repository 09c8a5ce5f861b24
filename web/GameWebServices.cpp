#include "web/GameWebServices.h"

#include "solitaire/SOLController.h"
#include "spider/SPIController.h"
#include "web/SOLWebService.h"

namespace VOK::CORE {

void GameWebServices::awake() {
  _client = SOLWebService::Instance();
  if (_client == nullptr) return;
  _client->onAppInfoDone.clear();
  _client->onAppInfoDone.subscribe(this, &GameWebServices::DoWhenDone);
}

void GameWebServices::onDestroy() {
  // The client may already be gone at the end of the run; only a live one holds the subscription.
  if (_client != nullptr && SOLWebService::Existing() == _client) {
    _client->onAppInfoDone.unsubscribe(this, &GameWebServices::DoWhenDone);
  }
  _client = nullptr;
}

void GameWebServices::DoWhenDone() {
  SOLITAIRE::SOLController::Instance().Initialize();
  SPIDER::SPIController::Instance().Initialize();
}

}  // namespace VOK::CORE
