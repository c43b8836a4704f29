/* Preloaded into a Qt program (LD_PRELOAD) to time its start-up without
 * touching the program: it notes when it is loaded, waits for the first frame
 * Qt's xcb backing store pushes to the X server, writes one line of figures to
 * the file named by FIRST_FRAME_FILE and ends the process there.
 *
 * Qt 6's xcb backing store uploads a frame with xcb_shm_put_image when the
 * server offers MIT-SHM, otherwise with xcb_image_put into a pixmap followed by
 * xcb_copy_area; either way it then calls xcb_flush. So the first flush after
 * the first image upload is the first frame handed to the server. The probe
 * then waits for a reply from the server, so the frame has also been drawn.
 *
 * The line reads, for example:
 *   frame_us=81234 loaded_us=3456 cpu_us=70123 via=xcb_shm_put_image vmhwm_kb=61234 ...
 * frame_us counts from the exec, as stamped by the launcher in
 * FIRST_FRAME_EXEC_NS (CLOCK_MONOTONIC, ns), or from the probe's own loading
 * when that variable is missing (then from=load is added); loaded_us is the
 * dynamic loader's share of it. cpu_us is the user and system time of all the
 * process's threads, also given apart as user_us and sys_us. The kB figures are /proc/self/status
 * at the first frame; VmHWM is the peak resident size.
 *
 * FIRST_FRAME_TRACE=1 lists every intercepted call on stderr. */

#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

/* The few xcb types the intercepted calls need; the ABI is that of libxcb. */
typedef struct xcb_connection_t xcb_connection_t;
typedef struct {
    unsigned int sequence;
} xcb_void_cookie_t;
typedef struct {
    unsigned int sequence;
} xcb_get_input_focus_cookie_t;
typedef struct xcb_image_t xcb_image_t;

typedef xcb_void_cookie_t (*ShmPutImageFn)(xcb_connection_t *, uint32_t, uint32_t, uint16_t,
                                           uint16_t, uint16_t, uint16_t, uint16_t, uint16_t,
                                           int16_t, int16_t, uint8_t, uint8_t, uint8_t, uint32_t,
                                           uint32_t);
typedef xcb_void_cookie_t (*ImagePutFn)(xcb_connection_t *, uint32_t, uint32_t, xcb_image_t *,
                                        int16_t, int16_t, uint8_t);
typedef xcb_void_cookie_t (*CopyAreaFn)(xcb_connection_t *, uint32_t, uint32_t, uint32_t, int16_t,
                                        int16_t, int16_t, int16_t, uint16_t, uint16_t);
typedef int (*FlushFn)(xcb_connection_t *);
typedef xcb_get_input_focus_cookie_t (*GetInputFocusFn)(xcb_connection_t *);
typedef void *(*GetInputFocusReplyFn)(xcb_connection_t *, xcb_get_input_focus_cookie_t, void *);

static int64_t s_loadedNs;
static int64_t s_execNs = -1;
static int s_active;
static int s_trace;
/* Qt's event reader thread also talks to the connection: written and read atomically. */
static const char *s_uploadCall;
static int s_finishing;
static char s_outputPath[4096];

static int64_t nowNs(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (int64_t)now.tv_sec * 1000000000 + now.tv_nsec;
}

/* dlsym returns an object pointer; POSIX guarantees it converts to a function
 * pointer, ISO C does not, so copy the bits instead of casting. The xcb
 * extension libraries come in with the platform plugin, which Qt opens with
 * local scope, so RTLD_NEXT does not see them: then ask the library itself. */
static void lookUp(void *handle, const char *library, const char *name, void *function, size_t size)
{
    void *symbol = dlsym(handle, name);
    if (!symbol && library) {
        void *loaded = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
        if (loaded)
            symbol = dlsym(loaded, name);
    }
    if (!symbol) {
        fprintf(stderr, "first_frame_probe: %s not found\n", name);
        _exit(70);
    }
    memcpy(function, &symbol, size);
}
#define LOOK_UP(handle, library, name, function)                                                   \
    lookUp(handle, library, name, &function, sizeof function)

__attribute__((constructor)) static void probeLoaded(void)
{
    s_loadedNs = nowNs();
    const char *output = getenv("FIRST_FRAME_FILE");
    if (!output || !*output || strlen(output) >= sizeof s_outputPath)
        return;
    strcpy(s_outputPath, output);
    s_active = 1;
    const char *exec = getenv("FIRST_FRAME_EXEC_NS");
    if (exec && *exec)
        s_execNs = strtoll(exec, NULL, 10);
    const char *trace = getenv("FIRST_FRAME_TRACE");
    s_trace = trace && strcmp(trace, "1") == 0;
    /* What the program starts must not stop at its own first frame. A wrapper
     * between the launcher and the program (valgrind's start script) must pass
     * the variables on, though: only an X client, the program, drops them. */
    if (dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD)) {
        unsetenv("LD_PRELOAD");
        unsetenv("FIRST_FRAME_FILE");
        unsetenv("FIRST_FRAME_EXEC_NS");
    }
}

static void traceCall(const char *name)
{
    if (s_trace)
        fprintf(stderr, "first_frame_probe: %.3f ms %s\n", (double)(nowNs() - s_loadedNs) / 1e6,
                name);
}

static void noteUpload(const char *call)
{
    const char *none = NULL;
    if (s_active)
        __atomic_compare_exchange_n(&s_uploadCall, &none, call, 0, __ATOMIC_ACQ_REL,
                                    __ATOMIC_ACQUIRE);
}

