/*
 * Turns a text line of the form "operation event number number ..." into a call on the analytics
 * object. The words are split at white space, the operation is looked up in a table that holds its
 * number count and its call, and the numbers are passed on in order. A line that does not fit is
 * logged as an error and nothing is sent.
 */
#include "app/MenuAnalytics.h"

#include <charconv>
#include <functional>
#include <map>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "shell/TovraAnalytics.h"

namespace {

using Vorn::Main::TovraAnalytics;
using Values = std::vector<int>;

struct Operation {
  // The send functions index the values without a check of their own, so this must be one more
  // than the highest index they use; SendMenuAnalytics compares it before calling.
  size_t count;  // values after the event name
  std::function<void(TovraAnalytics&, const std::string&, const Values&)> send;
};

const std::map<std::string, Operation>& Operations() {
  using A = TovraAnalytics;
  using V = const Values&;
  using S = const std::string&;
  // Built at the first call and kept for the rest of the run.
  static const std::map<std::string, Operation> ops = {
      {"OnVersionEvent", {0, [](A& a, S e, V) { a.OnVersionEvent(e); }}},
      {"OnGameIDEvent", {2, [](A& a, S e, V v) { a.OnGameIDEvent(e, v[0], v[1]); }}},
      {"OnGameIDTypeEvent", {2, [](A& a, S e, V v) { a.OnGameIDTypeEvent(e, v[0], v[1]); }}},
      {"OnGameRestartEvent",
       {6, [](A& a, S e, V v) { a.OnGameRestartEvent(e, v[0], v[1], v[2], v[3], v[4] != 0, v[5]); }}},
      {"OnInsightADIntShowEvent",
       {5, [](A& a, S e, V v) { a.OnInsightADIntShowEvent(e, v[0], v[1], v[2], v[3], v[4]); }}},
      {"OnInsightGameQuitEvent",
       {5, [](A& a, S e, V v) { a.OnInsightGameQuitEvent(e, v[0], v[1], v[2], v[3], v[4]); }}},
      {"OnInsightGoldCostEvent",
       {5, [](A& a, S e, V v) { a.OnInsightGoldCostEvent(e, v[0], v[1], v[2], v[3], v[4]); }}},
  };
  return ops;
}

bool ToInt(const std::string& s, int& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

}  // namespace

bool SendMenuAnalytics(TovraAnalytics& analytics, const std::string& line) {
  std::istringstream in(line);
  std::string operation, event, word;
  in >> operation >> event;
  Values values;
  bool numbers = true;
  while (in >> word) {
    int v = 0;
    // After the first word that is no int, the rest are not parsed and go in as 0; the line is
    // refused below, so those zeros are never sent.
    numbers = numbers && ToInt(word, v);
    values.push_back(v);
  }
  // The quit event has a form with the opponents' difficulty (one player) and one without.
  if (operation == "OnGameQuitEvent" && numbers && !event.empty() && (values.size() == 3 || values.size() == 4)) {
    if (values.size() == 4) {
      analytics.OnGameQuitEvent(event, values[0], values[1], values[2], values[3]);
    } else {
      analytics.OnGameQuitEvent(event, values[0], values[1], values[2]);
    }
    return true;
  }
  auto it = Operations().find(operation);
  // The end test comes first because the last test reads through `it`. "OnGameIDEvent tap 3 1" is
  // sent as ("tap", 3, 1), while "OnGameIDEvent tap 3" is refused for having one value instead of
  // two.
  if (it == Operations().end() || !numbers || event.empty() || values.size() != it->second.count) {
    engine::Log::Error("Menu analytics line not understood: '" + line + "'");
    return false;
  }
  it->second.send(analytics, event, values);
  return true;
}
