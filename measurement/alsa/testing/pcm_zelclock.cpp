/*
 * A sound card clock for desktop and test runs: an ALSA PCM that has no
 * audio of its own (capture delivers silence, playback swallows what it is
 * given) but moves its hardware pointer in real time at the configured rate,
 * like the instrument's converters do. Put behind a "file" plugin it makes
 * capture read a prepared file and playback write one, while reads and writes
 * block for one period as on the board, the playback buffer fills up, and an
 * application that falls behind by more than the buffer gets an overrun
 * (capture) or underrun (playback), -EPIPE, to recover from.
 *
 * With an "infile", capture reads its frames from that file (raw, in the
 * PCM's own format and channels, interleaved) and delivers silence after its
 * end; alsa-lib's file plugin would report "invalid frames 0" for every
 * period read after the end instead.
 *
 * Loaded by alsa-lib as the PCM type "zelclock" (see zel-sim.conf).
 */

#include <alsa/asoundlib.h>
#include <alsa/pcm_external.h>

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

typedef struct
{
    snd_pcm_ioplug_t io;
    int timerFd;
    int running;
    uint64_t startNs;          /* CLOCK_MONOTONIC at start */
    snd_pcm_uframes_t boundary; /* the PCM's pointer boundary */
    int inFd;                   /* capture's input file; -1 once at its end or without one */
    unsigned char* inBuffer;    /* one transfer's frames as read */
    size_t inBufferBytes;
} zelclock_t;

static uint64_t nowNs(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (uint64_t)ts.tv_sec * 1000000000ull + (uint64_t)ts.tv_nsec;
}

/* Frames the converter has produced (capture) or consumed (playback), in
 * whole periods: the converters hand their frames over a period at a time.
 * A pointer between periods would let alsa-lib's read take the few frames
 * already there and wait for the rest; an overrun during that wait would end
 * the read short, and the frames it took from the input file, which the
 * application drops with the short block, would be missing from the signal. */
static uint64_t framesSinceStart(const zelclock_t* z)
{
    if (!z->running)
        return 0;
    const uint64_t elapsedNs = nowNs() - z->startNs;
    /* Split so that hours of running do not overflow 64 bits. */
    const uint64_t frames =
        (elapsedNs / 1000000000ull) * z->io.rate + (elapsedNs % 1000000000ull) * z->io.rate / 1000000000ull;
    const uint64_t period = z->io.period_size != 0 ? z->io.period_size : 1;
    return frames / period * period;
}

static int armTimer(zelclock_t* z, int on)
{
    struct itimerspec its;
    memset(&its, 0, sizeof(its));
    if (on)
    {
        /* Rounded up, so that a tick never comes before its period is complete. */
        const uint64_t periodNs = ((uint64_t)z->io.period_size * 1000000000ull + z->io.rate - 1) / z->io.rate;
        its.it_value.tv_sec = (time_t)(periodNs / 1000000000ull);
        its.it_value.tv_nsec = (long)(periodNs % 1000000000ull);
        its.it_interval = its.it_value;
    }
    return timerfd_settime(z->timerFd, 0, &its, NULL) < 0 ? -errno : 0;
}

static int zelclockStart(snd_pcm_ioplug_t* io)
{
    zelclock_t* z = static_cast<zelclock_t*>(io->private_data);
    z->startNs = nowNs();
    z->running = 1;
    return armTimer(z, 1);
}

static int zelclockStop(snd_pcm_ioplug_t* io)
{
    zelclock_t* z = static_cast<zelclock_t*>(io->private_data);
    z->running = 0;
    return armTimer(z, 0);
}

static int zelclockPrepare(snd_pcm_ioplug_t* io)
{
    return zelclockStop(io);
}

/* Overrun: capture has more than a buffer unread. Underrun: playback has
 * played everything it was given. */
static int isXrun(const zelclock_t* z, uint64_t total)
{
    const uint64_t appl = z->io.appl_ptr;
    if (!z->running)
        return 0;
    if (z->io.stream == SND_PCM_STREAM_CAPTURE)
        return total > appl + z->io.buffer_size;
    return total > appl;
}

static snd_pcm_sframes_t zelclockPointer(snd_pcm_ioplug_t* io)
{
    zelclock_t* z = static_cast<zelclock_t*>(io->private_data);
    const uint64_t total = framesSinceStart(z);
    if (isXrun(z, total))
        return -EPIPE;
    const uint64_t wrap = z->boundary != 0 ? z->boundary : io->buffer_size;
    return (snd_pcm_sframes_t)(total % wrap);
}

