// Runs a command and writes its peak resident memory in KiB into a file:
// peak_memory OUT_FILE PROGRAM [ARGUMENTS...]. A benchmark cannot take the figure from a child it
// starts itself: the child's peak starts at the starting process's own, and a benchmark process
// that generated a large contest is larger than the command it measures. Started from this small
// program, the command's figure is its own.
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fputs("usage: peak_memory OUT_FILE PROGRAM [ARGUMENTS...]\n", stderr);
        return 2;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[2], argv + 2);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid)
        return 1;
    FILE* out = std::fopen(argv[1], "w");
    if (!out || std::fprintf(out, "%ld\n", usage.ru_maxrss) < 0 || std::fclose(out) != 0)
        return 1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
