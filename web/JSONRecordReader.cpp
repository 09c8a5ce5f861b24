/*
 * Turns an answer's text into a typed record in stages: size check, parse, the members common to
 * both answers, then the nested "Data" object. The stages share one problem string, and an empty
 * one means that nothing has failed so far; the public readers therefore clear it first. Absent
 * members are accepted and leave the record's defaults, while a present member of the wrong type
 * or size fails the whole answer.
 */
#include "web/JSONRecordReader.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "web/WebUtils.h"

namespace VOK::CORE {
namespace {

using Json = nlohmann::json;

// Expects an integer value. Unsigned numbers are compared as 64-bit unsigned because a signed read
// could wrap: 18446744073709551615 would become -1 and pass as in range.
bool FitsInt(const Json& number) {
  if (number.is_number_unsigned()) return number.get<std::uint64_t>() <= std::numeric_limits<int>::max();
  const auto value = number.get<std::int64_t>();
  return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// Reads members of one JSON object; the first problem found is kept and later reads fail.
class MemberReader {
 public:
  // Keeps references only, so the object and the problem text must outlive the reader. Readers
  // made one after another on the same problem text see each other's failures.
  MemberReader(const Json& object, std::string& problem) : _object(object), _problem(problem) {}

  // Writes out only after both checks, so a refused or absent member leaves the default. A number
  // written as 3.0 is a floating-point value in the parser and is refused.
  bool Int(const char* name, int& out) {
    const Json* member = Find(name);
    if (member == nullptr) return Ok();
    if (!member->is_number_integer()) return Fail(std::string(name) + " is not an integer");
    if (!FitsInt(*member)) return Fail(std::string(name) + " is out of range");
    out = member->get<int>();
    return Ok();
  }

  // The length is counted in UTF-8 bytes, not characters, so "é" uses two. It is measured on the
  // stored string before anything is copied.
  bool Text(const char* name, std::size_t maxLength, std::string& out) {
    const Json* member = Find(name);
    if (member == nullptr) return Ok();
    if (!member->is_string()) return Fail(std::string(name) + " is not a text");
    if (member->get_ref<const std::string&>().size() > maxLength) return Fail(std::string(name) + " is too long");
    out = member->get<std::string>();
    return Ok();
  }

  // The member as an object or array (per wantArray); null when absent or on a wrong type.
  const Json* Nested(const char* name, bool wantArray) {
    const Json* member = Find(name);
    // Null alone does not tell an absent member from a failure; callers must ask Ok() afterwards.
    if (member == nullptr || !Ok()) return nullptr;
    if (wantArray ? member->is_array() : member->is_object()) return member;
    Fail(std::string(name) + (wantArray ? " is not a list" : " is not an object"));
    return nullptr;
  }

  bool Ok() const { return _problem.empty(); }

 private:
  // The pointer leads into the parsed document and is valid only as long as that lives. A member
  // holding JSON null counts as present, so it fails the type checks.
  const Json* Find(const char* name) const {
    const auto it = _object.find(name);
    return it == _object.end() ? nullptr : &*it;
  }
  bool Fail(std::string problem) {
    // Keeps the first reason, which later failures must not overwrite.
    if (_problem.empty()) _problem = std::move(problem);
    return false;
  }

  const Json& _object;
  std::string& _problem;
};

// Measures the body before parsing, so an oversized one costs no parse; a body of exactly
// maxAnswerBytes is still accepted.
std::optional<Json> ParseObject(const std::string& body, const WebLimits& limits, std::string& problem) {
  if (body.size() > limits.maxAnswerBytes) {
    problem = "the answer is larger than " + std::to_string(limits.maxAnswerBytes) + " bytes";
    return std::nullopt;
  }
  Json document = Json::parse(body, nullptr, false);
  if (document.is_discarded() || !document.is_object()) {
    problem = "the answer is not a JSON object";
    return std::nullopt;
  }
  return document;
}

// Stops at the first failing member. Members read before it stay filled in, so the callers drop
// the record on false.
bool ReadWrapper(const Json& document, JSONWrapper& record, std::string& problem) {
  MemberReader reader(document, problem);
  return reader.Int("Result", record.Result) && reader.Int("Code", record.Code) &&
         reader.Text("Token", JSONRecordReader::kMaxTokenLength, record.Token) &&
         reader.Text("GameName", JSONRecordReader::kMaxNameLength, record.GameName) &&
         reader.Text("DevName", JSONRecordReader::kMaxNameLength, record.DevName);
}

bool ReadItem(const Json& element, JSONPromoteItem& item, std::string& problem) {
  if (!element.is_object()) {
    problem = "a promoted game is not an object";
    return false;
  }
  MemberReader reader(element, problem);
  return reader.Text("GameName", JSONRecordReader::kMaxNameLength, item.GameName) &&
         reader.Text("LinkImage", JSONRecordReader::kMaxLinkLength, item.LinkImage) &&
         reader.Text("LinkAndroid", JSONRecordReader::kMaxLinkLength, item.LinkAndroid) &&
         reader.Text("Description", JSONRecordReader::kMaxDescriptionLength, item.Description);
}

// The limit applies to the list as received, before names are filtered: with maxItems at 10,
// eleven games fail the answer even if two of them would have been left out.
bool ReadItems(const Json& items, const WebLimits& limits, JSONPromoteListData& data, std::string& problem) {
  if (items.size() > limits.maxItems) {
    problem = "the list has more than " + std::to_string(limits.maxItems) + " games";
    return false;
  }
  for (const Json& element : items) {
    JSONPromoteItem item;
    if (!ReadItem(element, item, problem)) return false;
    // The name becomes part of the picture's cache file name, hence the check. A bad name costs
    // only its own entry, unlike a bad member type, which ends the whole read.
    if (!WebUtils::IsPlainFileName(item.GameName)) {
      eng::log("WebService: promoted game refused, its GameName is not a plain file name: \"" +
               WebUtils::Printable(item.GameName) + "\"");
      continue;
    }
    data.Items.push_back(std::move(item));
  }
  return true;
}

}  // namespace

std::optional<JSONAppInfo> JSONRecordReader::ReadAppInfo(const std::string& body, const WebLimits& limits,
                                                         std::string& problem) {
  problem.clear();
  const auto document = ParseObject(body, limits, problem);
  JSONAppInfo record;
  if (!document || !ReadWrapper(*document, record, problem)) return std::nullopt;
  MemberReader reader(*document, problem);
  // Only the presence of "Data" is recorded, since its record has no members.
  if (reader.Nested("Data", false)) record.Data = JSONAppInfoData{};
  if (!reader.Ok()) return std::nullopt;
  return record;
}

std::optional<JSONPromoteList> JSONRecordReader::ReadPromoteList(const std::string& body, const WebLimits& limits,
                                                                 std::string& problem) {
  problem.clear();
  const auto document = ParseObject(body, limits, problem);
  JSONPromoteList record;
  if (!document || !ReadWrapper(*document, record, problem)) return std::nullopt;
  MemberReader reader(*document, problem);
  const Json* data = reader.Nested("Data", false);
  if (!reader.Ok()) return std::nullopt;
  // No "Data" is a valid answer and leaves Data as none; "Data" without "Items" gives an empty
  // list instead, so callers can tell the two apart.
  if (data == nullptr) return record;
  record.Data = JSONPromoteListData{};
  MemberReader dataReader(*data, problem);
  const Json* items = dataReader.Nested("Items", true);
  if (!dataReader.Ok() || (items && !ReadItems(*items, limits, *record.Data, problem))) return std::nullopt;
  return record;
}

}  // namespace VOK::CORE
