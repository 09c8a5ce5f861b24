#pragma once
#include <string>
#include <vector>

namespace VOK::CORE {

// Text helpers of the web-service client: the request digest, query escaping, the "{0}" formats
// and the checks applied to names and addresses that come from the service.
class WebUtils {
 public:
  // MD5 of the UTF-8 bytes of text: 32 upper-case hexadecimal digits.
  static std::string MD5String(const std::string& text);
  // Percent-encodes everything but the unreserved characters A-Z a-z 0-9 - . _ ~.
  static std::string UrlEncode(const std::string& value);
  // format with each {i} replaced by args[i]; a placeholder without an argument stays as it is.
  static std::string Format(const std::string& format, const std::vector<std::string>& args);
  // A name usable as one file inside a folder: letters, digits, space, '_', '-', '.'; not
  // starting with '.' or ending with '.' or a space; at most 64 characters.
  static bool IsPlainFileName(const std::string& name);
  // An http or https address without spaces or control characters.
  static bool IsWebAddress(const std::string& address);
  // text cut to maxLength with control characters replaced, for log lines quoting the service.
  static std::string Printable(const std::string& text, std::size_t maxLength = 80);
};

}  // namespace VOK::CORE
