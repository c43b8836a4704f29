/* Runs a program for the start-up measurement with the first-frame probe
 * preloaded into it, and only into it (not into a wrapper such as timeout),
 * and stamps CLOCK_MONOTONIC into FIRST_FRAME_EXEC_NS just before the exec, so
 * the probe can count from the exec itself, dynamic loading included.
 *
 *   startup_launch PROBE.so PROGRAM [ARGUMENTS...]
 *
 * The program replaces this process, so its exit status and signals reach the
 * caller as they are. */

#define _GNU_SOURCE
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        fprintf(stderr, "usage: %s PROBE.so PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    if (setenv("LD_PRELOAD", argv[1], 1) != 0) {
        perror("startup_launch: setenv");
        return 70;
    }
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    char stamp[32];
    snprintf(stamp, sizeof stamp, "%lld", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
    if (setenv("FIRST_FRAME_EXEC_NS", stamp, 1) != 0) {
        perror("startup_launch: setenv");
        return 70;
    }
    execv(argv[2], argv + 2);
    fprintf(stderr, "startup_launch: cannot run %s: ", argv[2]);
    perror(NULL);
    return 127;
}
