// Plays the host program that the session agent starts. Usage:
//   run_program_stand_in exit <code>              exits with that code
//   run_program_stand_in crash                    dies of SIGABRT
//   run_program_stand_in args <file> [args...]    writes the arguments, each followed by a NUL byte, then exits 0
//   run_program_stand_in sleep <file> [stubborn]  writes its pid, then sleeps until killed; "stubborn" ignores SIGTERM
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "exit") == 0) return std::atoi(argv[2]);
  if (argc >= 2 && std::strcmp(argv[1], "crash") == 0) {
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
  }
  if (argc >= 3 && std::strcmp(argv[1], "args") == 0) {
    FILE* out = std::fopen(argv[2], "wb");
    if (!out) return 2;
    for (int i = 3; i < argc; ++i) std::fwrite(argv[i], 1, std::strlen(argv[i]) + 1, out);
    return std::fclose(out) == 0 ? 0 : 2;
  }
  if (argc >= 3 && std::strcmp(argv[1], "sleep") == 0) {
    if (argc >= 4 && std::strcmp(argv[3], "stubborn") == 0) std::signal(SIGTERM, SIG_IGN);
    const char* final = argv[2];
    char tmp[4096];
    std::snprintf(tmp, sizeof tmp, "%s.tmp", final);
    FILE* out = std::fopen(tmp, "w");
    if (!out) return 2;
    std::fprintf(out, "%d\n", int(::getpid()));
    std::fclose(out);
    std::rename(tmp, final);  // the reader never sees half a number
    for (;;) ::pause();
  }
  return 64;
}
