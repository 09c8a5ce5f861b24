#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace VOK {

// The daily reminder: each start of its scene cancels the pending notifications and schedules
// one reminder, 23.5 hours later, with one of the reminder texts picked at random.
class LocalNotification : public eng::Component {
 public:
  static constexpr double kDelaySeconds = 23.5 * 60 * 60;

  LocalNotification();

  const std::vector<std::string>& GetTemp() const { return Temp; }

 protected:
  void start() override;

 private:
  // The reminder texts, taken when the object is made.
  std::vector<std::string> Temp;
};

}  // namespace VOK
