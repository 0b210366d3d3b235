/*
 * Runs the player as a child process and talks to it in lines over two pipes, commands to its
 * input and answers from its output. A caller writes a line and reads the answer, then calls
 * Finish once for the exit status or lets the destructor kill the player. `pid_` is 0 once Finish
 * has waited for the child.
 */
#include "journeys/player_process.h"

#include <csignal>
#include <cstring>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/error.h"

namespace glamlet {

PlayerProcess::PlayerProcess(std::vector<std::string> arguments) {
  std::signal(SIGPIPE, SIG_IGN);  // A player that has crashed should fail the test, not end it.
  arguments.insert(
      arguments.begin(),
      std::filesystem::read_symlink("/proc/self/exe").replace_filename("glamlet-player"));
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  // Closed on exec: a child that held the writing end of its own input would never see that input
  // end.
  int commands[2], answers[2];
  if (pipe2(commands, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0) throw Error("No pipes");
  input_.reset(fdopen(commands[1], "w"));
  output_.reset(fdopen(answers[0], "r"));

  posix_spawn_file_actions_t plumbing;
  posix_spawn_file_actions_init(&plumbing);
  posix_spawn_file_actions_adddup2(&plumbing, commands[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&plumbing, answers[1], STDOUT_FILENO);
  const int error = posix_spawn(&pid_, argv[0], &plumbing, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&plumbing);
  close(commands[0]);
  // With this end left open here, ReadLine would wait for ever on a player that has died.
  close(answers[1]);
  if (error != 0) throw Error("Cannot start {}: {}", argv[0], std::strerror(error));
}

PlayerProcess::~PlayerProcess() {
  if (pid_ == 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

void PlayerProcess::WriteLine(const std::string& line) {
  std::fputs((line + "\n").c_str(), input_.get());
  // Unflushed, the command could stay in the buffer while ReadLine waits for its answer.
  std::fflush(input_.get());
}

// The line comes without its newline; one cut off by the player's end is dropped.
std::optional<std::string> PlayerProcess::ReadLine() {
  std::string line;
  for (int byte; (byte = std::fgetc(output_.get())) != EOF;) {
    if (byte == '\n') return line;
    line += static_cast<char>(byte);
  }
  return std::nullopt;
}

int PlayerProcess::Finish() {
  constexpr int kSignalBase = 128;
  if (pid_ == 0) throw Error("The player has ended already");
  input_.reset();
  int status = 0;
  waitpid(std::exchange(pid_, 0), &status, 0);
  // A player killed by SIGKILL, signal 9, gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : kSignalBase + WTERMSIG(status);
}

}  // namespace glamlet
