/*
 * Turns a tune in ABC notation into MIDI by running the program abc2midi. Three files in memory
 * link the two processes: one carries the tune in, the others bring the MIDI and the messages out.
 * A tune is refused at the first complaint among the messages, and its gain is read from the
 * source text itself.
 */
#include "bake/audio/score.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>

#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bake/core/place.h"

namespace glamlet {
namespace {

// A nameless file in memory: nothing to clean up, and no name for two bakes to fight over.
class MemoryFile {
 public:
  // Writing at a fixed offset leaves the file position at 0, where the child starts to read. Being
  // close-on-exec, the descriptor reaches the child only through the file actions in RunAbc2Midi.
  explicit MemoryFile(std::string_view content = {}) : fd_(memfd_create("abc", MFD_CLOEXEC)) {
    if (fd_ < 0 || pwrite(fd_, content.data(), content.size(), 0) != std::ssize(content)) {
      throw Error("cannot make a file in memory: {}", std::strerror(errno));
    }
  }
  MemoryFile(const MemoryFile&) = delete;
  ~MemoryFile() { close(fd_); }

  int fd() const { return fd_; }

  std::string Read() const {
    std::string content(lseek(fd_, 0, SEEK_END), '\0');
    if (pread(fd_, content.data(), content.size(), 0) != std::ssize(content)) {
      throw Error("cannot read a file in memory: {}", std::strerror(errno));
    }
    return content;
  }

 private:
  int fd_;
};

// Answers whether it ended normally.
bool RunAbc2Midi(const MemoryFile& abc, const MemoryFile& midi, const MemoryFile& messages) {
  const std::string midi_path = fmt::format("/dev/fd/{}", midi.fd());
  // Four values for five places: the last stays null and ends the list, as posix_spawnp requires.
  const std::array<const char*, 5> arguments = {"abc2midi", "/dev/stdin", "-o", midi_path.c_str()};

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, abc.fd(), STDIN_FILENO);
  // Output and errors share one file position, so they follow each other instead of overwriting.
  posix_spawn_file_actions_adddup2(&files, messages.fd(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&files, messages.fd(), STDERR_FILENO);
  posix_spawn_file_actions_adddup2(&files, midi.fd(), midi.fd());  // Keeps it open in the child.
  pid_t child;
  const int error = posix_spawnp(&child, arguments[0], &files, nullptr,
                                 const_cast<char* const*>(arguments.data()), environ);
  posix_spawn_file_actions_destroy(&files);
  if (error != 0) throw Error("cannot run abc2midi: {}", std::strerror(error));

  // Stays at -1 if waiting fails for good, which then counts as an abnormal end, like a signal or
  // a nonzero exit code.
  int status = -1;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
  return status == 0;
}

// abc2midi ends with success whatever it finds, so its messages decide. They read
// "Warning in line-char 12-30 : Track 1 Bar 2 has 9/2 time units ...".
void RefuseComplaints(const std::string& messages, const std::filesystem::path& file) {
  std::istringstream lines(messages);
  std::string line;
  std::getline(lines, line);  // Its version.
  while (std::getline(lines, line)) {
    if (line.empty() || line.starts_with("writing MIDI file")) continue;
    int number = 0;
    int reason_start = 0;
    // In the example above this gives number 12 and reason_start 29, where "Track 1" begins. A
    // line of another form leaves reason_start at 0 and is reported whole.
    std::sscanf(line.c_str(), "%*s in line-char %d-%*d : %n", &number, &reason_start);
    throw ContentError({file, number}, "{}", line.substr(reason_start));
  }
}

float ReadGain(const std::string& abc, const std::filesystem::path& file) {
  constexpr std::string_view kDirective = "%%gain";
  std::istringstream lines(abc);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (!line.starts_with(kDirective)) continue;
    std::istringstream words(line.substr(kDirective.size()));
    float gain = 0;
    std::string rest;
    // Only a comment may follow the number: "%%gain -3 % softer" gives -3, but "%%gain -3 dB" is
    // refused.
    if (!(words >> gain) || (words >> rest && !rest.starts_with('%'))) {
      throw ContentError({file, number}, "%%gain takes a number of decibels");
    }
    return gain;
  }
  return 0;
}

}  // namespace

Score Score::Compile(const std::string& abc, const std::filesystem::path& file) {
  const MemoryFile source(abc), midi, messages;
  const bool ended_normally = RunAbc2Midi(source, midi, messages);
  // Comes before the check of the exit status because a complaint can name the line at fault.
  RefuseComplaints(messages.Read(), file);
  if (!ended_normally) throw ContentError(file, "abc2midi gave up on this tune");
  return {midi.Read(), ReadGain(abc, file)};
}

}  // namespace glamlet
