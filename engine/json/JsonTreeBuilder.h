#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonDocument.h"
#include "engine/json/JsonParseError.h"

namespace engine {

/// Receives nlohmann's SAX events and builds a JsonDocument in one linear pass. Internal to
/// JsonReader. The reader's input iterator reports through Cursor() how far the parser has
/// read, which gives integers their text as written and our own errors their position.
class JsonTreeBuilder {
 public:
  JsonTreeBuilder(std::string_view text, std::size_t maxDepth);

  /// Where the input iterator writes the end of what has been read so far.
  const char** Cursor() { return &cursor_; }

  /// Records a failure found outside the SAX events (an exception, a size limit).
  void Fail(std::string message);

  std::shared_ptr<const JsonDocument> TakeDocument() { return std::move(document_); }
  JsonParseError TakeError();

  // SAX events, named and typed as nlohmann expects.
  bool null();
  bool boolean(bool value);
  bool number_integer(std::int64_t value);
  bool number_unsigned(std::uint64_t value);
  bool number_float(double value, const std::string& text);
  bool string(std::string& value);
  bool binary(nlohmann::json::binary_t& value);
  bool start_object(std::size_t elements);
  bool key(std::string& value);
  bool end_object();
  bool start_array(std::size_t elements);
  bool end_array();
  bool parse_error(std::size_t position, const std::string& lastToken,
                   const nlohmann::detail::exception& error);

 private:
  struct OpenContainer {
    std::uint32_t entry;
    std::size_t firstPending;
  };

  std::uint32_t AddEntry(JsonType type);
  bool AddNumber(std::int64_t integer, double number, std::string_view text);
  bool OpenContainerOf(JsonType type);
  bool CloseContainer();
  void IndexMembersByKey(JsonDocument::Entry& object);
  JsonDocument::Span AppendToPool(std::string_view bytes);
  std::string_view IntegerTextJustRead() const;
  void FailAt(std::size_t offset, std::string message);

  std::string_view text_;
  std::size_t maxDepth_;
  const char* cursor_;
  std::shared_ptr<JsonDocument> document_;
  std::vector<OpenContainer> open_;
  // Children of the open containers, innermost last; moved to the document when one closes.
  std::vector<std::uint32_t> pending_;
  JsonDocument::Span pendingKey_;
  std::optional<JsonParseError> error_;
};

}  // namespace engine
