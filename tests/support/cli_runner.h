// Runs the built talveno-cli the way a user would, from a shell, and keeps
// what it printed on each stream. TALVENO_CLI_PATH names the program.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "support/temp_folder.h"

namespace talveno::testing {

struct CliRun {
    int exitCode;
    std::string out;
    std::string err;
};

// Runs `command` with /bin/sh and keeps its standard output; the exit code
// is the shell's (128 + the signal for a program the shell saw killed).
inline CliRun RunShell(const std::string& command) {
    CliRun run{-1, "", ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// `arguments` are passed to the shell as they stand, so quote paths.
inline CliRun RunCli(const TempFolder& folder, const std::string& arguments) {
    const std::string errPath = folder.Path("stderr.txt");
    CliRun run = RunShell(std::string("'") + TALVENO_CLI_PATH + "' " + arguments + " 2>'" + errPath + "'");
    run.err = ReadBytes(errPath);
    return run;
}

}  // namespace talveno::testing