static void appendStatusFigures(char *line, size_t size)
{
    static const char *const fields[][2] = {{"VmHWM:", "vmhwm_kb"},
                                            {"VmRSS:", "vmrss_kb"},
                                            {"RssAnon:", "rssanon_kb"},
                                            {"RssFile:", "rssfile_kb"},
                                            {"RssShmem:", "rssshmem_kb"}};
    FILE *status = fopen("/proc/self/status", "r");
    if (!status)
        return;
    char text[256];
    while (fgets(text, sizeof text, status)) {
        for (size_t i = 0; i < sizeof fields / sizeof fields[0]; ++i) {
            size_t length = strlen(fields[i][0]);
            if (strncmp(text, fields[i][0], length) == 0) {
                size_t used = strlen(line);
                snprintf(line + used, size - used, " %s=%lld", fields[i][1],
                         strtoll(text + length, NULL, 10));
            }
        }
    }
    fclose(status);
}

static void finishAtFirstFrame(xcb_connection_t *connection)
{
    static GetInputFocusFn getInputFocus;
    static GetInputFocusReplyFn getInputFocusReply;
    LOOK_UP(RTLD_DEFAULT, "libxcb.so.1", "xcb_get_input_focus", getInputFocus);
    LOOK_UP(RTLD_DEFAULT, "libxcb.so.1", "xcb_get_input_focus_reply", getInputFocusReply);
    /* A round trip: the server has handled every request before this one. */
    free(getInputFocusReply(connection, getInputFocus(connection), NULL));
    const int64_t frameNs = nowNs();

    const int64_t originNs = s_execNs >= 0 ? s_execNs : s_loadedNs;
    char line[512];
    snprintf(line, sizeof line, "frame_us=%lld", (long long)((frameNs - originNs) / 1000));
    if (s_execNs >= 0) {
        size_t used = strlen(line);
        snprintf(line + used, sizeof line - used, " loaded_us=%lld",
                 (long long)((s_loadedNs - s_execNs) / 1000));
    } else {
        strcat(line, " from=load");
    }
    size_t used = strlen(line);
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    const long long userUs = (long long)usage.ru_utime.tv_sec * 1000000 + usage.ru_utime.tv_usec;
    const long long systemUs = (long long)usage.ru_stime.tv_sec * 1000000 + usage.ru_stime.tv_usec;
    snprintf(line + used, sizeof line - used, " cpu_us=%lld user_us=%lld sys_us=%lld",
             userUs + systemUs, userUs, systemUs);
    used = strlen(line);
    snprintf(line + used, sizeof line - used, " via=%s",
             __atomic_load_n(&s_uploadCall, __ATOMIC_ACQUIRE));
    appendStatusFigures(line, sizeof line - 1);
    strcat(line, "\n");

    int file = open(s_outputPath, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (file < 0 || write(file, line, strlen(line)) != (ssize_t)strlen(line)) {
        perror("first_frame_probe: cannot write the figures");
        _exit(71);
    }
    close(file);
    /* No destructors, no event loop: the figures are the first frame's. */
    _exit(0);
}

xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t *c, uint32_t drawable, uint32_t gc,
                                    uint16_t total_width, uint16_t total_height, uint16_t src_x,
                                    uint16_t src_y, uint16_t src_width, uint16_t src_height,
                                    int16_t dst_x, int16_t dst_y, uint8_t depth, uint8_t format,
                                    uint8_t send_event, uint32_t shmseg, uint32_t offset)
{
    static ShmPutImageFn next;
    if (!next)
        LOOK_UP(RTLD_NEXT, "libxcb-shm.so.0", "xcb_shm_put_image", next);
    traceCall("xcb_shm_put_image");
    noteUpload("xcb_shm_put_image");
    return next(c, drawable, gc, total_width, total_height, src_x, src_y, src_width, src_height,
                dst_x, dst_y, depth, format, send_event, shmseg, offset);
}

xcb_void_cookie_t xcb_image_put(xcb_connection_t *c, uint32_t drawable, uint32_t gc,
                                xcb_image_t *image, int16_t x, int16_t y, uint8_t left_pad)
{
    static ImagePutFn next;
    if (!next)
        LOOK_UP(RTLD_NEXT, "libxcb-image.so.0", "xcb_image_put", next);
    traceCall("xcb_image_put");
    noteUpload("xcb_image_put");
    return next(c, drawable, gc, image, x, y, left_pad);
}

xcb_void_cookie_t xcb_copy_area(xcb_connection_t *c, uint32_t src_drawable, uint32_t dst_drawable,
                                uint32_t gc, int16_t src_x, int16_t src_y, int16_t dst_x,
                                int16_t dst_y, uint16_t width, uint16_t height)
{
    static CopyAreaFn next;
    if (!next)
        LOOK_UP(RTLD_NEXT, "libxcb.so.1", "xcb_copy_area", next);
    traceCall("xcb_copy_area");
    return next(c, src_drawable, dst_drawable, gc, src_x, src_y, dst_x, dst_y, width, height);
}

int xcb_flush(xcb_connection_t *c)
{
    static FlushFn next;
    if (!next)
        LOOK_UP(RTLD_NEXT, "libxcb.so.1", "xcb_flush", next);
    traceCall("xcb_flush");
    const int result = next(c);
    if (s_active && result > 0 && __atomic_load_n(&s_uploadCall, __ATOMIC_ACQUIRE) &&
        !__atomic_exchange_n(&s_finishing, 1, __ATOMIC_ACQ_REL))
        finishAtFirstFrame(c);
    return result;
}
