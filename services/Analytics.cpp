/*
 * Writes each event as one row: a kind, a name, the current time and the parameters as JSON text.
 * The public event methods differ only in the name and parameters they build; all of them end in
 * Append, which initialises on first use, then inserts the row and trims the oldest. Rows reads
 * the table back, and the two Format methods turn one row into a line of text or JSON. The started
 * flag and the row limit are shared by the whole process without a lock, hence the main-thread
 * rule.
 */
#include "services/Analytics.h"

#include <nlohmann/json.hpp>

#include "engine/json/JsonReader.h"
#include "engine/log/Log.h"
#include "scene/ServiceTuning.h"
#include "services/ServiceClock.h"
#include "services/ServiceDatabase.h"

namespace {

bool initialized = false;
long long keptRows = ServiceTuning::kKeptAnalyticsRows;

// Texts that are not valid UTF-8 are kept with replacement characters rather than refused.
std::string Dump(const nlohmann::json& json) {
  // An indent of -1 keeps the JSON on one line, and the false leaves non-ASCII text as UTF-8
  // instead of escaping it.
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void Analytics::Initialize() {
  if (initialized) return;
  initialized = true;
  engine::Log::Info("Analytics: events are recorded in the data folder's store.");
}

bool Analytics::IsInitialized() {
  return initialized;
}

const char* Analytics::Name(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start:
      return "Start";
    case ProgressionStatus::Complete:
      return "Complete";
    case ProgressionStatus::Fail:
      return "Fail";
  }
  // Reached only by a value outside the enumeration.
  return "";
}

const char* Analytics::Name(AdAction action) {
  switch (action) {
    case AdAction::Clicked:
      return "Clicked";
    case AdAction::Show:
      return "Show";
    case AdAction::FailedShow:
      return "FailedShow";
    case AdAction::Request:
      return "Request";
  }
  return "";
}

const char* Analytics::Name(AdType type) {
  switch (type) {
    case AdType::RewardedVideo:
      return "RewardedVideo";
    case AdType::Interstitial:
      return "Interstitial";
    case AdType::Banner:
      return "Banner";
  }
  return "";
}

// The row is named after the status, and the rest goes into the parameters. Complete, "Classic"
// and "Level_3" give the name "Complete" with
// {"progression01":"Classic","progression02":"Level_3","status":"Complete"}; the JSON type sorts
// the keys.
void Analytics::ProgressionEvent(ProgressionStatus status, std::string_view progression,
                                 std::string_view step) {
  nlohmann::json params = {{"status", Name(status)},
                           {"progression01", std::string(progression)},
                           {"progression02", std::string(step)}};
  Append("progression", Name(status), Dump(params));
}

void Analytics::AdEvent(AdAction action, AdType type, std::string_view network,
                        std::string_view placement) {
  nlohmann::json params = {{"action", Name(action)},
                           {"type", Name(type)},
                           {"network", std::string(network)},
                           {"placement", std::string(placement)}};
  Append("ad", Name(action), Dump(params));
}

void Analytics::LogEvent(std::string_view name, const Parameters& parameters) {
  // Made an object explicitly, so that an event without parameters is stored as {} and not as
  // null.
  nlohmann::json params = nlohmann::json::object();
  // If a key occurs twice, the later value replaces the earlier one.
  for (const auto& [key, value] : parameters) {
    if (const auto* text = std::get_if<std::string>(&value)) {
      params[key] = *text;
    } else {
      params[key] = std::get<std::int64_t>(value);
    }
  }
  Append("event", name, Dump(params));
}

void Analytics::ScreenView(std::string_view screen) {
  Append("screen", screen, "{}");
}

void Analytics::Append(std::string_view kind, std::string_view name, const std::string& params) {
  if (!initialized) Initialize();
  // One transaction: the event and the trim of the oldest reach the disk together.
  ServiceDatabase::Exec("BEGIN");
  ServiceStatement insert(ServiceDatabase::Handle(),
                          "INSERT INTO analytics(at_ms, kind, name, params) VALUES(?1,?2,?3,?4)");
  insert.Bind(1, static_cast<long long>(ServiceClock::NowMs()))
      .Bind(2, kind)
      .Bind(3, name)
      .Bind(4, params);
  // The limit works on ids, counted back from the row just inserted. With 3 rows kept and a newest
  // id of 10, ids up to 7 go and 8, 9 and 10 stay. Gaps in the ids would leave fewer rows than the
  // limit.
  ServiceStatement trim(ServiceDatabase::Handle(),
                        "DELETE FROM analytics WHERE id <= (SELECT max(id) FROM analytics) - ?1");
  // Nothing old is removed unless the new row went in.
  if (insert.Run()) trim.Bind(1, keptRows).Run();
  ServiceDatabase::Exec("COMMIT");
}

// Takes effect at the next recorded event; nothing is deleted here. A limit of 0 would make each
// event delete its own row as well.
void Analytics::KeepNewest(long long rows) {
  keptRows = rows;
}

std::vector<Analytics::Row> Analytics::Rows() {
  std::vector<Row> rows;
  ServiceStatement select(ServiceDatabase::Handle(),
                          "SELECT id, at_ms, kind, name, params FROM analytics ORDER BY id");
  while (select.Step()) {
    // Columns are read from index 0 in the order of the SELECT, while bound parameters count from
    // 1, so a change to the column list must be matched here.
    rows.push_back(
        Row{select.Integer(0), select.Integer(1), select.Text(2), select.Text(3), select.Text(4)});
  }
  return rows;
}

std::string Analytics::FormatLine(const Row& row) {
  // The name is quoted: some event names end in a space that must stay visible.
  return ServiceClock::IsoTime(row.atMs) + " " + row.kind + " " + Dump(nlohmann::json(row.name)) +
         " " + row.params;
}

std::string Analytics::FormatJson(const Row& row) {
  // Parameters that read back as JSON (within the reader's bounds) go in as they are kept; a
  // damaged row's go in as a text. Members in the order the lines have always had.
  const bool readable = engine::JsonReader::Parse(row.params).Ok();
  // Joined as text so that readable parameters go in unparsed: {} becomes "params":{}, while a
  // cut-off {"a" becomes the string "{\"a\"".
  return "{\"kind\":" + Dump(nlohmann::json(row.kind)) +
         ",\"name\":" + Dump(nlohmann::json(row.name)) +
         ",\"params\":" + (readable ? row.params : Dump(nlohmann::json(row.params))) +
         ",\"time\":" + Dump(nlohmann::json(ServiceClock::IsoTime(row.atMs))) + "}";
}
