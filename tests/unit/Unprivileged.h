// Runs a check in a child process without root rights, so that file
// permissions bite even when the tests run as root. The body's result is the
// child's exit code; 0 means the check passed.
#pragma once

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

inline int RunAsUnprivileged(const std::function<int()>& body) {
    pid_t pid = fork();
    if (pid == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
        _exit(body());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}
