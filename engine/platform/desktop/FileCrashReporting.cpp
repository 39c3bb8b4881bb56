/*
 * Writes a text report when the process dies from a fatal signal or an uncaught error, then lets
 * it end. Turning reporting on copies the folder into a fixed buffer and installs the handlers;
 * from then on OnFatalSignal and OnTerminate lead to WriteReport, which takes the folder and the
 * game state from process-wide buffers, not from the object. SetGameState fills its buffer in
 * advance. One object at a time owns the handlers, and only the owner gives them back.
 */
#include "engine/platform/desktop/FileCrashReporting.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <ctime>
#include <exception>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

namespace Engine {
namespace {

// Everything the handlers touch is prepared beforehand in fixed buffers: a crashing process may not
// allocate, and only async-signal-safe calls are made while writing the report.
constexpr std::array<int, 5> FatalSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr std::size_t StateCapacity = 2048;

char g_folder[4096];
// Two copies of the game state: g_stateIndex names the finished one, and SetGameState writes into
// the other.
char g_states[2][StateCapacity];
std::atomic<int> g_stateIndex{0};
// Set by the first handler to report and never cleared, so a process writes at most one report,
// even if writing it crashes too.
std::atomic<bool> g_reported{false};
std::array<struct sigaction, FatalSignals.size()> g_previousActions;
std::terminate_handler g_previousTerminate = nullptr;
stack_t g_previousStack;
// A stack overflow leaves no room on the thread's own stack, so in the thread that called Install
// the signal handlers run on this one.
alignas(16) char g_alternateStack[64 * 1024];
const FileCrashReporting* g_owner = nullptr;

void WriteAll(int fd, const char* text, std::size_t length)
{
    // write may take only part of the text, so the loop goes on from where it stopped; an error
    // drops the rest.
    while (length > 0) {
        const ssize_t written = ::write(fd, text, length);
        if (written <= 0) {
            return;
        }
        text += written;
        length -= static_cast<std::size_t>(written);
    }
}

void WriteText(int fd, const char* text) { WriteAll(fd, text, std::strlen(text)); }

// Writes the digits into the end of the buffer and returns where they start.
char* FormatUnsigned(char* end, unsigned long long value)
{
    *--end = '\0';
    // The digits come out last first: 305 stores 5, 0, 3 going backwards. The body runs before the
    // test so that 0 gives "0".
    do {
        *--end = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    return end;
}

const char* SignalName(int signal)
{
    switch (signal) {
    case SIGSEGV:
        return "SIGSEGV (invalid memory access)";
    case SIGBUS:
        return "SIGBUS (bus error)";
    case SIGFPE:
        return "SIGFPE (arithmetic error)";
    case SIGILL:
        return "SIGILL (illegal instruction)";
    case SIGABRT:
        return "SIGABRT (abort)";
    default:
        return "unknown signal";
    }
}

int OpenReport()
{
    // The 64 extra bytes hold the name: a slash, the 6-character prefix, two numbers of at most 20
    // digits, a dash, ".txt" and the terminator make 53.
    char path[sizeof(g_folder) + 64];
    std::size_t length = std::strlen(g_folder);
    std::memcpy(path, g_folder, length);
    auto append = [&path, &length](const char* text) {
        const std::size_t size = std::strlen(text);
        std::memcpy(path + length, text, size);
        length += size;
    };
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    char digits[32];
    append("/");
    append(FileCrashReporting::FilePrefix);
    append(FormatUnsigned(digits + sizeof(digits), static_cast<unsigned long long>(now.tv_sec)));
    append("-");
    append(FormatUnsigned(digits + sizeof(digits), static_cast<unsigned long long>(::getpid())));
    append(".txt");
    path[length] = '\0';
    return ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
}

void WriteReport(const char* kind, const char* detail)
{
    const int fd = OpenReport();
    if (fd < 0) {
        return;
    }
    WriteText(fd, "Skirmish crash report\nError: ");
    WriteText(fd, kind);
    WriteText(fd, detail);
    WriteText(fd, "\n\nGame state:\n");
    WriteText(fd, g_states[g_stateIndex.load()]);
    WriteText(fd, "\n\nBacktrace:\n");
    void* frames[64];
    const int count = ::backtrace(frames, static_cast<int>(std::size(frames)));
    ::backtrace_symbols_fd(frames, count, fd);
    ::fsync(fd);
    ::close(fd);
}

void OnFatalSignal(int signal)
{
    if (!g_reported.exchange(true)) {
        WriteReport("fatal signal ", SignalName(signal));
    }
    // The action was reset to the default on entry; raised again, the signal ends the process as it
    // would have without the report.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

[[noreturn]] void OnTerminate()
{
    if (!g_reported.exchange(true)) {
        if (std::exception_ptr error = std::current_exception()) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& uncaught) {
                WriteReport("uncaught error: ", uncaught.what());
            } catch (...) {
                WriteReport("uncaught error: ", "an error that is not a std::exception");
            }
        } else {
            WriteReport("uncaught error: ", "terminate was called without an active error");
        }
    }
    ::signal(SIGABRT, SIG_DFL);
    // With SIGABRT back at its default, abort ends the process without passing through
    // OnFatalSignal.
    std::abort();
}

void Install()
{
    // The first backtrace may load the unwinder, which allocates; done here, not in a crash.
    void* warmUp[2];
    ::backtrace(warmUp, 2);
    stack_t stack{};
    stack.ss_sp = g_alternateStack;
    stack.ss_size = sizeof(g_alternateStack);
    ::sigaltstack(&stack, &g_previousStack);
    for (std::size_t index = 0; index < FatalSignals.size(); ++index) {
        struct sigaction action {};
        action.sa_handler = OnFatalSignal;
        // SA_ONSTACK selects the alternate stack. SA_RESETHAND puts the default action back as the
        // handler is entered, so a second fault of the same kind ends the process.
        action.sa_flags = SA_ONSTACK | SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        ::sigaction(FatalSignals[index], &action, &g_previousActions[index]);
    }
    g_previousTerminate = std::set_terminate(OnTerminate);
}

void Uninstall()
{
    std::set_terminate(g_previousTerminate);
    for (std::size_t index = 0; index < FatalSignals.size(); ++index) {
        ::sigaction(FatalSignals[index], &g_previousActions[index], nullptr);
    }
    ::sigaltstack(&g_previousStack, nullptr);
}

}

FileCrashReporting::FileCrashReporting(std::filesystem::path folder) : _folder(std::move(folder)) {}

FileCrashReporting::~FileCrashReporting() { SetReportUncaughtErrorsAsFatal(false); }

void FileCrashReporting::CheckAndFixDependencies(std::function<void(DependencyStatus)> onResult)
{
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    DependencyStatus status = DependencyStatus::Available;
    // A path of 4095 bytes still fits g_folder with its terminator; 4096 does not.
    if (_folder.empty() || _folder.string().size() >= sizeof(g_folder)) {
        status = DependencyStatus::UnavailableOther;
    } else if (!std::filesystem::is_directory(_folder, error)) {
        status = DependencyStatus::UnavailableMissing;
    } else if (::access(_folder.c_str(), W_OK) != 0) {
        status = DependencyStatus::UnavailablePermission;
    }
    if (onResult) {
        onResult(status);
    }
}

void FileCrashReporting::SetReportUncaughtErrorsAsFatal(bool enabled)
{
    if (enabled == _reporting) {
        return;
    }
    if (!enabled) {
        _reporting = false;
        // If another object has taken over since, the handlers serve that one now and stay
        // installed.
        if (g_owner == this) {
            Uninstall();
            g_owner = nullptr;
        }
        return;
    }
    const std::string folder = _folder.string();
    if (folder.empty() || folder.size() >= sizeof(g_folder)) {
        return;
    }
    std::memcpy(g_folder, folder.c_str(), folder.size() + 1);
    // Taking over from another owner changes only the folder and the owner. A second Install would
    // save our own handlers as the previous ones, and Uninstall could not bring back the
    // originals.
    if (g_owner == nullptr) {
        Install();
    }
    g_owner = this;
    _reporting = true;
}

void FileCrashReporting::SetGameState(std::string_view state)
{
    // With index 0 in use the text goes to buffer 1, and the index moves only once the copy is
    // complete, so a crash midway still reports the previous state.
    const int next = 1 - g_stateIndex.load();
    // One byte is kept for the terminator: a state of 3000 bytes keeps its first 2047.
    const std::size_t length = std::min(state.size(), StateCapacity - 1);
    std::memcpy(g_states[next], state.data(), length);
    g_states[next][length] = '\0';
    g_stateIndex.store(next);
}

}
