// The balance tool: plays every game of the build (match/kit/GameDescriptor.h) through the program
// session (app/ReferenceMatch, headless, as `partyplay --play` does) for every player-count mode
// and level its GameInfo row offers, over a range of seeds, with the people's seats taken by one
// of three reference players: idle (never touches), blind (the descriptor's `blind` line: a steady
// rhythm or a fixed circle, never looking) and the game's own stand-in at Medium. Each match is a
// fresh session on its own seed, so a row can be played again with the same command line.
//
//   partyplay_balance [game...] [--seeds N] [--jobs J] [--out DIR] [--person idle|blind|stand-in]
//                     [--mode NAME] [--level N]
//
// The matches are shared among J worker processes (the session's services are one per process).
// Per game it prints a table (wins per seat, wins of the people's seats, median and longest match
// time, matches that did not end within the game's limit) and the checks the table must pass, and
// writes them to DIR/<Game>.md.
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/ReferenceMatch.h"
#include "engine/core/Log.h"
#include "engine/platform/FileReader.h"
#include "match/GameCommonUtils.h"
#include "match/kit/GameDescriptor.h"
#include "shell/datatable/DataRowRegistry.h"
#include "shell/datatable/DataTableReader.h"
#include "shell/datatable/VornAIinfo.h"
#include "shell/datatable/VornGameInfo.h"

