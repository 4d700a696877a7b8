// PipeStderr: collects what is written to stderr through a pipe, for tests that lower
// the file size limit (gtest's own capture writes to a file, which the limit would cut).
#pragma once

#include <cstdio>
#include <string>
#include <unistd.h>

class PipeStderr {
public:
    PipeStderr() {
        fflush(stderr);
        if (::pipe(fds) != 0) return;
        saved = ::dup(STDERR_FILENO);
        ::dup2(fds[1], STDERR_FILENO);
    }
    std::string Finish() {
        fflush(stderr);
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
        ::close(fds[1]);
        std::string text;
        char buffer[4096];
        for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
        ::close(fds[0]);
        return text;
    }

private:
    int fds[2] = {-1, -1};
    int saved = -1;
};

