// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// nec2c itself for the model's tests: each deck in a temporary folder, run as a process of its
// own (no shell), two at a time, its output and standard error read back. Tests skip when
// nec2c is not on PATH.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

// nec2c's path on PATH, or an empty text.
inline std::string Nec2cPath() {
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "";
  while (!dirs.empty()) {
    const auto colon = dirs.find(':');
    const std::string candidate = std::string(dirs.substr(0, colon)) + "/nec2c";
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    if (colon == std::string_view::npos) break;
    dirs.remove_prefix(colon + 1);
  }
  return {};
}

struct TNec2cRun {
  std::string out;  // the output file, empty when nec2c wrote none
  std::string err;  // its standard error
  int status = -1;  // its exit status; -1 when it did not start or did not exit
};

inline std::string ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs every deck, at most two nec2c at once (the build machines have two cores), and returns
// their runs in the decks' order.
inline std::vector<TNec2cRun> RunNec2c(const std::vector<std::string>& decks) {
  std::vector<TNec2cRun> runs(decks.size());
  const std::string nec2c = Nec2cPath();
  std::string pattern = (std::filesystem::temp_directory_path() / "velmorat-nec2c-XXXXXX").string();
  if (nec2c.empty() || !mkdtemp(pattern.data())) return runs;
  const std::filesystem::path folder = pattern;
  auto file = [&](std::size_t i, const char* ext) {
    return (folder / ("deck" + std::to_string(i) + ext)).string();
  };
  auto start = [&](std::size_t i) -> pid_t {
    std::ofstream(file(i, ".nec"), std::ios::binary) << decks[i];
    const std::string in = file(i, ".nec"), out = file(i, ".out"), err = file(i, ".err");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> args = {"nec2c", "-i", in, "-o", out};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, nec2c.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
  };
  auto finish = [&](std::size_t i, pid_t pid) {
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
      runs[i].status = WEXITSTATUS(status);
    runs[i].out = ReadWhole(file(i, ".out"));
    runs[i].err = ReadWhole(file(i, ".err"));
  };
  for (std::size_t i = 0; i < decks.size(); i += 2) {
    const pid_t first = start(i);
    const pid_t second = i + 1 < decks.size() ? start(i + 1) : -1;
    finish(i, first);
    if (i + 1 < decks.size()) finish(i + 1, second);
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return runs;
}
