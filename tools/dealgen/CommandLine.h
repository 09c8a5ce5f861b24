#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dealgen {

// "--name value" options and positional words of a command line.
class CommandLine {
 public:
  CommandLine(int argc, char** argv);
  const std::vector<std::string>& words() const { return words_; }
  std::optional<std::string> text(const std::string& name) const;
  // The option as a number, `fallback` when absent; a malformed number is remembered as an error.
  std::int64_t integer(const std::string& name, std::int64_t fallback);
  double real(const std::string& name, double fallback);
  const std::vector<std::string>& errors() const { return errors_; }
  void checkKnown(const std::vector<std::string>& names);

 private:
  std::vector<std::string> words_;
  std::map<std::string, std::string> options_;
  std::vector<std::string> errors_;
};

}  // namespace dealgen
