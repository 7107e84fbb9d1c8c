#include "engine/json/JsonTreeBuilder.h"

#include <algorithm>

namespace engine {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::int64_t TruncateToInt64(double value) {
  constexpr double kTwoToThe63 = 9223372036854775808.0;
  if (value >= kTwoToThe63) return INT64_MAX;
  if (value <= -kTwoToThe63) return INT64_MIN;
  return static_cast<std::int64_t>(value);
}

// nlohmann's text reads "[json.exception.parse_error.101] parse error at line 1, column 4:
// syntax error ..."; we report the position ourselves, so keep only the reason. Bytes outside
// printable ASCII (the offending input is quoted in it) become '?' to keep log lines clean.
std::string ReasonOf(const char* what) {
  std::string_view text(what);
  if (text.starts_with('[')) {
    const std::size_t close = text.find("] ");
    if (close != std::string_view::npos) text.remove_prefix(close + 2);
  }
  if (text.starts_with("parse error")) {
    const std::size_t colon = text.find(": ");
    if (colon != std::string_view::npos) text.remove_prefix(colon + 2);
  }
  std::string reason(text);
  for (char& c : reason) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte > 0x7e) c = '?';
  }
  return reason;
}

}  // namespace

JsonTreeBuilder::JsonTreeBuilder(std::string_view text, std::size_t maxDepth)
    : text_(text),
      maxDepth_(maxDepth),
      cursor_(text.data()),
      document_(std::make_shared<JsonDocument>()) {
  // Level files are mostly short numbers: about one value per four bytes. Reserving that much
  // spares the copies of repeated growth; the cap keeps a huge text from reserving gigabytes.
  constexpr std::size_t kMaxReserved = std::size_t{1} << 20;
  const std::size_t expectedValues = std::min(text.size() / 4 + 1, kMaxReserved);
  document_->entries.reserve(expectedValues);
  document_->children.reserve(expectedValues);
}

void JsonTreeBuilder::Fail(std::string message) {
  FailAt(static_cast<std::size_t>(cursor_ - text_.data()), std::move(message));
}

JsonParseError JsonTreeBuilder::TakeError() {
  if (!error_) FailAt(0, "parse stopped without a reason");
  return std::move(*error_);
}

bool JsonTreeBuilder::null() {
  AddEntry(JsonType::Null);
  return true;
}

bool JsonTreeBuilder::boolean(bool value) {
  document_->entries[AddEntry(JsonType::Bool)].boolean = value;
  return true;
}

bool JsonTreeBuilder::number_integer(std::int64_t value) {
  return AddNumber(value, static_cast<double>(value), IntegerTextJustRead());
}

bool JsonTreeBuilder::number_unsigned(std::uint64_t value) {
  const auto saturated = static_cast<std::int64_t>(std::min<std::uint64_t>(value, INT64_MAX));
  return AddNumber(saturated, static_cast<double>(value), IntegerTextJustRead());
}

bool JsonTreeBuilder::number_float(double value, const std::string& text) {
  // nlohmann hands floats over with their text as written.
  return AddNumber(TruncateToInt64(value), value, text);
}

bool JsonTreeBuilder::string(std::string& value) {
  document_->entries[AddEntry(JsonType::String)].text = AppendToPool(value);
  return true;
}

bool JsonTreeBuilder::binary(nlohmann::json::binary_t& /*value*/) {
  Fail("binary values are not JSON");
  return false;
}

bool JsonTreeBuilder::start_object(std::size_t /*elements*/) {
  return OpenContainerOf(JsonType::Object);
}

bool JsonTreeBuilder::key(std::string& value) {
  pendingKey_ = AppendToPool(value);
  return true;
}

bool JsonTreeBuilder::end_object() {
  return CloseContainer();
}

bool JsonTreeBuilder::start_array(std::size_t /*elements*/) {
  return OpenContainerOf(JsonType::Array);
}

bool JsonTreeBuilder::end_array() {
  return CloseContainer();
}

bool JsonTreeBuilder::parse_error(std::size_t position, const std::string& /*lastToken*/,
                                  const nlohmann::detail::exception& error) {
  // `position` counts the bytes read including the offending one (and the end of input).
  const std::size_t offending = position == 0 ? 0 : position - 1;
  FailAt(std::min(offending, text_.size()), ReasonOf(error.what()));
  return false;
}