/* Up to the bytes asked for; fewer only at the file's end (or an error). */
static size_t readFully(int fd, unsigned char* p, size_t bytes)
{
    size_t got = 0;
    while (got < bytes)
    {
        const ssize_t n = read(fd, p + got, bytes - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += (size_t)n;
    }
    return got;
}

/* Frames of the input file into the areas; the count delivered. */
static snd_pcm_uframes_t readInput(zelclock_t* z, const snd_pcm_channel_area_t* areas, snd_pcm_uframes_t offset,
                                   snd_pcm_uframes_t size)
{
    snd_pcm_ioplug_t* io = &z->io;
    const unsigned sampleBits = (unsigned)snd_pcm_format_physical_width(io->format);
    const size_t frameBytes = sampleBits / 8 * io->channels;
    const size_t wanted = size * frameBytes;
    if (frameBytes == 0)
        return 0;
    if (z->inBufferBytes < wanted)
    {
        unsigned char* p = static_cast<unsigned char*>(realloc(z->inBuffer, wanted));
        if (p == NULL)
            return 0;
        z->inBuffer = p;
        z->inBufferBytes = wanted;
    }
    const size_t got = readFully(z->inFd, z->inBuffer, wanted);
    if (got < wanted)
    {
        close(z->inFd); /* its end: silence from now on */
        z->inFd = -1;
    }
    const snd_pcm_uframes_t frames = got / frameBytes;
    if (frames == 0)
        return 0;
    snd_pcm_channel_area_t source[8];
    for (unsigned c = 0; c < io->channels && c < 8; ++c)
    {
        source[c].addr = z->inBuffer;
        source[c].first = c * sampleBits;
        source[c].step = (unsigned)(frameBytes * 8);
    }
    snd_pcm_areas_copy(areas, offset, source, 0, io->channels, frames, io->format);
    return frames;
}

static snd_pcm_sframes_t zelclockTransfer(snd_pcm_ioplug_t* io, const snd_pcm_channel_area_t* areas,
                                          snd_pcm_uframes_t offset, snd_pcm_uframes_t size)
{
    zelclock_t* z = static_cast<zelclock_t*>(io->private_data);
    if (io->stream == SND_PCM_STREAM_CAPTURE)
    {
        const snd_pcm_uframes_t delivered = z->inFd >= 0 ? readInput(z, areas, offset, size) : 0;
        if (delivered < size)
            snd_pcm_areas_silence(areas, offset + delivered, io->channels, size - delivered, io->format);
    }
    return (snd_pcm_sframes_t)size;
}

static int zelclockSwParams(snd_pcm_ioplug_t* io, snd_pcm_sw_params_t* params)
{
    zelclock_t* z = static_cast<zelclock_t*>(io->private_data);
    return snd_pcm_sw_params_get_boundary(params, &z->boundary);
}

static int zelclockPollRevents(snd_pcm_ioplug_t* io, struct pollfd* pfd, unsigned int nfds,
                               unsigned short* revents)
{
    zelclock_t* z = static_cast<zelclock_t*>(io->private_data);
    uint64_t expirations;
    (void)pfd;
    (void)nfds;
    /* Consume the tick; the fd is non-blocking, so no tick is no wait. */
    while (read(z->timerFd, &expirations, sizeof(expirations)) < 0 && errno == EINTR)
    {
    }
    const uint64_t total = framesSinceStart(z);
    const uint64_t appl = io->appl_ptr;
    uint64_t avail;
    if (io->stream == SND_PCM_STREAM_CAPTURE)
        avail = total > appl ? total - appl : 0;
    else
        avail = appl > total ? io->buffer_size - (appl - total) : io->buffer_size;
    *revents = 0;
    if (avail >= io->period_size || isXrun(z, total))
        *revents = io->stream == SND_PCM_STREAM_CAPTURE ? POLLIN : POLLOUT;
    return 0;
}

static int zelclockClose(snd_pcm_ioplug_t* io)
{
    zelclock_t* z = static_cast<zelclock_t*>(io->private_data);
    if (z->timerFd >= 0)
        close(z->timerFd);
    if (z->inFd >= 0)
        close(z->inFd);
    free(z->inBuffer);
    free(z);
    return 0;
}

static const snd_pcm_ioplug_callback_t zelclockCallbacks = {
    .start = zelclockStart,
    .stop = zelclockStop,
    .pointer = zelclockPointer,
    .transfer = zelclockTransfer,
    .close = zelclockClose,
    .sw_params = zelclockSwParams,
    .prepare = zelclockPrepare,
    .poll_revents = zelclockPollRevents,
};

static int setConstraints(snd_pcm_ioplug_t* io)
{
    static const unsigned int accessList[] = {SND_PCM_ACCESS_RW_INTERLEAVED, SND_PCM_ACCESS_RW_NONINTERLEAVED};
    static const unsigned int formatList[] = {SND_PCM_FORMAT_S16_LE, SND_PCM_FORMAT_S24_LE, SND_PCM_FORMAT_S32_LE,
                                              SND_PCM_FORMAT_FLOAT_LE};
    int err = snd_pcm_ioplug_set_param_list(io, SND_PCM_IOPLUG_HW_ACCESS, 2, accessList);
    if (err >= 0)
        err = snd_pcm_ioplug_set_param_list(io, SND_PCM_IOPLUG_HW_FORMAT, 4, formatList);
    if (err >= 0)
        err = snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_CHANNELS, 1, 8);
    if (err >= 0)
        err = snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_RATE, 8000, 192000);
    if (err >= 0)
        err = snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_PERIOD_BYTES, 64, 1024 * 1024);
    if (err >= 0)
        err = snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_PERIODS, 2, 64);
    if (err >= 0)
        err = snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_BUFFER_BYTES, 128, 8 * 1024 * 1024);
    return err;
}

