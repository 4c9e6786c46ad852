// layercheck: the layer rule of the source tree. Dependencies point down only:
//
//   engine -> framework -> shell -> match -> progression, reward_service, games -> app
//
// A file of a layer may include files of its own layer and of the layers listed for it below; a
// game (games/<family>/<Game>/) may include its own folder and its family's common/ folder, never
// another game. tests/, bench/, fuzz/ and tools/ are not checked. Every include that breaks the
// rule is printed as "<file>:<line>: <the include line>" with the reason, and the exit status is 1.
//
// Inside match/ the folders keep an order of their own:
//
//   events -> core (match/'s root) -> kit, controller, selection -> menu
//
// events/ holds the event arguments, which every other folder fires or handles; the core is the
// match flow (the gaming component, the procedure, the managers' base, the match forms); kit/ is
// what games build on, controller/ the on-screen controller forms, selection/ the game list's
// tables and unlock state: the three are siblings and include none of each other; menu/ (the
// game list, explain, difficulty, pause and game-over forms) sits on top and registers the
// controller forms' templates. The event arguments carry a few of the core's plain data headers
// (MatchDataHeaders below), which may include only each other.
//
//   layercheck <source root>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Each layer and the layers below it that it may use.
const std::map<std::string, std::set<std::string>>& Layers() {
  static const std::map<std::string, std::set<std::string>> layers = {
      {"engine", {}},
      {"framework", {"engine"}},
      {"shell", {"engine", "framework"}},
      {"match", {"engine", "framework", "shell"}},
      {"progression", {"engine", "framework", "shell", "match"}},
      {"reward_service", {"engine", "framework", "shell"}},
      {"games", {"engine", "framework", "shell", "match"}},
      {"app", {"engine", "framework", "shell", "match", "progression", "reward_service", "games"}},
  };
  return layers;
}

// Each folder of match/ and the folders below it that it may use; "core" is match/'s root.
const std::map<std::string, std::set<std::string>>& MatchFolders() {
  static const std::map<std::string, std::set<std::string>> folders = {
      {"events", {}},
      {"core", {"events"}},
      {"kit", {"events", "core"}},
      {"controller", {"events", "core"}},
      {"selection", {"events", "core"}},
      {"menu", {"events", "core", "controller", "selection"}},
  };
  return folders;
}

// The core's plain data headers that the event arguments carry.
const std::set<std::string>& MatchDataHeaders() {
  static const std::set<std::string> headers = {"MatchEnums.h", "GamingData.h", "GameControllerViewData.h",
                                                "ControllerPositionData.h"};
  return headers;
}

std::vector<std::string> Parts(const fs::path& relative) {
  std::vector<std::string> parts;
  for (const auto& p : relative) parts.push_back(p.string());
  return parts;
}

// "aim/RevolverDuel" for games/aim/RevolverDuel/..., "" when the path is not inside a game folder.
std::string GameFolder(const std::vector<std::string>& parts) {
  if (parts.size() < 4 || parts[0] != "games") return "";
  return parts[1] + "/" + parts[2];
}

// The folder of match/ that a path under match/ is in: "core" for a file at its root.
std::string MatchFolder(const std::vector<std::string>& parts) { return parts.size() <= 2 ? "core" : parts[1]; }

// Why a file of match/ may not include another file of match/; "" when it may.
std::string CheckMatch(const std::vector<std::string>& from, const std::vector<std::string>& target) {
  const std::string own = MatchFolder(from), theirs = MatchFolder(target);
  if (MatchFolders().count(own) == 0) {
    return "match/" + own + " is not in the order of match/'s folders (add it to MatchFolders in tools/layercheck)";
  }
  if (MatchFolders().count(theirs) == 0) return "";  // reported at its own files
  const bool fromData = own == "core" && MatchDataHeaders().count(from.back()) != 0;
  const bool toData = theirs == "core" && MatchDataHeaders().count(target.back()) != 0;
  if (fromData && !toData) {
    return "match/" + from.back() + " is plain data that the event arguments carry and may include only the other " +
           "data headers of match/";
  }
  if (own == theirs || MatchFolders().at(own).count(theirs) != 0 || (own == "events" && toData)) return "";
  return "match/" + own + " may not include match/" + theirs +
         " (inside match/: events, then the core at its root, then kit, controller and selection, "
         "which include none of each other, then menu)";
}

struct Violation {
  std::string where;
  std::string line;
  std::string why;
};

// Why `from` (a file) may not include `target` (both relative to the root); "" when it may.
std::string Check(const std::vector<std::string>& from, const std::vector<std::string>& target) {
  const std::string& layer = from[0];
  if (target.empty()) return "";
  const std::string& to = target[0];
  if (Layers().count(to) == 0) return "";  // not a layer: a library or a generated file
  if (to != layer && Layers().at(layer).count(to) == 0) {
    return layer + " may not include " + to +
           " (dependencies point down: engine, framework, shell, match, "
           "then progression, reward_service and games, then app)";
  }
  if (layer == "match" && to == "match") return CheckMatch(from, target);
  if (layer == "games" && to == "games") {
    std::string own = GameFolder(from), theirs = GameFolder(target);
    bool sameFamily = from.size() > 2 && target.size() > 2 && from[1] == target[1];
    bool common = target.size() > 2 && target[2] == "common";
    if (!theirs.empty() && theirs != own && !(sameFamily && common)) {
      return "the game " + own + " may not include the game " + theirs +
             " (shared game code lives in match/ or "
             "the family's common/ folder)";
    }
  }
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: layercheck <source root>\n";
    return 2;
  }
  fs::path root = fs::weakly_canonical(argv[1]);
  if (!fs::is_directory(root)) {
    std::cerr << "layercheck: " << root.string() << " is not a folder\n";
    return 2;
  }
  static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::vector<Violation> violations;
  size_t files = 0;
  for (const auto& [layer, below] : Layers()) {
    fs::path folder = root / layer;
    if (!fs::is_directory(folder)) continue;
    std::vector<fs::path> sources;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      std::string ext = entry.path().extension().string();
      if (entry.is_regular_file() && (ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".inc")) {
        sources.push_back(entry.path());
      }
    }
    std::sort(sources.begin(), sources.end());
    for (const fs::path& file : sources) {
      ++files;
      std::vector<std::string> from = Parts(fs::relative(file, root));
      std::ifstream in(file);
      std::string text;
      for (int number = 1; std::getline(in, text); ++number) {
        std::smatch m;
        if (!std::regex_search(text, m, include)) continue;
        fs::path named = m[1].str();
        // A path naming a top folder is from the root; any other is next to the including file.
        fs::path resolved = Layers().count(Parts(named).front()) != 0
                                ? named
                                : fs::relative(fs::weakly_canonical(file.parent_path() / named), root);
        std::string why = Check(from, Parts(resolved.lexically_normal()));
        if (!why.empty()) {
          violations.push_back({fs::relative(file, root).string() + ":" + std::to_string(number), text, why});
        }
      }
    }
  }
  for (const Violation& v : violations) std::cout << v.where << ": " << v.line << "\n    " << v.why << "\n";
  if (!violations.empty()) {
    std::cout << "layercheck: " << violations.size() << " include(s) break the layer rule\n";
    return 1;
  }
  std::cout << "layercheck: " << files << " files keep the layer rule\n";
  return 0;
}