std::uint32_t JsonTreeBuilder::AddEntry(JsonType type) {
  JsonDocument& document = *document_;
  const auto index = static_cast<std::uint32_t>(document.entries.size());
  JsonDocument::Entry& entry = document.entries.emplace_back();
  entry.type = type;
  if (!open_.empty()) {
    if (document.entries[open_.back().entry].type == JsonType::Object) entry.key = pendingKey_;
    pending_.push_back(index);
  }
  return index;
}

bool JsonTreeBuilder::AddNumber(std::int64_t integer, double number, std::string_view text) {
  const std::uint32_t index = AddEntry(JsonType::Number);
  const JsonDocument::Span span = AppendToPool(text);
  JsonDocument::Entry& entry = document_->entries[index];
  entry.integer = integer;
  entry.number = number;
  entry.text = span;
  return true;
}

bool JsonTreeBuilder::OpenContainerOf(JsonType type) {
  if (open_.size() >= maxDepth_) {
    // The cursor stands just after the bracket that goes one level too deep.
    FailAt(static_cast<std::size_t>(cursor_ - text_.data()) - 1,
           "nesting deeper than " + std::to_string(maxDepth_) + " levels");
    return false;
  }
  const std::uint32_t entry = AddEntry(type);
  open_.push_back(OpenContainer{entry, pending_.size()});
  return true;
}

bool JsonTreeBuilder::CloseContainer() {
  const OpenContainer closing = open_.back();
  open_.pop_back();
  JsonDocument& document = *document_;
  JsonDocument::Entry& container = document.entries[closing.entry];
  container.firstChild = static_cast<std::uint32_t>(document.children.size());
  container.childCount = static_cast<std::uint32_t>(pending_.size() - closing.firstPending);
  const auto first = pending_.begin() + static_cast<std::ptrdiff_t>(closing.firstPending);
  document.children.insert(document.children.end(), first, pending_.end());
  pending_.erase(first, pending_.end());
  if (container.type == JsonType::Object &&
      container.childCount > JsonDocument::kSortedIndexThreshold) {
    IndexMembersByKey(container);
  }
  return true;
}

void JsonTreeBuilder::IndexMembersByKey(JsonDocument::Entry& object) {
  JsonDocument& document = *document_;
  object.firstSorted = static_cast<std::uint32_t>(document.sortedChildren.size());
  const auto members = document.children.begin() + object.firstChild;
  document.sortedChildren.insert(document.sortedChildren.end(), members,
                                 members + object.childCount);
  // Stable, so repeated keys keep document order and lookups can pick the last one.
  std::stable_sort(document.sortedChildren.begin() + object.firstSorted,
                   document.sortedChildren.end(), [&document](std::uint32_t a, std::uint32_t b) {
                     return document.KeyOf(a) < document.KeyOf(b);
                   });
}

JsonDocument::Span JsonTreeBuilder::AppendToPool(std::string_view bytes) {
  std::string& pool = document_->pool;
  const JsonDocument::Span span{static_cast<std::uint32_t>(pool.size()),
                                static_cast<std::uint32_t>(bytes.size())};
  pool.append(bytes);
  return span;
}

// nlohmann does not hand integers over with their text, and "-0" would lose its sign if we
// printed the value. The lexer has read one byte past the number unless the input ended, so
// the number is the run of digits (and its sign) just before that byte.
std::string_view JsonTreeBuilder::IntegerTextJustRead() const {
  const char* begin = text_.data();
  const char* end = cursor_;
  const bool endedWithInput = end == begin + text_.size() && end > begin && IsDigit(end[-1]);
  if (!endedWithInput && end > begin) --end;
  const char* start = end;
  while (start > begin && IsDigit(start[-1])) --start;
  if (start > begin && start[-1] == '-') --start;
  return {start, static_cast<std::size_t>(end - start)};
}

void JsonTreeBuilder::FailAt(std::size_t offset, std::string message) {
  JsonParseError error;
  error.message = std::move(message);
  error.offset = offset;
  const std::string_view before = text_.substr(0, offset);
  error.line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
  const std::size_t lastNewline = before.rfind('\n');
  error.column = lastNewline == std::string_view::npos ? offset + 1 : offset - lastNewline;
  error_ = std::move(error);
}

}  // namespace engine