namespace Vorn::Main {
namespace {

namespace fs = std::filesystem;

using Person = ReferenceMatch::Person;
using Outcome = ReferenceMatch::Outcome;
constexpr Person kPeople[] = {Person::Idle, Person::Blind, Person::StandIn};
const char* Name(Person p) { return ReferenceMatch::Name(p); }

const char* LevelName(int level) {
  switch (level) {
    case 1:
      return "Easy";
    case 2:
      return "Medium";
    case 3:
      return "Hard";
    case 4:
      return "Extra";
    default:
      return "?";
  }
}

// One mode of a game as the game list offers it: its people and the most computers it allows.
struct Mode {
  PlayerCountType mode;
  int people;
  int computers;
};

struct Job {
  const GameDescriptor* game;
  Mode mode;
  int level;
  Person person;
  int seed;
};

DataTableReader::Rows ReadTable(const std::string& name) {
  DataTableReader::Rows rows;
  const auto* type = DataRowRegistry::FindByTableName(name);
  std::string text;
  const fs::path path = fs::path(VORN_SOURCE_DATA_DIR) / "DataTables" / "Txt" / (name + ".txt");
  if (type == nullptr || !engine::FileReader::ReadText(path.string(), text) ||
      !DataTableReader::ReadText(*type, text, rows))
    std::fprintf(stderr, "balance: cannot read the table %s\n", path.c_str());
  return rows;
}

template <class Row> const Row* Find(const DataTableReader::Rows& rows, GameID id) {
  for (const auto& r : rows)
    if (auto* row = dynamic_cast<const Row*>(r.get()); row && row->Id() == static_cast<int>(id)) return row;
  return nullptr;
}

// The modes of the game's row, each with the largest number of computers the opponent slider
// offers in it (none for four people or two against two), and the row's levels.
void Offered(GameID id, std::vector<Mode>& modes, std::vector<int>& levels) {
  static const DataTableReader::Rows games = ReadTable("GameInfo");
  static const DataTableReader::Rows ais = ReadTable("AIinfo");
  const auto* info = Find<VornGameInfo>(games, id);
  if (info == nullptr) return;
  const auto* ai = Find<VornAIinfo>(ais, id);
  const int weights[] = {info->Index1P, info->Index2P, info->Index3P, info->Index4P, info->Index2V2};
  for (int place = 0; place < 5; ++place) {
    if (weights[place] <= 0) continue;
    const auto mode = static_cast<PlayerCountType>(place + 1);
    int computers = 0;
    if (ai != nullptr && place <= 2) {
      const std::vector<int32_t>& list = place == 0 ? ai->AI1P : place == 1 ? ai->AI2P : ai->AI3P;
      if (!list.empty())
        computers = *std::max_element(list.begin(), list.end());
      else if (place < static_cast<int>(ai->Default.size()))
        computers = ai->Default[static_cast<size_t>(place)];
    }
    modes.push_back({mode, GameCommonUtils::GetRealPlayerCount(mode), computers});
  }
  levels.assign(info->Difficulty.begin(), info->Difficulty.end());
}

// Plays every job in `workers` processes, each taking the next job not yet taken.
std::vector<Outcome> PlayAll(const std::vector<Job>& jobs, int workers, const fs::path& scratch) {
  auto* next = static_cast<std::atomic<int>*>(
      mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  new (next) std::atomic<int>(0);
  std::vector<pid_t> children;
  for (int w = 0; w < workers; ++w) {
    const pid_t pid = fork();
    if (pid == 0) {
      engine::Log::SetEcho(false);
      std::ofstream file(scratch / ("worker" + std::to_string(w)));
      const fs::path save = scratch / ("save" + std::to_string(w));
      for (int i; (i = next->fetch_add(1)) < static_cast<int>(jobs.size());) {
        const Job& job = jobs[static_cast<size_t>(i)];
        const Outcome o = ReferenceMatch::Play(
            {job.game, job.mode.mode, job.mode.computers, job.level, job.person, job.seed, {}}, save.string());
        if (!o.started)
          std::fprintf(stderr, "balance: %s %s level %d seed %d: the match did not start\n",
                       ToString(job.game->gameID).c_str(), ToString(job.mode.mode).c_str(), job.level, job.seed);
        file << i << ' ' << o.seconds << ' ' << o.ended << ' ' << o.winners << ' ' << o.progress << '\n' << std::flush;
      }
      _exit(0);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) waitpid(pid, nullptr, 0);
  std::vector<Outcome> outcomes(jobs.size());
  for (int w = 0; w < workers; ++w) {
    std::ifstream file(scratch / ("worker" + std::to_string(w)));
    int i;
    Outcome o;
    while (file >> i >> o.seconds >> o.ended >> o.winners >> o.progress)
      if (i >= 0 && i < static_cast<int>(jobs.size())) outcomes[static_cast<size_t>(i)] = o;
  }
  munmap(next, sizeof(std::atomic<int>));
  return outcomes;
}

std::string Tenths(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

std::string Seconds(float s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f", s);
  return text;
}

// A row of the table: one mode, level and person over the seeds.
struct Row {
  Mode mode;
  int level;
  Person person;
  std::vector<int> seatWins;
  int peopleWins = 0;
  int matches = 0;
  int unended = 0;
  int distinct = 0;
  float median = 0;
  float longest = 0;
  double fair = 0;      // the people's fair share of wins
  double progress = 0;  // the mean of the game's progress over the ended matches, where it has one
};

// The table and the checks of one game, as Markdown.
std::string Report(const GameDescriptor& game, const std::vector<Job>& jobs, const std::vector<Outcome>& outcomes,
                   int seeds, bool* allMet) {
  std::map<std::tuple<int, int, int>, Row> rows;
  std::map<std::tuple<int, int, int>, std::vector<float>> times;
  std::map<std::tuple<int, int, int>, std::set<std::pair<int, unsigned>>> kinds;
  std::map<std::tuple<int, int, int>, std::vector<int>> progress;
  for (size_t i = 0; i < jobs.size(); ++i) {
    const Job& job = jobs[i];
    if (job.game != &game) continue;
    const auto key = std::make_tuple(static_cast<int>(job.mode.mode), job.level, static_cast<int>(job.person));
    Row& row = rows[key];
    const int seats = job.mode.people + job.mode.computers;
    if (row.seatWins.empty()) {
      row = Row{job.mode, job.level, job.person, std::vector<int>(static_cast<size_t>(seats))};
    }
    const Outcome& o = outcomes[i];
    ++row.matches;
    if (!o.ended) ++row.unended;
    for (int s = 0; s < seats; ++s)
      if (o.winners & (1u << s)) ++row.seatWins[static_cast<size_t>(s)];
    if (o.winners & ((1u << job.mode.people) - 1)) ++row.peopleWins;
    times[key].push_back(o.seconds);
    if (o.ended) progress[key].push_back(o.progress);
    kinds[key].insert({static_cast<int>(o.seconds * 60 + 0.5f), o.ended ? o.winners : 0xffffu});
  }
  std::ostringstream md;
  const std::string name = ToString(game.gameID);
  md << "# " << name << "\n\n"
     << seeds << " seeds per row; the people's seats come first; a match that has not ended after " << game.matchLimit
     << " s of game time counts as unended. Each person starts 0 to 1 s after the match (drawn from the seed). "
        "Distinct: different matches (length and winners) among the seeds.\n\n"
     << "| Mode | Level | Person | Wins per seat | People's wins (fair share) | Distinct | Median s | Longest s | "
        "Unended |"
     << (game.progress ? " Mean progress |\n|---|---|---|---|---|---|---|---|---|---|\n"
                       : "\n|---|---|---|---|---|---|---|---|---|\n");
  for (auto& [key, row] : rows) {
    std::vector<float>& t = times[key];
    std::sort(t.begin(), t.end());
    row.median = t.empty() ? 0 : t[t.size() / 2];
    row.longest = t.empty() ? 0 : t.back();
    row.distinct = static_cast<int>(kinds[key].size());
    const std::vector<int>& p = progress[key];
    row.progress = p.empty() ? 0 : std::accumulate(p.begin(), p.end(), 0.0) / static_cast<double>(p.size());
    const int seats = row.mode.people + row.mode.computers;
    row.fair = static_cast<double>(row.matches) * row.mode.people / std::max(1, seats);
    std::string wins;
    for (size_t s = 0; s < row.seatWins.size(); ++s) wins += (s ? " / " : "") + std::to_string(row.seatWins[s]);
    char fair[32];
    std::snprintf(fair, sizeof fair, "%.1f", row.fair);
    md << "| " << ToString(row.mode.mode) << " | " << LevelName(row.level) << " | " << Name(row.person) << " | " << wins
       << " | " << row.peopleWins << " (" << fair << ") | " << row.distinct << " | " << Seconds(row.median) << " | "
       << Seconds(row.longest) << (row.unended ? "+" : "") << " | " << row.unended << " |";
    if (game.progress) md << " " << Tenths(row.progress) << " |";
    md << "\n";
  }

  // With an idle person only the game's own draws can tell the seeds apart.
  bool fixedRules = seeds > 1;
  int idleRows = 0;
  for (const auto& [key, row] : rows)
    if (row.person == Person::Idle) {
      ++idleRows;
      fixedRules = fixedRules && row.distinct == 1;
    }
  if (fixedRules && idleRows > 0)
    md << "\nWith an idle person every seed gives the same match: the rules draw nothing at random here. The seeds "
          "reach the other rows through the person's start only, and the levels differ by their tuning.\n";

  // The checks, per mode: every match ends; in modes with computers, the one stand-in wins less at each
  // level than at the one below, against Hard a blind person wins at most half its fair share and
  // an idle one never, and every computer seat wins some match.
  md << "\nChecks:\n\n";
  bool met = true;
  auto check = [&](bool ok, const std::string& what) {
    md << "- " << (ok ? "met" : "NOT MET") << ": " << what << "\n";
    met = met && ok;
  };
  std::map<int, std::vector<const Row*>> byMode;
  for (auto& [key, row] : rows) byMode[static_cast<int>(row.mode.mode)].push_back(&row);
  for (auto& [m, list] : byMode) {
    const Mode mode = list.front()->mode;
    const std::string modeName = ToString(mode.mode);
    // Without computers, idle or blind people alone may leave nothing that could end a match; where
    // the rules wait for each person's move, an idle one holds the match up for good.
    int unended = 0, aloneUnended = 0;
    float longest = 0;
    for (const Row* r : list) {
      bool alone = (mode.computers == 0 || game.waitsForPeople) && r->person == Person::Idle;
      if (mode.computers == 0 && r->person == Person::Blind) alone = true;
      (alone ? aloneUnended : unended) += r->unended;
      if (!alone) longest = std::max(longest, r->longest);
    }
    check(unended == 0, modeName + ": every match ends within " + Seconds(game.matchLimit) + " s (longest " +
                            Seconds(longest) + " s, " + std::to_string(unended) + " unended)" +
                            (mode.computers == 0   ? " with stand-ins"
                             : game.waitsForPeople ? " with people who play"
                                                   : ""));
    if (mode.computers == 0)
      md << "- " << modeName << ": people alone, idle or blind, leave " << aloneUnended << " matches unended\n";
    else if (game.waitsForPeople)
      md << "- " << modeName << ": the rules wait for each person's move, so an idle person's match stands still "
         << "(not played)\n";
    if (mode.computers == 0 && game.progress) {
      // Without computers to lose to, the one stand-in gets less far at each level than at the one
      // below.
      std::string ladder;
      bool falls = true;
      double previous = 0;
      bool first = true;
      for (const Row* r : list) {
        if (r->person != Person::StandIn) continue;
        ladder += (first ? "" : " > ") + Tenths(r->progress);
        if (!first && r->progress >= previous) falls = false;
        previous = r->progress;
        first = false;
      }
      if (mode.people == 1)
        check(falls, modeName + ": the stand-in's progress falls as the level rises (" + ladder + ")");
      else
        md << "- " << modeName << ": the stand-ins' progress by level (" << ladder << ")\n";
    }
    if (mode.computers == 0) continue;
    std::vector<const Row*> standIn;
    std::vector<int> computerWins(static_cast<size_t>(mode.computers));
    for (const Row* r : list) {
      if (r->person == Person::StandIn) standIn.push_back(r);
      for (int c = 0; c < mode.computers; ++c) computerWins[static_cast<size_t>(c)] += r->seatWins[mode.people + c];
      if (r->level != 3) continue;
      if (r->person == Person::Blind) {
        char text[96];
        std::snprintf(text, sizeof text, ": against Hard a blind person wins %d, at most %.1f", r->peopleWins,
                      r->fair / 2);
        check(r->peopleWins <= r->fair / 2, modeName + text);
      }
      if (r->person == Person::Idle)
        check(r->peopleWins == 0, modeName + ": against Hard an idle person wins " + std::to_string(r->peopleWins));
    }
    std::string ladder;
    bool falls = true;
    for (size_t i = 0; i < standIn.size(); ++i) {
      ladder += (i ? " > " : "") + std::to_string(standIn[i]->peopleWins);
      if (i > 0 && standIn[i]->peopleWins >= standIn[i - 1]->peopleWins) falls = false;
    }
    // The ladder is the one person's: where several people play, they play each other too.
    if (mode.people == 1)
      check(falls, modeName + ": the stand-in's wins fall as the level rises (" + ladder + ")");
    else
      md << "- " << modeName << ": the stand-ins' wins by level (" << ladder << ")\n";
    std::string seatList;
    bool every = true;
    for (size_t c = 0; c < computerWins.size(); ++c) {
      seatList += (c ? " / " : "") + std::to_string(computerWins[c]);
      every = every && computerWins[c] > 0;
    }
    check(every, modeName + ": every computer seat wins some matches (" + seatList + ")");
  }
  if (allMet) *allMet = met;
  return md.str();
}

int Usage() {
  std::fprintf(stderr,
               "usage: partyplay_balance [game...] [--seeds N] [--jobs J] [--out DIR] [--person idle|blind|stand-in]\n"
               "                         [--mode NAME] [--level N]\n");
  return 2;
}

int Main(int argc, char** argv) {
  int seeds = 40;
  int workers = 5;
  fs::path out = "build/balance";
  std::set<std::string> names;
  std::string onlyPerson, onlyMode;
  int onlyLevel = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (a == "--seeds")
      seeds = std::atoi(value().c_str());
    else if (a == "--jobs")
      workers = std::atoi(value().c_str());
    else if (a == "--out")
      out = value();
    else if (a == "--person")
      onlyPerson = value();
    else if (a == "--mode")
      onlyMode = value();
    else if (a == "--level")
      onlyLevel = std::atoi(value().c_str());
    else if (!a.empty() && a[0] == '-')
      return Usage();
    else
      names.insert(a);
  }
  if (seeds < 1 || workers < 1) return Usage();
  auto lower = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
  };
  std::set<std::string> wanted;
  for (const std::string& n : names) wanted.insert(lower(n));

  std::vector<const GameDescriptor*> games;
  for (const GameDescriptor& game : GameDescriptor::All())
    if (wanted.empty() || wanted.count(lower(ToString(game.gameID)))) games.push_back(&game);
  for (const GameDescriptor* game : games) wanted.erase(lower(ToString(game->gameID)));
  for (const std::string& n : wanted) {
    std::fprintf(stderr, "balance: no game %s in the build\n", n.c_str());
    return 2;
  }
  std::vector<Job> jobs;
  for (const GameDescriptor* game : games) {
    std::vector<Mode> modes;
    std::vector<int> levels;
    Offered(game->gameID, modes, levels);
    for (const Mode& mode : modes) {
      if (!onlyMode.empty() && ToString(mode.mode) != onlyMode) continue;
      for (int level : levels) {
        if (onlyLevel && level != onlyLevel) continue;
        for (Person person : kPeople) {
          if (!onlyPerson.empty() && onlyPerson != Name(person)) continue;
          // Its rules wait for the person's move: an idle one's match stands still.
          if (person == Person::Idle && game->waitsForPeople) continue;
          for (int seed = 1; seed <= seeds; ++seed) jobs.push_back({game, mode, level, person, seed});
        }
      }
    }
  }
  const fs::path scratch = fs::temp_directory_path() / ("vorn_balance_" + std::to_string(::getpid()));
  fs::create_directories(scratch);
  std::vector<Outcome> outcomes = PlayAll(jobs, workers, scratch);
  fs::remove_all(scratch);

  fs::create_directories(out);
  bool allMet = true;
  for (const GameDescriptor* game : games) {
    bool met = true;
    const std::string md = Report(*game, jobs, outcomes, seeds, &met);
    allMet = allMet && met;
    std::fputs(md.c_str(), stdout);
    std::fputs("\n", stdout);
    std::ofstream(out / (ToString(game->gameID) + ".md")) << md;
  }
  return allMet ? 0 : 1;
}

}  // namespace
}  // namespace Vorn::Main

int main(int argc, char** argv) { return Vorn::Main::Main(argc, argv); }
