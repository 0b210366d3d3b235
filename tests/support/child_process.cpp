#include "support/child_process.h"

#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/error.h"

namespace glamlet {
namespace {

// As a shell reports them.
constexpr int kCannotStart = 127;
constexpr int kSignalBase = 128;

}  // namespace

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments,
                           int last_signal)
    : last_signal_(last_signal) {
  std::signal(SIGPIPE, SIG_IGN);  // A child that has crashed should fail the test, not end it.
  arguments.insert(arguments.begin(), program);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  int commands[2], answers[2];
  if (pipe2(commands, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0) throw Error("No pipes");
  input_.reset(fdopen(commands[1], "w"));
  output_.reset(fdopen(answers[0], "r"));

  pid_ = fork();
  if (pid_ < 0) throw Error("Cannot start {}: {}", program, std::strerror(errno));
  if (pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, last_signal);  // A test that crashes leaves nothing running.
    dup2(commands[0], STDIN_FILENO);
    dup2(answers[1], STDOUT_FILENO);
    execvp(argv[0], argv.data());
    _exit(kCannotStart);
  }
  close(commands[0]);
  close(answers[1]);
}

ChildProcess::~ChildProcess() {
  if (pid_ == 0) return;
  kill(pid_, last_signal_);
  waitpid(pid_, nullptr, 0);
}

void ChildProcess::Signal(int number) {
  if (pid_ != 0) kill(pid_, number);
}

void ChildProcess::WriteLine(const std::string& line) {
  std::fputs((line + "\n").c_str(), input_.get());
  std::fflush(input_.get());
}

std::optional<std::string> ChildProcess::ReadLine() {
  std::string line;
  for (int byte; (byte = std::fgetc(output_.get())) != EOF;) {
    if (byte == '\n') return line;
    line += static_cast<char>(byte);
  }
  return std::nullopt;
}

int ChildProcess::Finish() {
  if (pid_ == 0) throw Error("The process has ended already");
  input_.reset();
  int status = 0;
  waitpid(std::exchange(pid_, 0), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : kSignalBase + WTERMSIG(status);
}

}  // namespace glamlet
