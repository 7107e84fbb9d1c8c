#include "services/ServiceReports.h"

#include <ostream>

#include "engine/store/PreferenceStore.h"
#include "services/Analytics.h"
#include "services/ServiceDatabase.h"

namespace ServiceReports {

void PrintAnalytics(const std::filesystem::path& dataFolder, bool json, std::ostream& out) {
  // The store's own checks first: a damaged or foreign file is set aside, not read.
  engine::PreferenceStore store(engine::PreferenceStore::FileIn(dataFolder));
  ServiceDatabase::OpenFile(store.IsPersistent() ? store.File() : std::filesystem::path());
  for (const Analytics::Row& row : Analytics::Rows()) {
    out << (json ? Analytics::FormatJson(row) : Analytics::FormatLine(row)) << '\n';
  }
  ServiceDatabase::Close();
}

}  // namespace ServiceReports
