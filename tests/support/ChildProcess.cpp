/*
 * Starts a program with its standard output led into a pipe, reads that pipe by lines and collects
 * the wait status once. The pid is signalled or waited for only between a successful spawn and the
 * first Wait. A failed start leaves an object that reads nothing and ignores Kill.
 */
#include "tests/support/ChildProcess.h"

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace TestSupport {

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments)
{
    int output[2];
    if (::pipe(output) != 0) {
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of words, which must stay unchanged until the spawn.
    for (auto& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    const int spawned = posix_spawn(&_pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    // The parent's write end is closed as well; while it stayed open, reads would never meet the
    // end of the output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    if (spawned != 0) {
        _pid = 0;
        ::close(output[0]);
        return;
    }
    _output = output[0];
}

ChildProcess::~ChildProcess()
{
    if (Started() && !_waited) {
        Kill(SIGKILL);
        Wait();
    }
    if (_output >= 0) {
        ::close(_output);
    }
}

bool ChildProcess::WaitForLine(const std::string& line)
{
    std::string current;
    char c = 0;
    // Reads single bytes so that nothing past the matching line is consumed and the next call
    // continues there. A last line without a newline is not compared.
    while (_output >= 0 && ::read(_output, &c, 1) == 1) {
        if (c != '\n') {
            current += c;
            continue;
        }
        if (current == line) {
            return true;
        }
        current.clear();
    }
    return false;
}

void ChildProcess::Kill(int signal)
{
    if (Started() && !_waited) {
        ::kill(_pid, signal);
    }
}

int ChildProcess::Wait()
{
    if (Started() && !_waited) {
        ::waitpid(_pid, &_status, 0);
        _waited = true;
    }
    return _status;
}

}