extern "C" SND_PCM_PLUGIN_DEFINE_FUNC(zelclock)
{
    snd_config_iterator_t i, next;
    const char* infile = NULL;
    (void)root;
    snd_config_for_each(i, next, conf)
    {
        snd_config_t* n = snd_config_iterator_entry(i);
        const char* id;
        if (snd_config_get_id(n, &id) < 0)
            continue;
        if (strcmp(id, "comment") == 0 || strcmp(id, "type") == 0 || strcmp(id, "hint") == 0)
            continue;
        if (strcmp(id, "infile") == 0)
        {
            if (snd_config_get_string(n, &infile) < 0)
            {
                SNDERR("infile must be a string");
                return -EINVAL;
            }
            continue;
        }
        SNDERR("Unknown field %s", id);
        return -EINVAL;
    }
    if (infile != NULL && stream != SND_PCM_STREAM_CAPTURE)
    {
        SNDERR("infile is for capture only");
        return -EINVAL;
    }

    zelclock_t* z = static_cast<zelclock_t*>(calloc(1, sizeof(zelclock_t)));
    if (z == NULL)
        return -ENOMEM;
    z->inFd = -1;
    if (infile != NULL)
    {
        z->inFd = open(infile, O_RDONLY | O_CLOEXEC);
        if (z->inFd < 0)
        {
            const int err = -errno;
            SNDERR("cannot open %s: %s", infile, strerror(errno));
            free(z);
            return err;
        }
    }
    z->timerFd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (z->timerFd < 0)
    {
        const int err = -errno;
        if (z->inFd >= 0)
            close(z->inFd);
        free(z);
        return err;
    }
    z->io.version = SND_PCM_IOPLUG_VERSION;
    z->io.name = "Zel simulated converter clock";
    z->io.flags = SND_PCM_IOPLUG_FLAG_BOUNDARY_WA | SND_PCM_IOPLUG_FLAG_MONOTONIC;
    z->io.poll_fd = z->timerFd;
    z->io.poll_events = POLLIN;
    z->io.mmap_rw = 0;
    z->io.callback = &zelclockCallbacks;
    z->io.private_data = z;

    int err = snd_pcm_ioplug_create(&z->io, name, stream, mode);
    if (err < 0)
    {
        close(z->timerFd);
        if (z->inFd >= 0)
            close(z->inFd);
        free(z);
        return err;
    }
    err = setConstraints(&z->io);
    if (err < 0)
    {
        snd_pcm_ioplug_delete(&z->io); /* calls zelclockClose */
        return err;
    }
    *pcmp = z->io.pcm;
    return 0;
}

extern "C" {
SND_PCM_PLUGIN_SYMBOL(zelclock)
}
