// A library with thread-local storage of its own, loaded with dlopen by
// DynamicTlsLeakCheck: each thread that touches it gets a dynamic TLS block.
namespace {
thread_local long touches = 0;
}

extern "C" long qsrTouchDynamicTls()
{
    return ++touches;
}
