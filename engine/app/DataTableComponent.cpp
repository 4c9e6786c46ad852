/*
 * Looks up, destroys and loads the data tables it owns, keyed by row type and name. ReadData only
 * queues a request; Update picks out the requests of earlier frames, and Complete reads the asset,
 * parses it and fires a success or failure event. ParseData skips the queue and the events and
 * reports by its return value and a logged warning. Requests hold plain table pointers, so
 * destroying a table must also drop its queued requests.
 */
#include "engine/app/DataTableComponent.h"

#include "engine/app/LoadDataTableFailureEventArgs.h"
#include "engine/app/LoadDataTableSuccessEventArgs.h"
#include "engine/app/TypeName.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Without a current engine this gives 0, so a request queued then waits until an engine has
// counted past frame 0.
int64_t CurrentFrame() {
  Engine* e = Engine::Current();
  return e ? e->time().frameCount : 0;
}
bool EndsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}
}  // namespace

void DataTableComponent::LogExists(std::type_index type, const std::string& name) {
  Log::Error("Already exist data table '" + TypeName::Full(type) + (name.empty() ? "" : "." + name) + "'.");
}

DataTableBase* DataTableComponent::GetDataTable(std::type_index rowType, const std::string& name) const {
  auto it = tables_.find(Key{rowType, name});
  return it == tables_.end() ? nullptr : it->second.get();
}

bool DataTableComponent::DestroyDataTable(std::type_index rowType, const std::string& name) {
  auto it = tables_.find(Key{rowType, name});
  if (it == tables_.end()) return false;
  DataTableBase* t = it->second.get();
  // Must come before the table is freed, or Update would later parse into a dangling pointer. The
  // dropped requests end without a success or failure event.
  std::erase_if(pending_, [t](const Request& r) { return r.table == t; });
  tables_.erase(it);
  return true;
}

// A null table is accepted here and reported by Complete as a failed load.
void DataTableComponent::ReadData(DataTableBase* table, const std::string& assetPath, int /*priority*/,
                                  std::any userData) {
  pending_.push_back(Request{table, assetPath, std::move(userData), CurrentFrame()});
}

bool DataTableComponent::ParseData(DataTableBase* table, const std::string& text, const std::any& userData) {
  if (!table) return false;
  std::string error;
  if (table->ParseText(text, userData, error)) return true;
  Log::Warning("Can not parse data table '" + table->Name() + "': " + error);
  return false;
}

bool DataTableComponent::ParseData(DataTableBase* table, const std::vector<uint8_t>& bytes, const std::any& userData) {
  if (!table) return false;
  std::string error;
  if (table->ParseBytes(bytes, userData, error)) return true;
  Log::Warning("Can not parse data table '" + table->Name() + "': " + error);
  return false;
}

void DataTableComponent::Complete(Request& r) {
  std::string error;
  bool ok = false;
  if (!r.table) {
    error = "Data table is invalid.";
  } else if (EndsWith(r.assetPath, ".bytes")) {
    auto bytes = AssetRegistry::Get().ReadBytes(r.assetPath);
    if (!bytes)
      error = "Can not read data table asset '" + r.assetPath + "'.";
    else
      ok = r.table->ParseBytes(*bytes, r.userData, error);
  } else {
    auto text = AssetRegistry::Get().ReadText(r.assetPath);
    if (!text)
      error = "Can not read data table asset '" + r.assetPath + "'.";
    else
      ok = r.table->ParseText(*text, r.userData, error);
  }
  if (ok) {
    // Parsing has finished with the user data, so it can be moved into the event.
    FireEvent(LoadDataTableSuccessEventArgs::Create(r.assetPath, 0, std::move(r.userData)));
  } else {
    Log::Error("Load data table '" + r.assetPath + "' failure: " + error);
    FireEvent(LoadDataTableFailureEventArgs::Create(r.assetPath, error, std::move(r.userData)));
  }
}

void DataTableComponent::Update() {
  if (pending_.empty()) return;
  int64_t frame = CurrentFrame();
  // Due requests leave pending_ before any is completed, so a row parse that calls ReadData does
  // not disturb the loop over pending_. A request made in frame 10 stays while the frame is 10 and
  // completes, in request order, at the first Update with a higher frame.
  std::vector<Request> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->frame < frame) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& r : due) Complete(r);
}

}  // namespace engine
