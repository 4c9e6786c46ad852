#pragma once
// One run of the program once its command line is read: the data and save folders checked, the
// save folder locked, the engine and the start-up scene made, the frames (headless on a fixed
// step, or in a window) and the end (the screenshot, the quit, the settings saved). main() runs
// one; the benchmarks run the same to measure what the program does.
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "engine/core/Engine.h"
#include "engine/platform/SaveFolderLock.h"

namespace engine {
class GameObject;
}

class ProgramSession {
 public:
  // `dataDir`: the data folder (options.dataDir, or where the program found it).
  ProgramSession(AppOptions options, std::string dataDir);
  ~ProgramSession();
  ProgramSession(const ProgramSession&) = delete;
  ProgramSession& operator=(const ProgramSession&) = delete;

  // Everything before the first frame. 0 when the program can run; else the exit status (2 for a
  // bad request or folder, 3 for a save folder another program holds), its reason printed.
  int Start();
  // One frame on the fixed step (headless); false once the game asked to quit.
  bool Step();
  // The frames: headless for --seconds (default 10), or the window until it closes or the game
  // quits. 0, or 1 when the window could not be opened.
  int Run();
  // The end of a run: the screenshot, the quit and the settings saved. The exit status: 1 when an
  // error was logged or the screenshot failed, else `status`.
  int Finish(int status);
  // Ends the session and clears what it left in the process (the engine, the registry's entries,
  // the layers' hooks), so that another can run in the same process, as the benchmarks do. The
  // program itself exits instead.
  void Close();

  // SIGINT, SIGTERM and SIGHUP end the frames at the next one, so that Finish saves and the program
  // exits as after its last frame. The program installs them once; a benchmark does not.
  static void HandleStopSignals();
  // The signal that asked to stop, 0 when none.
  static int StopSignal();

  bool windowed() const { return windowed_; }
  engine::Engine& engine() { return *engine_; }
  engine::GameObject* root() const { return root_; }

 private:
  AppOptions options_;
  std::string dataDir_;
  engine::SaveFolderLock lock_;
  std::unique_ptr<engine::Engine> engine_;
  engine::GameObject* root_ = nullptr;
  bool windowed_ = false;
  bool quit_ = false;
};
