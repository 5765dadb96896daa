// Leak check over many threads' dynamic TLS blocks. A sanitizer runtime that
// guesses a block's bounds from a glibc 2.19 header (LLVM up to 16) takes one
// block in 128 for such a header and dies in the leak check with "Tracer
// caught signal 11"; with 256 blocks alive at exit one of them always lands
// there. A sound runtime ends this program with status 0.
#include <dlfcn.h>
#include <pthread.h>
#include <unistd.h>

#include <cstdio>

namespace {

constexpr int Threads = 256;
long (*touch)() = nullptr;
pthread_barrier_t allTouched;

void *touchAndWait(void *)
{
    touch();
    pthread_barrier_wait(&allTouched);
    for (;;)
        pause(); // alive while the leak check runs at exit
}

} // namespace

int main()
{
    void *module = dlopen(QSR_DYNAMIC_TLS_MODULE, RTLD_NOW);
    if (!module) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    touch = reinterpret_cast<long (*)()>(dlsym(module, "qsrTouchDynamicTls"));
    if (!touch)
        return 2;
    pthread_barrier_init(&allTouched, nullptr, Threads + 1);
    pthread_attr_t small;
    pthread_attr_init(&small);
    pthread_attr_setstacksize(&small, 256 * 1024);
    for (int i = 0; i < Threads; ++i) {
        pthread_t thread;
        if (pthread_create(&thread, &small, touchAndWait, nullptr) != 0)
            return 2;
        pthread_detach(thread);
    }
    pthread_barrier_wait(&allTouched);
    std::printf("%d dynamic TLS blocks alive at the leak check\n", Threads);
    return 0;
}
