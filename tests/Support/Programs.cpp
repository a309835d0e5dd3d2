#include "Support/Programs.h"

#include "Host/FileDescriptor.h"
#include "Host/Files.h"

#include <array>

#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace korvane::testing {

ProgramResult runProgram(const std::vector<std::string>& arguments, const std::string& input) {
    const FileDescriptor in(memfd_create("input", MFD_CLOEXEC));
    const FileDescriptor out(memfd_create("output", MFD_CLOEXEC));
    writeAll(in.get(), input);
    lseek(in.get(), 0, SEEK_SET);

    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.get(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out.get(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out.get(), STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    ProgramResult result;
    int status = 0;
    if (error == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    }
    std::array<char, 4096> buffer;
    lseek(out.get(), 0, SEEK_SET);
    for (ssize_t count = 0; (count = read(out.get(), buffer.data(), buffer.size())) > 0;) {
        result.output.append(buffer.data(), count);
    }
    return result;
}

} // namespace korvane::testing
