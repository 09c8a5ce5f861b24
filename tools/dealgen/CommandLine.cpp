/*
 * Splits the arguments into positional words and name-value options, and converts options on
 * request. Problems are collected rather than thrown, so a caller reads its options, calls
 * checkKnown and then looks at errors().
 */
#include "tools/dealgen/CommandLine.h"

#include <algorithm>
#include <cstdlib>

namespace dealgen {

CommandLine::CommandLine(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::string word = argv[i];
    if (word.rfind("--", 0) != 0) {
      words_.push_back(word);
    } else if (i + 1 < argc) {
      // The next word is consumed as the value whatever it looks like, and a repeated option keeps
      // its last value.
      options_[word.substr(2)] = argv[++i];
    } else {
      errors_.push_back("option " + word + " has no value");
    }
  }
}

std::optional<std::string> CommandLine::text(const std::string& name) const {
  auto it = options_.find(name);
  if (it == options_.end()) return std::nullopt;
  return it->second;
}

std::int64_t CommandLine::integer(const std::string& name, std::int64_t fallback) {
  auto value = text(name);
  if (!value) return fallback;
  char* end = nullptr;
  long long v = std::strtoll(value->c_str(), &end, 10);
  // Converting must use up the whole text: "12x" stops at the x and is refused, as are empty and
  // negative values.
  if (value->empty() || *end != '\0' || v < 0) {
    errors_.push_back("--" + name + " wants a whole number, not \"" + *value + "\"");
    return fallback;
  }
  return v;
}

double CommandLine::real(const std::string& name, double fallback) {
  auto value = text(name);
  if (!value) return fallback;
  char* end = nullptr;
  double v = std::strtod(value->c_str(), &end);
  if (value->empty() || *end != '\0' || v < 0) {
    errors_.push_back("--" + name + " wants a number, not \"" + *value + "\"");
    return fallback;
  }
  return v;
}

void CommandLine::checkKnown(const std::vector<std::string>& names) {
  for (const auto& [name, value] : options_)
    if (std::find(names.begin(), names.end(), name) == names.end()) errors_.push_back("unknown option --" + name);
}

}  // namespace dealgen
