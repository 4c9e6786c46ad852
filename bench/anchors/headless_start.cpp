// The bare headless process that the program's headless start-up is measured beside: no SDL2 and
// none of the program's code, only the file and data work a start-up does. It reads every data
// table under DATA_DIR/DataTables and the English and default dictionaries under
// DATA_DIR/Localization, splits the tables into rows and tab-separated cells and counts the
// dictionaries' members, writes a small file into SAVE_DIR (made when missing) and exits.
// Usage: DATA_DIR SAVE_DIR
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Rows and cells of a tab-separated table, kept as strings as a loader keeps them.
size_t SplitTable(const std::string& text, std::vector<std::vector<std::string>>& rows) {
  size_t cells = 0;
  std::vector<std::string> row;
  std::string cell;
  for (char c : text) {
    if (c == '\t' || c == '\n') {
      row.push_back(std::move(cell));
      cell.clear();
      ++cells;
      if (c == '\n') {
        rows.push_back(std::move(row));
        row.clear();
      }
    } else if (c != '\r') {
      cell.push_back(c);
    }
  }
  return cells;
}

// Members of a JSON dictionary: strings before a colon at any depth.
size_t CountMembers(const std::string& text) {
  size_t members = 0;
  bool inString = false, escaped = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == ':') {
      ++members;
    }
  }
  return members;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const fs::path data = argv[1], save = argv[2];
  std::error_code ec;
  size_t cells = 0, members = 0;
  std::vector<std::vector<std::string>> rows;
  auto readFile = [&](const fs::path& p) {
    const std::string ext = p.extension().string();
    if (ext == ".txt")
      cells += SplitTable(ReadAll(p), rows);
    else if (ext == ".json")
      members += CountMembers(ReadAll(p));
  };
  for (const char* sub : {"DataTables", "Localization/English"}) {
    if (!fs::is_directory(data / sub, ec)) return 1;
    for (const auto& e : fs::recursive_directory_iterator(data / sub, ec))
      if (e.is_regular_file()) readFile(e.path());
  }
  if (fs::is_regular_file(data / "Localization/DefaultDictionary.json", ec))
    readFile(data / "Localization/DefaultDictionary.json");
  fs::create_directories(save, ec);
  std::ofstream out(save / "anchor.txt");
  out << rows.size() << ' ' << cells << ' ' << members << '\n';
  return out ? 0 : 1;
}
