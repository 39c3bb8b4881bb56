#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace TestSupport {

// A child process started with the test's environment, whose standard output the test reads. It is
// killed, if still running, and waited for when this goes.
class ChildProcess {
public:
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    [[nodiscard]] bool Started() const { return _pid > 0; }
    // Reads the output until a line equal to the text has come; false when the output ended first.
    [[nodiscard]] bool WaitForLine(const std::string& line);
    void Kill(int signal);
    // Waits for the end and returns the wait status.
    int Wait();

private:
    pid_t _pid = 0;
    int _output = -1;
    bool _waited = false;
    int _status = 0;
};

}
