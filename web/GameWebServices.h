#pragma once
#include "engine/scene/Component.h"

namespace VOK::CORE {

class SOLWebService;

// The start-up object: when created it makes the web-service client and becomes the only
// listener of the end of the app-info exchange (answered or not), where it initialises both
// rules engines.
class GameWebServices : public eng::Component {
 public:
  void DoWhenDone();

 protected:
  void awake() override;
  void onDestroy() override;

 private:
  SOLWebService* _client = nullptr;
};

}  // namespace VOK::CORE
